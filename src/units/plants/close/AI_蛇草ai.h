// The snake grass: more snake-grass cards on it grow it up to three heads.
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_蛇草ai : public AI_豌豆射手ai {
  HR_COMPONENT(AI_蛇草ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_蛇草ai>& b) { HR_METHOD(b, 头改变); }

  // Shows as many heads as the unit's 状态_蛇草头 (1..3): armature slots "头1".."头3" show their
  // first picture or hide.
  void 头改变();
  // A snake-grass card stacked on this unit: the cell raised 状态_蛇草头, the plant shows it.
  static void 种植叠加(hr::GameObject& 单位);
};
