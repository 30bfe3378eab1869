// The blast coconut tree's coconut blast.
#include "units/plants/support/AI_燃爆椰子树ai.h"

#include <cmath>
#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "core/Mannger_镜头管理器.h"
#include "core/输出.h"
#include "platform/engine.h"

void AI_燃爆椰子树ai::行动_状态机() {
  if (Data_单位主属性* d = 数据()) d->判断_当前方向 = d->判断_前进方向;
}

void AI_燃爆椰子树ai::椰子爆炸() {
  Data_单位主属性* d = 数据();
  if (!d) return;
  椰子 -= 1;
  if (auto* 镜头 = Mannger_镜头管理器::GetMannger) 镜头->震动(0.2f);
  auto* gm = Mannger_游戏管理器::GetMannger;
  if (!gm) return;

  // Copy the three rows first: the damage may kill, and killers may touch the lists.
  std::vector<hr::Ref<Data_单位主属性>> 目标;
  for (int 行 = d->判断_行 - 1; 行 <= d->判断_行 + 1; ++行)
    if (auto* 列表 = gm->单位集_获取(行)) 目标.insert(目标.end(), 列表->begin(), 列表->end());
  const hr::Vec3 p = game_object().position();
  const float 范围 = d->攻击_范围 * d->属性修正_尺寸;
  const float 伤害 = d->攻击_伤害值 * d->属性修正_伤害值;
  for (auto& ref : 目标) {
    Data_单位主属性* u = ref.get();
    if (!u || u->game_object().is_destroy_pending() || u->判断_阵营 == d->判断_阵营) continue;
    if (u->生命值_当前值 <= 0 || std::fabs(u->game_object().position().x - p.x) > 范围) continue;
    输出::输出_伤害(&game_object(), &u->game_object(), 伤害, 伤害_攻击类型::爆炸, 伤害_属性类型::火焰,
                    伤害_弹药类型::范围伤害, false);
    输出::输出_状态(&u->game_object(), "受伤", 0.1f);
  }
}

void AI_燃爆椰子树ai::种植叠加(hr::GameObject& 单位) {
  auto* 树 = 单位.get_component<AI_燃爆椰子树ai>();
  if (!树) return;
  if (树->椰子 >= 1) 树->椰子爆炸();
  if (树->椰子 <= 2) 树->椰子 += 1;
}
