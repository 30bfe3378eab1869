// The slime zombie's collapse and rise.
#include "units/zombies/walking/AI_史莱姆僵尸ai.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/render_components.h"

namespace {

// Death here is a loop with a counter. Empty hit points start "death_fh"; its "SW" event starts
// the countdown and adds a life used, and "SW_END" marks the collapse complete. Once both are
// through, the slime refills and plays "fh" until "FH" returns it to "stand".
constexpr AI_普通僵尸ai::槽位设置 k死亡[] = {{"头部", -1, "null"}, {"嘴", -1, "null"}};

}  // namespace

void AI_史莱姆僵尸ai::reflect(hr::TypeBuilder<AI_史莱姆僵尸ai>& b) {
  HR_FIELD(b, 复活时间);
  HR_FIELD(b, 死亡状态);
  b.method("事件响应_伤害", &AI_史莱姆僵尸ai::事件响应_伤害);
}

// The third collapse also begins as "death_fh" at stage 2. Its "SW" raises the stage to 3, and the
// next check, still at 0 hit points, turns it into the final "death" at stage 4.
void AI_史莱姆僵尸ai::行动_生命值检测() {
  Data_单位主属性& d = *数据();
  if (d.生命值_当前值 > 0) return;
  if (d.生命值_临界状态 <= 2) {
    d.状态机_状态 = "death_fh";
  } else {
    槽位_设置(k死亡);
    d.状态机_状态 = "death";
    d.生命值_临界状态 = 4;
  }
}

void AI_史莱姆僵尸ai::行动_状态分支(float dt) {
  Data_单位主属性& d = *数据();
  // The factors stretch the wait: at half movement speed the 6 s take 12 s.
  if (复活时间 > 0) 复活时间 -= dt * d.属性修正_移动速度 * d.属性修正_全局速度;
  AI_普通僵尸ai::行动_状态分支(dt);
}

void AI_史莱姆僵尸ai::行动_额外状态(std::string_view 状态, float) {
  Data_单位主属性& d = *数据();
  // The countdown starts out at 0, so without the flag the first collapse would end before its
  // "SW" had come.
  if (状态 == "death_fh" && 死亡状态 && 复活时间 <= 0) {
    d.状态机_状态 = "fh";
    // The refill must go with the state change, or the next hit-point check would send the slime
    // back to "death_fh".
    d.生命值_当前值 = d.生命值_上限值;
    死亡状态 = false;
  }
}

bool AI_史莱姆僵尸ai::判断_可啃咬() const { return 数据()->生命值_临界状态 <= 2; }

void AI_史莱姆僵尸ai::行动_移动(float dt) {
  Data_单位主属性& d = *数据();
  hr::GameObject& o = game_object();
  hr::Vec3 p = o.position();
  p.x += d.判断_当前方向 * d.移动_移动速度 * d.属性修正_移动速度 * d.属性修正_全局速度 * dt;
  o.set_position(p);
}

float AI_史莱姆僵尸ai::动画_时间缩放(std::string_view 状态) const {
  if (状态 == "fh") return AI_普通僵尸ai::动画_时间缩放("stand");
  if (状态 == "death_fh") return AI_普通僵尸ai::动画_时间缩放("death");
  return AI_普通僵尸ai::动画_时间缩放(状态);
}

void AI_史莱姆僵尸ai::事件响应_伤害(const hr::Value& 消息) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (伤害消息(消息).属性类型() == 伤害_属性类型::火焰) 输出::输出_状态(&game_object(), "史莱姆点燃", 2);
  // The maximum lifts stages 0 to 2 to 3 but never pulls a finished 4 back.
  if (d->生命值_当前值 <= 0 && d->状态_史莱姆点燃 > 0) d->生命值_临界状态 = std::max(d->生命值_临界状态, 3);
}

void AI_史莱姆僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "SW") {
    复活时间 = 6;
    d->生命值_临界状态 += 1;
    // The head shows the lives used; the last collapse keeps the last look rather than asking
    // for one the slot does not have.
    if (hr::Armature* arm = 骨架()) {
      // With three displays the last index is 2, so stage 3 still shows 2.
      int 末 = 0;
      if (const hr::ArmatureInstance* a = std::as_const(*arm).instance())
        if (const int i = a->slot_index("头部"); i >= 0) 末 = static_cast<int>(a->data().slots()[i].displays.size()) - 1;
      arm->set_display_index("头部", std::min(d->生命值_临界状态, 末));
      arm->set_display_controller("头部", "null");
    }
  } else if (事件 == "SW_END") {
    死亡状态 = true;
  } else if (事件 == "FH") {
    // Only a slime that is still rising stands up; a late event cannot undo another state.
    if (d->状态机_状态 == "fh") d->状态机_状态 = "stand";
  } else {
    AI_普通僵尸ai::响应_事件响应(事件);
  }
}
