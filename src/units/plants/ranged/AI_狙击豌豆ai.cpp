// The sniper pea.
#include "units/plants/ranged/AI_狙击豌豆ai.h"

#include <string>

#include "core/markers/TX_状态标记.h"
#include "platform/engine.h"

// One unit is held as the target, and the state name carries its direction. 行动_目标集判断 lets 判断_目标判断
// pass the target from unit to unit, 行动_状态分支 renews the mark and, while aiming, the row suffix
// from 行关系, and 状态改变_攻击 starts the attack with that suffix. 事件_攻击 checks the target again, hits it
// and sets the reload, then 事件_攻击结束 goes back to aiming.
void AI_狙击豌豆ai::reflect(hr::TypeBuilder<AI_狙击豌豆ai>& b) { HR_FIELD(b, 物体_瞄准标志); }

namespace {

bool 是瞄准状态(std::string_view s) { return s == "redy" || s == "redy_s" || s == "redy_x"; }
bool 是攻击状态(std::string_view s) { return s == "attack" || s == "attack_s" || s == "attack_x"; }

}  // namespace

// From row 3, a target in row 2 gives "_s", one in row 4 "_x", and one in row 3 the bare state
// name.
std::string_view AI_狙击豌豆ai::行关系(const Data_单位主属性& 目标) const {
  const int row = 数据()->判断_行;
  if (目标.判断_行 < row) return "_s";
  if (目标.判断_行 > row) return "_x";
  return "";
}

bool AI_狙击豌豆ai::判断_目标判断(const Data_单位主属性& u) {
  if (u.生命值_当前值 <= u.生命值_临界值 || !判断_敌方可见(u)) return false;
  using C = 单位_碰撞类型;
  const C c = u.判断_碰撞类型;
  if (c != C::地面 && c != C::低矮 && c != C::低空 && c != C::飞行) return false;
  if (!判断_在前方(u)) return false;
  const Data_单位主属性* t = 数据()->判断_当前目标.get();
  // A unit already marked wins without comparison, which draws several snipers to the same target.
  if (u.状态_狙击豌豆瞄准标志 > 0 || !t || t == &u) return true;
  if (u.判断_障碍物 != t->判断_障碍物) return !u.判断_障碍物;
  // Armour counts like hit points: 100 with 200 armour beats 250 without. On a tie the later unit
  // takes over.
  return u.生命值_当前值 + u.防具_当前值 >= t->生命值_当前值 + t->防具_当前值;
}

void AI_狙击豌豆ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d || d->判断_行 == 0) return;
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  for (int row = 1; row <= 6; ++row)
    m->单位集_扫描(row, 判断_扫描略过阵营(), [&](Data_单位主属性& u) {
      if (判断_目标判断(u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
      return false;  // the walk goes on: a later entry may take over
    });
}

bool AI_狙击豌豆ai::判断_可发起攻击(std::string_view 状态) const { return 状态 == "stand" || 是瞄准状态(状态); }

void AI_狙击豌豆ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (!有目标() || !冷却已满()) return;
  d.状态机_状态 = "attack" + std::string(行关系(*d.判断_当前目标));
}

void AI_狙击豌豆ai::瞄准(Data_单位主属性& t) {
  TX_状态标记::添加标记(物体_瞄准标志, &t, t.判断_身高);
  // The status is short, so it has to be renewed on each call and runs out soon after the aiming
  // stops.
  输出::输出_状态(&t.game_object(), "狙击豌豆瞄准标志", 0.1f);
}

void AI_狙击豌豆ai::行动_状态分支() {
  Data_单位主属性& d = *数据();
  const hr::Name& s = d.状态机_状态;
  if (s == "stand") {
    if (有目标()) d.状态机_状态 = "redy" + std::string(行关系(*d.判断_当前目标));
  } else if (是瞄准状态(s)) {
    if (Data_单位主属性* t = d.判断_当前目标.get()) {
      // Tested again before marking: a target that has died or is no longer ahead is dropped, and
      // the state falls back to "stand" below.
      if (判断_目标判断(*t)) 瞄准(*t);
      else d.判断_当前目标 = {};
    }
    if (Data_单位主属性* t = d.判断_当前目标.get()) d.状态机_状态 = "redy" + std::string(行关系(*t));
    else d.状态机_状态 = "stand";
  } else if (是攻击状态(s)) {
    if (d.特征_无法攻击) 状态_返回站立();
    else if (Data_单位主属性* t = d.判断_当前目标.get()) 瞄准(*t);
  }
}

bool AI_狙击豌豆ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  if (是瞄准状态(状态)) return AI_豌豆射手ai::判断_动画速度("stand", 时间缩放);
  if (是攻击状态(状态)) return AI_豌豆射手ai::判断_动画速度("attack", 时间缩放);
  return AI_豌豆射手ai::判断_动画速度(状态, 时间缩放);
}

void AI_狙击豌豆ai::事件_攻击() {
  Data_单位主属性& d = *数据();
  // The target may have died or fled since the aim: look again before the shot.
  if (Data_单位主属性* t = d.判断_当前目标.get(); !t || !判断_目标判断(*t)) {
    // Cleared before the scan, which compares candidates with the current target: a lost one with
    // more hit points would keep weaker units out.
    d.判断_当前目标 = {};
    行动_目标集判断();
  }
  auto& rng = hr::engine().random();
  d.攻击_间隔 = rng.range_float(-0.2f, 0.2f);
  随机音效(音效_攻击);
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t) return;

  const bool 穿透 = t->防具_特性_仅前端保护 || t->防具_特性_仅局部保护;
  // Armour that protects only the front or a part is pierced at factor 1, other armour is struck
  // at 1.5: a hit of 40 stays 40 on the first and becomes 60 on the second.
  const float 系数 = t->防具_当前值 > 0 && !穿透 ? 1.5f : 1.f;
  const hr::Vec3 tp = t->game_object().position();
  if (hr::GameObject* fx = 射击_生成子弹(物体_子弹, {tp.x, tp.y + t->判断_高度 + t->判断_身高, tp.z})) {
    const float s = d.属性修正_尺寸;
    fx->set_local_scale({s * d.判断_当前方向, s});
    fx->set_local_rotation(rng.range_float(0, 360));
  }
  hr::GameObject* victim = &t->game_object();
  输出::输出_伤害(&game_object(), victim, 系数 * d.攻击_伤害值 * d.属性修正_伤害值, 伤害_攻击类型::刺穿,
                  伤害_属性类型::物理, 伤害_弹药类型::直线弹药, 穿透);
  输出::输出_状态(victim, "受伤", 0.1f);
  // A shot that did not kill reloads from 1, so the next one comes sooner.
  if (Data_单位主属性* after = d.判断_当前目标.get(); after && after->生命值_当前值 > after->生命值_临界值)
    d.攻击_间隔 = 1;
}

void AI_狙击豌豆ai::事件_攻击结束() {
  Data_单位主属性& d = *数据();
  状态机_当前动画.clear();
  // The bare "redy" is provisional; 行动_状态分支 adds the row suffix.
  d.状态机_状态 = 有目标() ? "redy" : "stand";
}
