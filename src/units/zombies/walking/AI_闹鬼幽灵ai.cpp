// The ghost's drift and haunting pulse.
#include "units/zombies/walking/AI_闹鬼幽灵ai.h"

#include "platform/engine.h"

// State drives the drift and animation events drive the rest: the ghost moves only in "yl_stand",
// "ATTACK" puts the row's units through 判断_目标判断, and "DEATH" destroys the object. Running out of
// hit points changes the state, which also ends the drift.
void AI_闹鬼幽灵ai::reflect(hr::TypeBuilder<AI_闹鬼幽灵ai>&) {}

AI_闹鬼幽灵ai::AI_闹鬼幽灵ai() { 肢体.死亡阶段 = 1; }

void AI_闹鬼幽灵ai::创建_启动扫描() {
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m) return;
  // The timer belongs to the manager, so each new ghost moves the shared scan time on by one
  // frame.
  m->检测_时间点 += hr::engine().delta_time();
  if (m->检测_时间点 > m->检测_时间上限) m->检测_时间点 = 0;
}

void AI_闹鬼幽灵ai::行动_生命值检测() {
  Data_单位主属性& d = *数据();
  if (d.生命值_当前值 <= 0) {
    d.状态机_状态 = "yl_death";
    d.生命值_临界状态 = 1;
  }
}

void AI_闹鬼幽灵ai::行动_状态机() {
  Data_单位主属性& d = *数据();
  // Comes before the early return, so a ghost that cannot move still has its target checked.
  行动_目标维护();
  if (d.状态机_状态 != "yl_stand" || d.特征_无法移动) return;
  // World space and no gait: the drift is continuous.
  hr::GameObject& o = game_object();
  hr::Vec3 p = o.position();
  p.x += d.判断_当前方向 * d.移动_移动速度 * d.属性修正_移动速度 * d.属性修正_全局速度 * hr::engine().delta_time() *
         游戏速度();
  o.set_position(p);
}

float AI_闹鬼幽灵ai::动画_时间缩放(std::string_view 状态) const {
  const Data_单位主属性& d = *数据();
  // The drift uses these same two factors, so movement and pulses slow together.
  if (状态 == "yl_stand") return d.属性修正_全局速度 * d.属性修正_移动速度;
  if (状态 == "yl_death") return d.属性修正_全局速度;
  return -1;
}

bool AI_闹鬼幽灵ai::判断_目标判断(const Data_单位主属性& 单位) {
  // No front test: a plant already passed is haunted too.
  return 单位.生命值_当前值 > 0 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) &&
         判断_在射程内(单位, 1) && 判断_同行(单位);
}

void AI_闹鬼幽灵ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "DEATH") {
    hr::engine().destroy(&game_object());
    return;
  }
  if (事件 != "ATTACK") return;
  bool 命中 = false;
  for (const 单位集条目& e : 单位集_副本(数据()->判断_行)) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断(*u)) continue;
    输出::输出_状态(&u->game_object(), "闹鬼幽灵", 1);
    命中 = true;
  }
  if (命中) 输出::输出_状态(&game_object(), "闹鬼幽灵", 1);
}
