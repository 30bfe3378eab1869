// The lobbed projectile template.
#include "projectiles/BAI_西瓜投手子弹ai.h"

#include <cmath>

#include "core/Data_单位主属性.h"
#include "core/单位集_快照.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render_components.h"
#include "projectiles/Data_子弹主属性.h"

// Flies a shell along the ground while a separate height value rises and falls, then settles
// everything in one impact. 行动_飞行 and 响应_接触 only decide when the shell is spent, by setting its
// hits to 0; 行动_结束检测 then runs 行动_撞击 once, for the direct hit and the splash. The held target
// links these phases: it limits what can catch the shell in flight, takes the direct hit and is
// left out of the splash. 投掷阻挡, once set, cancels the splash.
void BAI_西瓜投手子弹ai::reflect(hr::TypeBuilder<BAI_西瓜投手子弹ai>& b) {
  HR_FIELD(b, 重判定);
  HR_FIELD(b, 投掷阻挡);
}

Data_单位主属性* BAI_西瓜投手子弹ai::当前目标() {
  Data_子弹主属性* d = 数据();
  if (!d) return nullptr;
  Data_单位主属性* t = d->判断_当前目标.get();
  // An object waiting to be destroyed still resolves through the reference, so it is ruled out
  // here.
  if (t && t->game_object().is_destroy_pending()) return nullptr;
  return t;
}

// ---- tests --------------------------------------------------------------------------------

bool BAI_西瓜投手子弹ai::判断_可命中类型(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低矮 || 类型 == 单位_碰撞类型::伏地 ||
         类型 == 单位_碰撞类型::低空 || 类型 == 单位_碰撞类型::飞行;
}

bool BAI_西瓜投手子弹ai::判断_追击类型(单位_碰撞类型 类型) const { return 判断_可命中类型(类型); }

bool BAI_西瓜投手子弹ai::判断_目标判断_碰撞(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  if (!d || 单位.生命值_当前值 <= 0 || 单位.判断_阵营 == d->判断_阵营) return false;
  const float 底 = 单位.判断_高度;
  // For a unit at height 0 with 判断_身高 2 and size 1.5, the shell touches from 0 to 4; higher up it
  // passes over.
  if (d->判断_高度 < 底 || d->判断_高度 > 底 + 单位.判断_身高 * 单位.属性修正_尺寸 + 1) return false;
  if (单位.特性_无法被子弹检测 || !判断_可命中类型(单位.判断_碰撞类型)) return false;
  return std::fabs(game_object().position().x - 单位.game_object().position().x) - 单位.判断_厚度 <= 1.5f;
}

bool BAI_西瓜投手子弹ai::判断_目标判断_存活(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  return d && 单位.生命值_当前值 > 0 && 单位.判断_阵营 != d->判断_阵营 && !单位.特性_无法被子弹检测 &&
         判断_追击类型(单位.判断_碰撞类型);
}

bool BAI_西瓜投手子弹ai::判断_目标判断(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  // The target is spared even when it walked out of contact and took no direct hit.
  return d && d->判断_当前目标.get() != &单位 && 判断_溅射可及(单位);
}

bool BAI_西瓜投手子弹ai::判断_溅射可及(const Data_单位主属性& 单位) const {
  const Data_子弹主属性* d = Data_主属性.get();
  if (!d || 单位.生命值_当前值 <= 0) return false;
  if (单位.判断_阵营 == d->判断_阵营 || 单位.特性_无法被子弹检测 || !判断_追击类型(单位.判断_碰撞类型)) return false;
  if (std::fabs(game_object().position().x - 单位.game_object().position().x) - 单位.判断_厚度 > 溅射距离) return false;
  // A shell in row 3 reaches rows 2, 3 and 4.
  return std::abs(单位.判断_行 - d->判断_行) < 2;
}

bool BAI_西瓜投手子弹ai::判断_溅射终止(const Data_单位主属性& 单位) const { return 单位.特性_投掷阻挡; }

// ---- flight -------------------------------------------------------------------------------

void BAI_西瓜投手子弹ai::飞行_弧线(float 步长) {
  Data_子弹主属性* d = 数据();
  const float g = Mannger_游戏管理器::当前游戏速度();
  // The factor multiplies both the climb and the gravity, so it acts like faster time: the arc
  // keeps about the same peak but is over sooner, while 飞行_前进 keeps its own pace.
  const float f = d->判断_速度倍率;
  // The height moves with last step's speed, then gravity acts.
  d->判断_高度 += d->移动_高度速度 * 步长 * g * f;
  d->移动_高度速度 -= 重力 * 步长 * g * f;
}

void BAI_西瓜投手子弹ai::飞行_前进(float 步长) {
  Data_子弹主属性* d = 数据();
  const float k = d->移动_移动速度 * 步长 * Mannger_游戏管理器::当前游戏速度();
  hr::Vec3 p = game_object().position();
  p.x += d->移动_方向.x * k;
  p.y += d->移动_方向.y * k;
  game_object().set_position(p);
}

bool BAI_西瓜投手子弹ai::飞行_落地() {
  Data_子弹主属性* d = 数据();
  if (d->判断_高度 > 0) return false;
  d->判断_高度 = 0;
  d->生命值_当前值 = 0;
  return true;
}

