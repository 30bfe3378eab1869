// The thorn king thistle: two fans of three thorns, "ATTACK1" from one unit behind it and
// "ATTACK2" from one unit ahead; the side thorns drift 0.3 sideways per unit forward.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_荆棘刺王蓟ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_荆棘刺王蓟ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_荆棘刺王蓟ai>& b);

  // "ATTACK1" and "ATTACK2" each fire one fan; it has no "ATTACK".
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // A thorn: damage by the modifier, 3 hits, camp only, speed 15, reload from exactly 0.
  射击参数 射击_参数() const override;

 private:
  // One clip and one cool-down write for the fan, then the straight thorn and the two sides.
  void 扇形(float 出生偏移, float 高度, float 生命周期);
};
