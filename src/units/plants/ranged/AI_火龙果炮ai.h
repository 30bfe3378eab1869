// The dragon-fruit cannon: the bamboo cannon's charge with a still faster shell kept to its row.
#pragma once

#include "units/plants/ranged/AI_竹笋炮ai.h"

class AI_火龙果炮ai final : public AI_竹笋炮ai {
  HR_COMPONENT(AI_火龙果炮ai, AI_竹笋炮ai)
 public:
  static void reflect(hr::TypeBuilder<AI_火龙果炮ai>& b);

 protected:
  射击参数 射击_参数() const override;  // camp and row, speed 20, height 0.8
};
