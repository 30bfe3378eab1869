// The blast coconut tree's coconut blast.
#include "units/plants/support/AI_燃爆椰子树ai.h"

#include "core/Mannger_镜头管理器.h"
#include "core/输出.h"
#include "platform/engine.h"

// Keeps the facing in step with the walking direction, while each card stacked on the tree drives
// the coconut count and the blast.
void AI_燃爆椰子树ai::行动_状态机() {
  if (Data_单位主属性* d = 数据()) d->判断_当前方向 = d->判断_前进方向;
}

void AI_燃爆椰子树ai::椰子爆炸() {
  Data_单位主属性* d = 数据();
  if (!d) return;
  椰子 -= 1;
  if (auto* 镜头 = Mannger_镜头管理器::GetMannger) 镜头->震动(0.2f);
  范围伤害 b;
  b.范围 = {.行 = d->判断_行, .行距 = 1, .中心 = game_object().position(), .距离 = d->攻击_范围 * d->属性修正_尺寸};
  b.阵营 = d->判断_阵营;
  b.伤害值 = d->攻击_伤害值 * d->属性修正_伤害值;
  b.属性类型 = 伤害_属性类型::火焰;
  b.防具伤害 = false;
  b.穿透防具 = false;
  输出::输出_范围伤害(&game_object(), b);
}

// The blast comes before the storing: from 0 a card only stores, giving 1; from 3 it fires down to
// 2, then refills to 3.
void AI_燃爆椰子树ai::种植叠加(hr::GameObject& 单位) {
  auto* 树 = 单位.get_component<AI_燃爆椰子树ai>();
  if (!树) return;
  if (树->椰子 >= 1) 树->椰子爆炸();
  if (树->椰子 <= 2) 树->椰子 += 1;
}
