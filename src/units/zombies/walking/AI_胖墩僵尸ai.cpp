// The glutton's swallow.
#include "units/zombies/walking/AI_胖墩僵尸ai.h"

#include <algorithm>

#include "platform/engine.h"

// Turns a bite into a swallow: a target that qualifies switches "attack" to "ts", and from there
// the clip's events take over. "TS" tests the target again, since it may have changed meanwhile,
// then destroys it and heals; "TS_END" returns to "stand".
void AI_胖墩僵尸ai::reflect(hr::TypeBuilder<AI_胖墩僵尸ai>& b) {
  HR_FIELD(b, 特效_治疗);
  HR_FIELD(b, 音效_治疗);
}

AI_胖墩僵尸ai::AI_胖墩僵尸ai() { 肢体.头部高度 = 2.2f; }

bool AI_胖墩僵尸ai::判断_可吞噬(const Data_单位主属性& t) const {
  // A swallow is an instant kill: a plant immune to those (by nature or under a guard) is bitten.
  if (t.特性_免疫碾压秒杀 || t.状态_免疫碾压秒杀) return false;
  // With a critical value of 100, a plant at 600 hit points passes and one at 601 does not.
  return t.判断_体型 <= 1 && t.生命值_当前值 <= t.生命值_临界值 + 500;
}

void AI_胖墩僵尸ai::行动_啃咬(float dt) {
  Data_单位主属性& d = *数据();
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!d.特征_无法攻击 && t && 判断_可啃咬() && 判断_可吞噬(*t)) d.状态机_状态 = "ts";
  else AI_重型僵尸ai::行动_啃咬(dt);
}

float AI_胖墩僵尸ai::动画_时间缩放(std::string_view 状态) const {
  return AI_重型僵尸ai::动画_时间缩放(状态 == "ts" ? "attack" : 状态);
}

void AI_胖墩僵尸ai::事件_吞噬() {
  Data_单位主属性& d = *数据();
  Data_单位主属性* t = d.判断_当前目标.get();
  if (!t || !判断_可啃咬() || !判断_可吞噬(*t)) return;
  if (t->标签 == "宅宅萝卜") {
    // Growth happens once; a later radish only refills the hit points.
    if (d.状态_吃了宅宅萝卜 <= 0) {
      d.状态_吃了宅宅萝卜 = 1;
      d.生命值_上限值 *= 1.5f;
      d.属性修正_尺寸 *= 1.25f;
    }
    d.生命值_当前值 = d.生命值_上限值;
  } else {
    d.生命值_当前值 += 600;
  }
  hr::engine().destroy(&t->game_object());
  随机音效(音效_吞噬);
  随机音效(音效_治疗);
  d.生命值_当前值 = std::min(d.生命值_当前值, d.生命值_上限值);
  if (!特效_治疗) return;
  if (hr::GameObject* fx = hr::engine().instantiate(特效_治疗)) {
    const hr::Vec3 p = game_object().position();
    fx->set_position({p.x, p.y + d.判断_高度, p.z});
    fx->set_local_rotation(0);
  }
}

void AI_胖墩僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "TS") {
    事件_吞噬();
  } else if (事件 == "TS_END") {
    if (d->状态机_状态 != "ts") return;
    // One state step can run from "stand" through "attack" back to "ts" before the animation step
    // looks; with the old name kept, the clip would not restart.
    状态机_当前动画.clear();
    d->状态机_状态 = "stand";
  } else {
    AI_重型僵尸ai::响应_事件响应(事件);
  }
}
