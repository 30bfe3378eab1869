// The magic lemon: the pea shooter's cycle with a low magic shot for its own camp only; what the
// shot marks on a hit is the projectile's. The other camp-only magic shooters derive from it.
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_魔法柠檬ai : public AI_豌豆射手ai {
  HR_COMPONENT(AI_魔法柠檬ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_魔法柠檬ai>& b);

 protected:
  // Damage by the modifier, camp only, speed 12, height 0.5.
  射击参数 射击_参数() const override;
};
