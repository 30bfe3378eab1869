// The little frog: a shot that passes through five enemies, at its raw attack damage.
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_小蛙ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_小蛙ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_小蛙ai>& b);

 protected:
  射击参数 射击_参数() const override;  // 5 hits, speed 18, height 1.3; the damage modifier ignored
};
