// The thorn shooter: three piercing thorns per attack, one at each of "ATTACK1" to "ATTACK3",
// flying at three heights from the same spot.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_荆棘射手ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_荆棘射手ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_荆棘射手ai>& b);

  // "ATTACK1" to "ATTACK3" each fire one thorn; it has no "ATTACK".
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // A thorn: damage by the modifier, 4 hits, camp only, speed 15, 1 s of flight, and the
  // reload restarted from exactly 0 at each thorn.
  射击参数 射击_参数() const override;
};
