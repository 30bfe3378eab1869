// The slime zombie: walks evenly and bites, loses no limbs; when its hit points run out it
// collapses ("death_fh") and six seconds later rises ("fh") with full hit points, twice. The third
// collapse, or any death while a fire hit has ignited it, is final.
// Limb stage: lives used 0, 1, 2; 3 = the next death is final; 4 = dead.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_史莱姆僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_史莱姆僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_史莱姆僵尸ai>& b);

  float 复活时间 = 0;     // revival countdown, in the slime's own pace
  bool 死亡状态 = false;  // the collapse is complete: the slime may rise

  // A fire hit ignites it for 2 seconds; a death while ignited is final.
  void 事件响应_伤害(const hr::Value& 消息);
  // "SW" collapses, "SW_END" completes the collapse, "FH" stands it up.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  void 行动_生命值检测() override;
  // The revival countdown runs before the state's work.
  void 行动_状态分支(float dt) override;
  void 行动_额外状态(std::string_view 状态, float dt) override;
  bool 判断_可啃咬() const override;
  // Even: no stride factor.
  void 行动_移动(float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;
};
