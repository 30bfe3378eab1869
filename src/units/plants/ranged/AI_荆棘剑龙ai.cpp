// The thorn stegosaurus.
#include "units/plants/ranged/AI_荆棘剑龙ai.h"

#include <cmath>

#include "platform/engine.h"

// Looks first for an enemy behind the plant, falls back on the template's front pick when no
// target is held, and chooses between two attack states by the side the target is on. The forward
// attack goes through the template's shot, while the rear one waits for its own frame event and
// then strikes the units in the row that pass the wider sweep test. Both attacks share the held
// target and the cool-down in the unit record.
void AI_荆棘剑龙ai::reflect(hr::TypeBuilder<AI_荆棘剑龙ai>& b) { HR_FIELD(b, 音效_近战); }

float AI_荆棘剑龙ai::距离(const Data_单位主属性& u) const {
  const hr::Vec2 a = game_object().position().xy();
  const hr::Vec2 c = u.game_object().position().xy();
  return std::hypot(a.x - c.x, a.y - c.y) - u.判断_厚度;
}

bool AI_荆棘剑龙ai::身后基础(const Data_单位主属性& u, float 到达, bool 严格) const {
  const Data_单位主属性& d = *数据();
  if (u.生命值_当前值 <= 0 || !判断_敌方可见(u) || !判断_碰撞类型可及(u.判断_碰撞类型)) return false;
  const float x = game_object().position().x, ux = u.game_object().position().x;
  // At x 10 facing right, a unit of thickness 0.5 standing at 9.5 fails the strict test but passes
  // the loose one.
  const bool behind = d.判断_当前方向 > 0 ? (严格 ? ux < x - u.判断_厚度 : ux <= x - u.判断_厚度)
                                         : (严格 ? ux > x + u.判断_厚度 : ux >= x + u.判断_厚度);
  return behind && 距离(u) <= d.属性修正_尺寸 * 到达 && 判断_同行(u);
}

bool AI_荆棘剑龙ai::判断_目标判断_身后(const Data_单位主属性& u) {
  if (!数据() || !身后基础(u, 4, true)) return false;
  const Data_单位主属性* t = 数据()->判断_当前目标.get();
  // The held target passes by identity because 判断_目标保留 runs this same test, and a strict
  // comparison with itself would drop it.
  return !t || t == &u || 距离(u) < 距离(*t);
}

bool AI_荆棘剑龙ai::判断_目标判断_范围(const Data_单位主属性& u) { return 数据() && 身后基础(u, 4.4f, false); }

bool AI_荆棘剑龙ai::判断_目标保留(const Data_单位主属性& t) { return 判断_目标判断(t) || 判断_目标判断_身后(t); }

bool AI_荆棘剑龙ai::判断_攻击状态(std::string_view 状态) const { return 状态 == "attack" || 状态 == "attack_jz"; }

void AI_荆棘剑龙ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d || !判断_可扫描()) return;
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  m->单位集_扫描(d->判断_行, 判断_扫描略过阵营(), [&](Data_单位主属性& u) {
    if (判断_目标判断_身后(u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
    return false;
  });
  if (!有目标()) AI_豌豆射手ai::行动_目标集判断();
}

void AI_荆棘剑龙ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (!有目标() || !冷却已满()) return;
  const float x = game_object().position().x, tx = d.判断_当前目标->game_object().position().x;
  const bool ahead = d.判断_当前方向 > 0 ? tx >= x : tx <= x;
  状态_重新开始(ahead ? "attack" : "attack_jz");
}

bool AI_荆棘剑龙ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  // The template knows no "attack_jz" and would leave the time scales unchanged, so the rear
  // attack borrows the attack-speed scale.
  return AI_豌豆射手ai::判断_动画速度(状态 == "attack_jz" ? "attack" : 状态, 时间缩放);
}

AI_豌豆射手ai::射击参数 AI_荆棘剑龙ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.高度 = hr::engine().random().range_float(1.5f, 1.7f);
  return p;
}

void AI_荆棘剑龙ai::响应_事件响应(std::string_view 事件) {
  if (事件 == "ATTACK_JZ" && 数据()) 尾扫();
  else AI_豌豆射手ai::响应_事件响应(事件);
}

void AI_荆棘剑龙ai::尾扫() {
  Data_单位主属性& d = *数据();
  d.攻击_间隔 = hr::engine().random().range_float(-0.1f, 0.1f);
  随机音效(音效_近战);
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  // An attack damage of 20 with a modifier of 1.5 gives 20 × 6 × 1.5 = 180 for each unit struck.
  const float 伤害 = d.攻击_伤害值 * 6 * d.属性修正_伤害值;
  // Over a copy: a victim that dies or changes row mid-sweep must not disturb the walk.
  m->单位集_收集({.行 = d.判断_行, .行距 = 0}, m_扫过);
  for (const 单位集条目& e : m_扫过) {
    Data_单位主属性* u = e.get();
    // Positions are tested again at the strike: at size 1, a target taken at 3.9 that has moved to
    // 4.3 is still hit.
    if (!u || !判断_目标判断_范围(*u)) continue;
    hr::GameObject* o = &u->game_object();
    bool 穿透 = false;
    // Front-only armour does not cover its back: the sweep strikes it and the body behind it.
    if (u->防具_特性_仅前端保护) {
      输出::输出_防具伤害(&game_object(), o, 伤害, 伤害_攻击类型::刺穿, 伤害_属性类型::物理, 伤害_弹药类型::常规近战);
      穿透 = true;
    }
    输出::输出_伤害(&game_object(), o, 伤害, 伤害_攻击类型::刺穿, 伤害_属性类型::物理, 伤害_弹药类型::常规近战, 穿透);
    输出::输出_状态(o, "受伤", 0.1f);
  }
}
