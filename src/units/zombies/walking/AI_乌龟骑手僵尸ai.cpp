// The turtle rider's strike and its turtle.
#include "units/zombies/walking/AI_乌龟骑手僵尸ai.h"

#include "platform/engine.h"

namespace {

// The rider fights in whole swings: a target starts "attack", the animation's events land the
// strike and end the swing, and one strike can hit several enemies. Losing the turtle switches to
// a death state of its own, which the later death handling keeps.
constexpr AI_普通僵尸ai::槽位设置 k帽子[] = {{"帽子", 1, "null"}};
constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, "null"}, {"胡子", -1, "null"}};

}  // namespace

void AI_乌龟骑手僵尸ai::reflect(hr::TypeBuilder<AI_乌龟骑手僵尸ai>& b) { HR_FIELD(b, 掉落物_帽子); }

// The arm stage of the limb settings is put to use for the hat, so 掉落_胳膊 drops the hat.
AI_乌龟骑手僵尸ai::AI_乌龟骑手僵尸ai() {
  防具.槽位 = "龟头部";
  肢体.胳膊 = k帽子;
  肢体.头部 = k头部;
  肢体.胳膊高度 = 2.6f;
  肢体.头部高度 = 2.4f;
}

// A rider already dying keeps the death it has; without the test, "death" would be replaced by
// "death_wg" midway.
void AI_乌龟骑手僵尸ai::行动_防具脱落() {
  Data_单位主属性& d = *数据();
  if (d.状态机_状态 != "death" && d.状态机_状态 != "death_wg") d.状态机_状态 = "death_wg";
}

std::string_view AI_乌龟骑手僵尸ai::状态_死亡() const {
  return 数据()->状态机_状态 == "death_wg" ? "death_wg" : "death";
}

void AI_乌龟骑手僵尸ai::掉落_胳膊() { 掉落物_掉落(掉落物_帽子, 肢体.胳膊高度, 数据()->判断_前进方向 * -0.75f); }

void AI_乌龟骑手僵尸ai::掉落_头部() { 掉落物_掉落(掉落物_头部, 肢体.头部高度, 数据()->判断_前进方向 * -0.75f); }

void AI_乌龟骑手僵尸ai::行动_啃咬(float) {
  Data_单位主属性& d = *数据();
  if (d.特征_无法攻击) d.状态机_状态 = "stand";
}

// Clearing the current animation name makes the swing play afresh, and the early return keeps a
// swing under way from being restarted.
void AI_乌龟骑手僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (!有目标() || d.状态机_状态 == "attack") return;
  状态机_当前动画.clear();
  d.状态机_状态 = "attack";
}

float AI_乌龟骑手僵尸ai::动画_时间缩放(std::string_view 状态) const {
  return AI_防具僵尸ai::动画_时间缩放(状态 == "death_wg" ? "death" : 状态);
}

bool AI_乌龟骑手僵尸ai::判断_目标判断_范围(const Data_单位主属性& 单位) const {
  return 单位.生命值_当前值 > 0 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) &&
         判断_在前方(单位, 单位.判断_厚度) && 判断_在射程内(单位, 1.25f) && 判断_同行(单位);
}

void AI_乌龟骑手僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "ATTACK") 攻击();
  else if (事件 == "ATTACK_END") d->状态机_状态 = "stand";
  else if (事件 == "DEATH_QS") d->生命值_当前值 = 0;
  else AI_防具僵尸ai::响应_事件响应(事件);
}

// The held target only permits the swing; the victims are picked anew from the row. Above stage 1
// the events land nothing.
void AI_乌龟骑手僵尸ai::攻击() {
  Data_单位主属性& d = *数据();
  if (!有目标() || d.生命值_临界状态 > 1) return;
  随机音效(音效_攻击);
  const float 伤害 = d.攻击_伤害值 * d.属性修正_伤害值;
  // Walks a copy of the row's units, and skips entries whose unit is gone or out of reach.
  for (const 单位集条目& e : 单位集_副本(d.判断_行)) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断_范围(*u)) continue;
    hr::GameObject* o = &u->game_object();
    // Front-only armour is struck as well, and the body blow then goes through it.
    const bool 破前 = u->防具_特性_仅前端保护;
    // The armour blow is an extra, not a share: with a damage of 30, such a unit takes 30 on the
    // armour and a separate 30 aimed at the body.
    if (破前)
      输出::输出_防具伤害(&game_object(), o, 伤害, 伤害_攻击类型::刺穿, 伤害_属性类型::物理, 伤害_弹药类型::常规近战);
    输出::输出_伤害(&game_object(), o, 伤害, 伤害_攻击类型::刺穿, 伤害_属性类型::物理, 伤害_弹药类型::常规近战, 破前);
    输出::输出_状态(o, "受伤", 0.1f);
  }
}
