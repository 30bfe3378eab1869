// The slime mushroom: the big spray, leaving goo ("黏糊", 4 s) on every unit it hits.
#pragma once

#include "units/plants/ranged/AI_大喷菇ai.h"

class AI_黏液菇ai final : public AI_大喷菇ai {
  HR_COMPONENT(AI_黏液菇ai, AI_大喷菇ai)
 public:
  static void reflect(hr::TypeBuilder<AI_黏液菇ai>& b);

 protected:
  void 打击_附加(Data_单位主属性& 单位) override;
};
