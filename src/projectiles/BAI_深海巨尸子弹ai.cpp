// The deep-sea giant's wave.
#include "projectiles/BAI_深海巨尸子弹ai.h"

#include "core/Data_单位主属性.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "projectiles/Data_子弹主属性.h"

// Carries a wave that damages what it crosses without using up its hits. The code here sets them
// to 0 only off the water or at a unit with 特性_跨越阻挡, and the base class's step then starts the
// ending.
void BAI_深海巨尸子弹ai::reflect(hr::TypeBuilder<BAI_深海巨尸子弹ai>&) {}

bool BAI_深海巨尸子弹ai::判断_可命中类型(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低矮 || 类型 == 单位_碰撞类型::伏地;
}

void BAI_深海巨尸子弹ai::行动_飞行(float 步长) {
  Data_子弹主属性* d = 数据();
  m_查询.clear();
  hr::engine().physics().query_point(game_object().position().xy(), m_查询);
  bool 水 = false;
  for (hr::BoxCollider* c : m_查询) 水 = 水 || (c && c->game_object().tag() == "水路");
  // The move below still runs this step; the end check later in the same step sees the 0.
  if (!水) d->生命值_当前值 = 0;
  BAI_豌豆射手子弹ai::行动_飞行(步长);
}

void BAI_深海巨尸子弹ai::行动_命中(Data_单位主属性& 单位) {
  Data_子弹主属性* d = 数据();
  hr::GameObject* 目标 = &单位.game_object();
  // Front-only and partial armour take the wave twice: once here, once from the body hit.
  if (单位.防具_特性_仅前端保护 || 单位.防具_特性_仅局部保护)
    输出::输出_防具伤害(&game_object(), 目标, d->攻击_伤害值, 伤害_攻击类型::钝伤, 伤害_属性类型::物理, 伤害_弹药类型::直线弹药);
  造成伤害(单位);
  输出::输出_状态(目标, "受伤", 0.1f);
  if (单位.特性_跨越阻挡) d->生命值_当前值 = 0;
}