void BAI_西瓜投手子弹ai::行动_飞行(float 步长) {
  Data_子弹主属性* d = 数据();
  hr::GameObject& self = game_object();
  const float g = Mannger_游戏管理器::当前游戏速度();
  飞行_弧线(步长);

  if (Data_单位主属性* t = 当前目标()) {
    // Spending the shell here leads to the impact at the end of this same step. A target that no
    // longer qualifies is let go instead, which lets 响应_接触 catch other units.
    if (判断_目标判断_碰撞(*t)) d->生命值_当前值 = 0;
    else if (!判断_目标判断_存活(*t)) d->判断_当前目标 = {};
  } else if (d->判断_当前目标.get()) {
    // 当前目标 gave null though the reference still resolves: the target is about to be destroyed, so
    // it is dropped.
    d->判断_当前目标 = {};
  }

  if (!重判定 && d->判断_高度 <= 0.3f) {
    // Off and on again: every unit the shell has been over since high in the air enters anew,
    // and is tested now that the shell is low. This step does not land.
    重判定 = true;
    if (hr::BoxCollider* col = d->Data_Col.get()) {
      col->set_enabled(false);
      col->set_enabled(true);
    }
  } else {
    飞行_落地();
  }

  if (hr::Armature* a = 动画()) {
    hr::GameObject& vis = a->game_object();
    // Only a visual on its own object spins; the projectile's object is not turned.
    if (&vis != &self) vis.set_local_rotation(vis.local_rotation() - d->判断_当前方向 * 旋转速度 * 步长 * g);
  }
  飞行_前进(步长);
}

void BAI_西瓜投手子弹ai::响应_接触(Data_单位主属性& 单位) {
  Data_子弹主属性* d = 数据();
  // While it has a target only a throw-blocking unit can catch it.
  if (当前目标() && !单位.特性_投掷阻挡) return;
  if (!判断_目标判断_碰撞(单位)) return;
  // Held as the target so that 行动_撞击 gives this unit the direct hit.
  d->判断_当前目标 = hr::Ref<Data_单位主属性>(&单位);
  if (单位.特性_投掷阻挡) 投掷阻挡 = true;
  d->生命值_当前值 = 0;  // the impact follows in the next physics step
}

// ---- impact -------------------------------------------------------------------------------

void BAI_西瓜投手子弹ai::行动_结束检测(float 步长) {
  (void)步长;
  Data_子弹主属性* d = 数据();
  if (d->生命值_当前值 > 0 || 命中) return;
  // Set before the impact, so later steps with the hits still at 0 return above.
  命中 = true;
  行动_撞击();
}

void BAI_西瓜投手子弹ai::行动_撞击() {
  播放结束动画(动画_结束, 结束_时间缩放, 结束_随机旋转);
  播放音效(音效_攻击);
  // Contact is tested again because the shell may have moved on since it was spent. If the test
  // fails, there is no direct hit but the splash still runs.
  if (Data_单位主属性* t = 当前目标(); t && 判断_目标判断_碰撞(*t)) 行动_直接命中(*t);
  // Read after the direct hit, which may itself set the flag.
  if (!投掷阻挡) 行动_溅射();
}

bool BAI_西瓜投手子弹ai::前端防具伤害(Data_单位主属性& 单位, float 伤害, 伤害_攻击类型 攻击, 伤害_属性类型 属性,
                                      伤害_弹药类型 弹药) {
  if (!单位.防具_特性_仅前端保护) return false;
  输出::输出_防具伤害(&game_object(), &单位.game_object(), 伤害, 攻击, 属性, 弹药);
  return true;
}

void BAI_西瓜投手子弹ai::行动_直接命中(Data_单位主属性& 目标) {
  Data_子弹主属性* d = 数据();
  if (目标.特性_投掷阻挡) 投掷阻挡 = true;
  const float 伤害 = d->攻击_伤害值;
  const bool 穿透 = 前端防具伤害(目标, 伤害, 命中_攻击类型, 命中_属性类型, 命中_弹药类型);
  输出::输出_伤害(&game_object(), &目标.game_object(), 伤害, 命中_攻击类型, 命中_属性类型, 命中_弹药类型, 穿透);
  输出::输出_状态(&目标.game_object(), "受伤", 0.1f);
  行动_直接命中后(目标, 穿透);
}

void BAI_西瓜投手子弹ai::收集三行(float 距离, Mannger_游戏管理器::单位集& 结果) {
  结果.clear();
  Data_子弹主属性* d = 数据();
  // Without a manager the result stays empty and the splash reaches nobody.
  if (auto* m = Mannger_游戏管理器::GetMannger; m && d) {
    单位集_范围 r;
    r.行 = d->判断_行;
    r.行距 = 1;
    r.中心 = game_object().position();
    r.距离 = 距离;
    m->单位集_收集(r, 结果);
  }
}

void BAI_西瓜投手子弹ai::行动_溅射() {
  // A snapshot: a unit that a hit kills or moves is still visited, and skipped by the test.
  单位集_快照 快照;
  收集三行(溅射距离, 快照.集);
  for (const 单位集条目& e : 快照.集) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断(*u)) continue;
    行动_溅射单位(*u);
    if (判断_溅射终止(*u)) return;
  }
}

void BAI_西瓜投手子弹ai::行动_溅射单位(Data_单位主属性& 单位) {
  // With 50 damage and the default share of 0.4, each splashed unit is dealt 20.
  const float 伤害 = 溅射比例 * 数据()->攻击_伤害值;
  const bool 穿透 = 前端防具伤害(单位, 伤害, 命中_攻击类型, 命中_属性类型, 伤害_弹药类型::范围伤害);
  输出::输出_伤害(&game_object(), &单位.game_object(), 伤害, 命中_攻击类型, 命中_属性类型, 伤害_弹药类型::范围伤害, 穿透);
  输出::输出_状态(&单位.game_object(), "受伤", 0.1f);
  行动_溅射单位后(单位, 穿透);
}
