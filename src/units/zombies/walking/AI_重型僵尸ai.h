// The heavy walking zombies (boxer, glutton): no arm to lose, a head with three looks that follow
// the hit points both ways, a head that comes off at the critical value, then a quick bleed-out.
// Limb stage: 0, 1, 2 = head looks, 3 = headless, 4 = dead.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_重型僵尸ai : public AI_普通僵尸ai {
  HR_COMPONENT(AI_重型僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_重型僵尸ai>&) {}

  AI_重型僵尸ai();

 protected:
  void 行动_肢体阶段() override;
  // The head is on (any of its three looks).
  bool 判断_可啃咬() const override;
};
