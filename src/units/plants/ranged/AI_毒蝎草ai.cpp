// The scorpion weed.
#include "units/plants/ranged/AI_毒蝎草ai.h"

#include "core/markers/TX_状态标记.h"
#include "platform/engine.h"

// The target kept by 行动_目标集判断 decides which attack starts, but the sting does not aim at it: 蜇刺
// collects the row again and tests each unit with 判断_目标判断_蜇刺. "attack_jz" reaches 蜇刺 through its
// animation event, while other events go to the inherited shooter, whose shot takes its numbers
// from 射击_参数.
void AI_毒蝎草ai::reflect(hr::TypeBuilder<AI_毒蝎草ai>& b) {
  HR_FIELD(b, 物体_BUFF);
  HR_FIELD(b, 音效_近战);
  HR_METHOD(b, 行动_目标集判断);
}

bool AI_毒蝎草ai::判断_目标判断(const Data_单位主属性& 单位) {
  return 单位.生命值_当前值 > 单位.生命值_临界值 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) &&
         判断_在前方(单位) && 判断_距离(单位) <= 数据()->攻击_范围 * 数据()->属性修正_尺寸 && 判断_同行(单位) &&
         判断_更近(单位);
}

bool AI_毒蝎草ai::判断_目标判断_蜇刺(const Data_单位主属性& 单位) const {
  // 判断_更近 is left out because the sting takes every unit in reach, not one.
  return 单位.生命值_当前值 > 单位.生命值_临界值 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) &&
         判断_在前方(单位) && 判断_距离(单位) <= 数据()->属性修正_尺寸 * 4 && 判断_同行(单位);
}

void AI_毒蝎草ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d || d->判断_行 == 0) return;
  扫描_全行(d->判断_行, [&](Data_单位主属性& u) {
    if (判断_目标判断(u)) d->判断_当前目标 = hr::Ref<Data_单位主属性>(&u);
  });
}

void AI_毒蝎草ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  const Data_单位主属性* t = d.判断_当前目标.get();
  if (!t || t->生命值_当前值 <= 0 || !冷却已满()) return;
  // A target at exactly 4 gets the shot, one at 3.9 the sting.
  const char* 想要 = 判断_距离(*t) < 4 ? "attack_jz" : "attack";
  if (d.状态机_状态 != 想要) 状态_重新开始(想要);
}

bool AI_毒蝎草ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  // The sting borrows the speed the base gives to "attack".
  return AI_豌豆射手ai::判断_动画速度(状态 == "attack_jz" ? "attack" : 状态, 时间缩放);
}

void AI_毒蝎草ai::蜇刺() {
  Data_单位主属性& d = *数据();
  // About half the interval: stings come twice as often as shots.
  d.攻击_间隔 = d.攻击_间隔上限 * 0.5f + hr::engine().random().range_float(-0.1f, 0.1f);
  随机音效(音效_近战);
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m || d.判断_行 == 0) return;
  static Mannger_游戏管理器::单位集 行;
  m->单位集_收集({.行 = d.判断_行, .行距 = 0}, 行);
  for (const auto& e : 行) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断_蜇刺(*u)) continue;
    hr::GameObject* to = &u->game_object();
    输出::输出_伤害(&game_object(), to, d.攻击_伤害值 * d.属性修正_伤害值, 伤害_攻击类型::刺穿, 伤害_属性类型::物理,
                   伤害_弹药类型::常规近战, false);
    输出::输出_状态(to, "受伤", 0.1f);
    // Units without 判断_生物 take the damage but get neither marker nor toxin.
    if (!u->判断_生物) continue;
    // One marker per poisoning; a second sting only tops the timer up.
    if (u->状态_毒蝎草毒素 <= 0 && 物体_BUFF)
      if (hr::GameObject* mark = hr::engine().instantiate(物体_BUFF))
        if (auto* tx = mark->get_component<TX_状态标记>()) {
          // The marker is tied to the victim and set at its scaled height: 1.6 tall at size 1.5
          // gives 2.4.
          tx->Data_主属性 = u;
          tx->高度 = u->判断_身高 * u->属性修正_尺寸;
        }
    // Applied after the marker test, which reads the old timer; the other way round, a first
    // poisoning could look like a repeated one.
    输出::输出_状态(to, "毒蝎草毒素", 5);
  }
}

void AI_毒蝎草ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "ATTACK_JZ") 蜇刺();
  else AI_豌豆射手ai::响应_事件响应(事件);
}

AI_豌豆射手ai::射击参数 AI_毒蝎草ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.命中数 = 3;
  p.速度 = 15;
  return p;
}
