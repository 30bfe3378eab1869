// The flame emperor's fire patch.
#include "projectiles/BAI_焰皇花子弹ai.h"

#include <cmath>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render_components.h"
#include "projectiles/Data_子弹主属性.h"

// Burns the units on a patch in pulses by switching its collider on and off. 行动_结束检测 runs the
// timer and opens the collider when it is full; the contacts this brings reach 行动_命中, which sets
// the damage by distance and clears any freeze. A hit uses nothing up, so the same unit can burn
// again at the next pulse.
void BAI_焰皇花子弹ai::reflect(hr::TypeBuilder<BAI_焰皇花子弹ai>& b) {
  HR_FIELD(b, 攻击间隔);
  HR_FIELD(b, 攻击间隔_上限);
  HR_FIELD(b, 死亡);
}

bool BAI_焰皇花子弹ai::判断_可命中类型(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低矮 || 类型 == 单位_碰撞类型::伏地 ||
         类型 == 单位_碰撞类型::低空 || 类型 == 单位_碰撞类型::飞行;
}

void BAI_焰皇花子弹ai::碰撞箱(bool 开) {
  if (hr::BoxCollider* c = 数据()->Data_Col.get()) c->set_enabled(开);
}

void BAI_焰皇花子弹ai::行动_结束检测(float 步长) {
  Data_子弹主属性* d = 数据();
  if (命中) {
    命中 = false;
    碰撞箱(false);
  }
  // Open for one step each period: the engine then reports every unit standing on the patch.
  if (攻击间隔 >= 攻击间隔_上限) {
    攻击间隔 = 0;
    碰撞箱(true);
  } else {
    // With 0.125 game seconds a step and a limit of 0.5, four steps fill the timer and the fifth
    // opens the collider.
    攻击间隔 += 步长 * Mannger_游戏管理器::当前游戏速度();
    碰撞箱(false);
  }
  hr::Armature* a = 动画();
  if (a) a->set_time_scale(0.5f);
  // 死亡 guards the ending here, because 命中 is cleared again after each pulse.
  if (d->生命值_当前值 <= 0 && !死亡) {
    死亡 = true;
    播放结束动画(动画_结束, 1, false);
  }
}

void BAI_焰皇花子弹ai::行动_命中(Data_单位主属性& 单位) {
  Data_子弹主属性* d = 数据();
  const hr::Vec3 a = game_object().position();
  const hr::Vec3 b = 单位.game_object().position();
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  // Exactly 2 away is still full damage: 40 stays 40 there and becomes 20 farther out.
  const float 伤害 = std::sqrt(dx * dx + dy * dy + dz * dz) <= 2 ? d->攻击_伤害值 : 0.5f * d->攻击_伤害值;
  hr::GameObject* 目标 = &单位.game_object();
  bool 穿透 = false;
  if (单位.防具_特性_仅前端保护) {
    输出::输出_防具伤害(&game_object(), 目标, 伤害, 命中_攻击类型, 命中_属性类型, 命中_弹药类型);
    穿透 = true;
  }
  输出::输出_伤害(&game_object(), 目标, 伤害, 命中_攻击类型, 命中_属性类型, 命中_弹药类型, 穿透);
  输出::输出_状态(目标, "受伤", 0.1f);
  if (单位.状态_冰冻 > 0) 单位.状态_冰冻 = 0;
  命中 = true;  // the hits left are never lowered by a hit
}
