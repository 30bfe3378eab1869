// The bamboo-shoot cannon: a faster shell for its own camp, with a wide random spread of its
// reload. The dragon-fruit cannon derives from it.
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_竹笋炮ai : public AI_豌豆射手ai {
  HR_COMPONENT(AI_竹笋炮ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_竹笋炮ai>& b);

 protected:
  // Damage by the modifier, camp only, speed 15, height 0.9, reload restarted in [-0.25, 0.25].
  射击参数 射击_参数() const override;
};
