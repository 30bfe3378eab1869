// The weekly-magazine zombie: the newspaper zombie with a slower walk but a far harder bite once
// enraged, and a short spell without damage as the rage starts.
#pragma once

#include "units/zombies/walking/AI_读报僵尸ai.h"

class AI_周刊僵尸ai final : public AI_读报僵尸ai {
  HR_COMPONENT(AI_周刊僵尸ai, AI_读报僵尸ai)
 public:
  AI_周刊僵尸ai();

 protected:
  // Also, unless restored, the rage status 状态_周刊僵尸狂暴 for 5 s.
  void 行动_防具脱落() override;
};
