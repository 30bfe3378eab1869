// The boxer's guard and punches.
#include "units/zombies/walking/AI_搏击手僵尸ai.h"

AI_搏击手僵尸ai::AI_搏击手僵尸ai() { 肢体.头部高度 = 2.4f; }

bool AI_搏击手僵尸ai::判断_碰撞类型可及(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低空;
}

void AI_搏击手僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (!有目标() || d.状态机_状态 == "attack_redy" || d.状态机_状态 == "attack") return;
  状态机_当前动画.clear();
  d.状态机_状态 = "attack_redy";
}

void AI_搏击手僵尸ai::行动_啃咬(float) {
  Data_单位主属性& d = *数据();
  // The template's bite also ends on a lost target; here only a ban on attacking ends the state,
  // and even then the guard is lowered before the boxer stands.
  if (d.特征_无法攻击) d.状态机_状态 = "stand_redy";
}

float AI_搏击手僵尸ai::动画_时间缩放(std::string_view 状态) const {
  if (状态 == "attack_redy" || 状态 == "stand_redy") return AI_重型僵尸ai::动画_时间缩放("attack");
  return AI_重型僵尸ai::动画_时间缩放(状态);
}

void AI_搏击手僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  // The guard events only move the state they belong to: a boxer that died meanwhile stays dead.
  if (事件 == "ATTACK_END") {
    // While a target remains the state stays "attack" and no new clip is started, so further
    // punches depend on the clip itself looping.
    if (d->状态机_状态 == "attack" && !有目标()) d->状态机_状态 = "stand_redy";
  } else if (事件 == "REDY_END") {
    if (d->状态机_状态 == "attack_redy") d->状态机_状态 = "attack";
  } else if (事件 == "STAND_REDY_END") {
    if (d->状态机_状态 == "stand_redy") d->状态机_状态 = "stand";
  } else {
    AI_重型僵尸ai::响应_事件响应(事件);
  }
}

void AI_搏击手僵尸ai::事件_攻击() {
  Data_单位主属性& d = *数据();
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t || !判断_可啃咬()) return;
  随机音效(音效_攻击);
  hr::GameObject& target = t->game_object();
  // A whole blow per event, so unlike the template's bite it is not multiplied by the frame time.
  输出::输出_伤害(&game_object(), &target, d.攻击_伤害值 * d.属性修正_伤害值, 伤害_攻击类型::钝伤,
               伤害_属性类型::物理, 伤害_弹药类型::常规近战, false);
  输出::输出_状态(&target, "受伤", 0.1f);
}
