// The haunted zombie: walks and bites like the plain zombie but keeps its limbs and does not
// bleed; when its hit points are gone it leaves its ghost behind, once.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_闹鬼僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_闹鬼僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_闹鬼僵尸ai>& b);

  AI_闹鬼僵尸ai();

  hr::ObjectHandle 单位_幽灵;  // the ghost unit left at death

 protected:
  // Nothing while alive; at 0 hit points the ghost (first such frame only), then "death".
  void 行动_肢体阶段() override;
  // Bites only while alive (stage 0).
  bool 判断_可啃咬() const override;
};
