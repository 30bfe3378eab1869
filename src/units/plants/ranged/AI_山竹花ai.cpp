// The mangosteen flower.
#include "units/plants/ranged/AI_山竹花ai.h"

#include <cmath>

#include "platform/engine.h"

// Target and pose go together. 行动_目标集判断 narrows the row down to the nearest valid unit, 行动_状态分支
// raises or lowers the plant by whether it has a target, and 响应_事件响应 settles the pose when the
// animation reports its end. 事件_攻击 then deals the damage through 命中, with no projectile in
// between.
void AI_山竹花ai::reflect(hr::TypeBuilder<AI_山竹花ai>& b) { HR_METHOD(b, 行动_目标集判断); }

bool AI_山竹花ai::判断_目标判断(const Data_单位主属性& 单位) {
  return 单位.生命值_当前值 > 单位.生命值_临界值 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) &&
         判断_在前方(单位) && 判断_距离(单位) <= 数据()->攻击_范围 * 数据()->属性修正_尺寸 && 判断_同行(单位) &&
         判断_更近(单位);
}

void AI_山竹花ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d || d->判断_行 == 0) return;
  扫描_全行(d->判断_行, [&](Data_单位主属性& u) {
    // The test includes 判断_更近, so a later, nearer unit replaces the one just stored.
    if (判断_目标判断(u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
  });
}

void AI_山竹花ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (!有目标() || !冷却已满()) return;
  // A lowered plant is raised first; the attack waits for a later call, after "QD" has set
  // "stand_mz".
  if (d.状态机_状态 != "stand_mz") d.状态机_状态 = "qd";
  else 状态_重新开始("attack");
}

void AI_山竹花ai::行动_状态分支() {
  Data_单位主属性& d = *数据();
  const hr::Name& s = d.状态机_状态;
  if (s == "stand" && 有目标()) d.状态机_状态 = "qd";
  else if (s == "stand_mz" && !有目标()) d.状态机_状态 = "sq";
  else AI_豌豆射手ai::行动_状态分支();
}

bool AI_山竹花ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  const bool 站 = 状态 == "stand_mz" || 状态 == "qd" || 状态 == "sq";
  return AI_豌豆射手ai::判断_动画速度(站 ? "stand" : 状态, 时间缩放);
}

float AI_山竹花ai::判断_距离系数(const Data_单位主属性& 单位) const {
  const float r = 数据()->攻击_范围;
  // With a range of 4, a unit 1.4 away and 0.5 thick counts as 0.9, below a quarter of the range,
  // and gets 5.
  const float d = std::abs(game_object().position().x - 单位.game_object().position().x) - 单位.判断_厚度;
  if (d < 0.25f * r) return 5;
  if (d < 0.5f * r) return 2.5f;
  if (d < r) return 1;
  return 0.5f;
}

void AI_山竹花ai::命中(Data_单位主属性& 单位, float 伤害) {
  // Two halves: the first meets the armour, the second goes through it.
  hr::GameObject* self = &game_object();
  hr::GameObject* to = &单位.game_object();
  输出::输出_伤害(self, to, 伤害, 伤害_攻击类型::刺穿, 伤害_属性类型::物理, 伤害_弹药类型::直线弹药, false);
  输出::输出_伤害(self, to, 伤害, 伤害_攻击类型::刺穿, 伤害_属性类型::物理, 伤害_弹药类型::直线弹药, true);
  输出::输出_状态(to, "受伤", 0.1f);
}

void AI_山竹花ai::事件_攻击() {
  Data_单位主属性& d = *数据();
  // Set before the target is checked, so an attack whose target is gone still restarts the reload.
  d.攻击_间隔 = hr::engine().random().range_float(-0.05f, 0.05f);
  随机音效(音效_攻击);
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t || t->game_object().is_destroy_pending()) return;
  const float 基础 = d.攻击_伤害值 * d.属性修正_伤害值;
  // 命中 deals this amount twice, so the halving makes the total the factor times the base: 20 at
  // factor 5 lands as 50 plus 50.
  命中(*t, 判断_距离系数(*t) * 基础 * 0.5f);
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  static Mannger_游戏管理器::单位集 行;
  m->单位集_收集({.行 = d.判断_行, .行距 = 0}, 行);
  const hr::Vec2 at = t->game_object().position().xy();
  int 溅射 = 0;
  for (const auto& e : 行) {
    Data_单位主属性* u = e.get();
    if (!u || u == t || u->生命值_当前值 <= u->生命值_临界值 || !判断_敌方可见(*u) ||
        !判断_碰撞类型可及(u->判断_碰撞类型) || !判断_在前方(*u) || !判断_同行(*u))
      continue;
    const hr::Vec2 p = u->game_object().position().xy();
    // Measured from the target, not from the plant: at size 1, a unit 0.8 away and 0.4 thick
    // counts as 0.4 and is splashed.
    if (std::hypot(p.x - at.x, p.y - at.y) - u->判断_厚度 > d.属性修正_尺寸 * 0.5f) continue;
    命中(*u, 判断_距离系数(*u) * 基础 * 0.25f);
    if (++溅射 == 2) break;
  }
}

void AI_山竹花ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "QD") d->状态机_状态 = "stand_mz";
  else if (事件 == "SQ") d->状态机_状态 = "stand";
  else if (事件 == "ATTACK_END") d->状态机_状态 = 有目标() ? "stand_mz" : "sq";
  else AI_豌豆射手ai::响应_事件响应(事件);
}
