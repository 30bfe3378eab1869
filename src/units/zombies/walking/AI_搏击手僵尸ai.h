// The boxer: raises its guard at a plant ("attack_redy"), punches it with single blows in a loop
// ("attack") and lowers the guard ("stand_redy") once the target is gone. Low plants are beneath it.
#pragma once

#include "units/zombies/walking/AI_重型僵尸ai.h"

class AI_搏击手僵尸ai final : public AI_重型僵尸ai {
  HR_COMPONENT(AI_搏击手僵尸ai, AI_重型僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_搏击手僵尸ai>&) {}

  AI_搏击手僵尸ai();

  void 状态改变_攻击() override;
  // "ATTACK" is one blow; "ATTACK_END", "REDY_END" and "STAND_REDY_END" move the guard.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  bool 判断_碰撞类型可及(单位_碰撞类型 类型) const override;
  // No continuous bite: the punches come from the frame events, and only "ATTACK_END" ends them.
  void 行动_啃咬(float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;
  // One punch per "ATTACK".
  void 事件_攻击() override;
};
