// The magic shining root: the magic lemon's shot, faster and high. Where it may grow is the
// planting rules' business.
#pragma once

#include "units/plants/ranged/AI_魔法柠檬ai.h"

class AI_魔法闪耀根ai final : public AI_魔法柠檬ai {
  HR_COMPONENT(AI_魔法闪耀根ai, AI_魔法柠檬ai)
 public:
  static void reflect(hr::TypeBuilder<AI_魔法闪耀根ai>& b);

 protected:
  射击参数 射击_参数() const override;  // speed 18, height 1.4
};
