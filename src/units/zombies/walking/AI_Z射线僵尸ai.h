// The Z-ray zombie: does not bite; each "ATTACK" of its attack animation beams its target with
// energy damage and, unless it is a boss, "Z射线" for 2 s, which freezes the target and hides it
// from everyone but this zombie, which keeps beaming it.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_Z射线僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_Z射线僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_Z射线僵尸ai>& b);

  AI_Z射线僵尸ai();

 protected:
  // A unit hidden by its own ray stays a target.
  bool 判断_隐身可见(const Data_单位主属性& 单位) const override { return 单位.状态_Z射线 > 0; }
  // No bite: the beams come from the attack animation's events.
  void 行动_攻击(Data_单位主属性&, float) override {}
  // The beam, at any limb stage, headless included.
  void 事件_攻击() override;
};
