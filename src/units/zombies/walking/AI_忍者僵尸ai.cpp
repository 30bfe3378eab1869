// The ninja's jump, blows and smoke bomb.
#include "units/zombies/walking/AI_忍者僵尸ai.h"

#include "platform/engine.h"

namespace {

// Only the head goes; the mouth is part of the mask.
constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, "null"}};

}  // namespace

void AI_忍者僵尸ai::reflect(hr::TypeBuilder<AI_忍者僵尸ai>& b) {
  HR_FIELD(b, 物体_特效);
  HR_FIELD(b, 音效_跳跃);
  HR_FIELD(b, 音效_烟雾);
  HR_FIELD(b, 烟雾弹);
  HR_FIELD(b, 跳跃速率);
  HR_FIELD(b, 无法跳跃);
  b.method("事件响应_伤害", &AI_忍者僵尸ai::事件响应_伤害);
}

AI_忍者僵尸ai::AI_忍者僵尸ai() {
  肢体.头部 = k头部;
  肢体.断臂音效_无尽 = true;
}

// With no slack a plant counts as passed once the ninja's x crosses its centre. For a ninja moving
// right at 5.3, a plant at 5 with thickness 0.5 is dropped, where the template would still keep
// it.
float AI_忍者僵尸ai::判断_前方余量(const Data_单位主属性&) const { return 0; }

bool AI_忍者僵尸ai::判断_可发起攻击(std::string_view 状态) const {
  return 状态 == "run" || AI_普通僵尸ai::判断_可发起攻击(状态);
}

void AI_忍者僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  const Data_单位主属性* t = d.判断_当前目标.get();
  if (!t) return;
  if (!t->判断_障碍物 || 无法跳跃) {
    if (d.状态机_状态 == "attack") return;
    状态机_当前动画.clear();  // the strike restarts even if it was the last animation started
    d.状态机_状态 = "attack";
    if (d.状态_忍者隐身 > 0) d.状态_忍者隐身 = 0;
  } else if (d.状态机_状态 != "jump") {
    // "JUMP_END" may set "stand" between updates, and the next state step can choose "jump" again
    // before the animation step has seen the change. Clearing the name makes the clip start anew.
    状态机_当前动画.clear();
    d.状态机_状态 = "jump";
  }
}

void AI_忍者僵尸ai::行动_步幅复位(std::string_view 状态) {
  AI_普通僵尸ai::行动_步幅复位(状态);
  // The state passed in is the one on entry, so a fresh jump begins at 0 and stays in place until
  // "JUMP1".
  if (状态 != "jump") 跳跃速率 = 0;
}

bool AI_忍者僵尸ai::判断_须站立() const {
  const Data_单位主属性& d = *数据();
  return d.特征_无法移动 || (d.特征_无法攻击 && 有目标());
}

void AI_忍者僵尸ai::前进(float 系数, float dt) {
  Data_单位主属性& d = *数据();
  hr::GameObject& o = game_object();
  hr::Vec3 p = o.position();
  p.x += d.判断_当前方向 * d.移动_移动速度 * 系数 * d.属性修正_移动速度 * d.属性修正_全局速度 * dt;
  o.set_position(p);
}

void AI_忍者僵尸ai::行动_状态分支(float dt) {
  Data_单位主属性& d = *数据();
  const hr::Name& s = d.状态机_状态;
  if (s == "walk") {
    // Cleared only once it moves again: after a stopped jump the flag must last through "stand",
    // or the ninja would jump at the same plant instead of striking it.
    无法跳跃 = false;
    AI_普通僵尸ai::行动_状态分支(dt);
  } else if (s == "run") {
    无法跳跃 = false;
    if (判断_须站立()) d.状态机_状态 = "stand";
    else 前进(4, dt);  // even: no stride factor
  } else if (s == "jump") {
    行动_跳跃(dt);
  } else if (s == "attack") {
    // The blows come from "ATTACK"; a lost target does not end the strike, "ATTACK_END" does.
    if (d.特征_无法攻击) d.状态机_状态 = "stand";
  }
}

void AI_忍者僵尸ai::行动_跳跃(float dt) {
  Data_单位主属性& d = *数据();
  if (判断_须站立()) {
    d.状态机_状态 = "stand";
  } else {
    前进(8 * 跳跃速率, dt);
    if (const Data_单位主属性* t = d.判断_当前目标.get(); t && t->特性_跨越阻挡 && 行动_阻挡(*t)) {
      无法跳跃 = true;
      d.状态机_状态 = "stand";
    }
  }
  // The state step checked the target before this move; checking again drops a plant passed in
  // this very frame.
  行动_目标维护();
}

bool AI_忍者僵尸ai::行动_阻挡(const Data_单位主属性& t) {
  // The same line both ways: half a unit in front of the plant's face, on the side it comes from.
  hr::GameObject& o = game_object();
  // A plant at x 6 with thickness 0.4 gives lines at 5.1 and 6.9: a ninja moving right that has
  // reached 5.3 is set back to 5.1.
  hr::Vec3 p = o.position();
  const float tx = t.game_object().position().x, 前沿 = t.判断_厚度 + 0.5f;
  if (数据()->判断_当前方向 > 0 ? p.x > tx - 前沿 : p.x < tx + 前沿) {
    p.x = 数据()->判断_当前方向 > 0 ? tx - 前沿 : tx + 前沿;
    o.set_position(p);
    return true;
  }
  return false;
}

float AI_忍者僵尸ai::动画_时间缩放(std::string_view 状态) const {
  if (状态 == "run" || 状态 == "jump") return AI_普通僵尸ai::动画_时间缩放("walk");
  return AI_普通僵尸ai::动画_时间缩放(状态);
}

void AI_忍者僵尸ai::事件响应_伤害(const hr::Value&) {
  Data_单位主属性* d = 数据();
  // From stage 2 on the head is gone or the zombie is dead; refusing those keeps the "run" set
  // below from waking a corpse.
  if (!d || 有目标() || d->生命值_临界状态 > 1 || d->状态_忍者隐身 > 0 || !烟雾弹) return;
  烟雾弹 = false;
  d->状态_忍者隐身 = 1;
  d->状态_免疫伤害 = false;
  随机音效(音效_烟雾);
  if (物体_特效)
    if (hr::GameObject* fx = hr::engine().instantiate(物体_特效)) {
      fx->set_position(game_object().position());
      fx->set_local_rotation(0);
    }
  d->状态机_状态 = "run";
}

void AI_忍者僵尸ai::事件_攻击() {
  Data_单位主属性& d = *数据();
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t || !判断_可啃咬()) return;
  hr::GameObject& target = t->game_object();
  // One blow carries the full value, without frame time or attack speed; the latter counts through
  // the clip's time scale, which brings "ATTACK" round sooner.
  输出::输出_伤害(&game_object(), &target, d.攻击_伤害值 * d.属性修正_伤害值, 伤害_攻击类型::切割,
               伤害_属性类型::物理, 伤害_弹药类型::常规近战, false);
  随机音效(音效_攻击);
  输出::输出_状态(&target, "受伤", 0.1f);
}

void AI_忍者僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "JUMP1") 跳跃速率 = 1;
  else if (事件 == "JUMP0") 跳跃速率 = 0;
  else if (事件 == "JUMP") 随机音效(音效_跳跃);
  else if (事件 == "ATTACK_END" || 事件 == "JUMP_END") {
    if (d->状态机_状态 != "death") d->状态机_状态 = d->状态_忍者隐身 > 0 ? "run" : "stand";
  } else AI_普通僵尸ai::响应_事件响应(事件);
}
