// The durian pitcher: the watermelon pitcher's behaviour unchanged; its template lobs durians.
#pragma once

#include "units/plants/ranged/AI_西瓜投手ai.h"

class AI_榴莲投手ai final : public AI_西瓜投手ai {
  HR_COMPONENT(AI_榴莲投手ai, AI_西瓜投手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_榴莲投手ai>& b);
};
