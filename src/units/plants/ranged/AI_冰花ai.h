// The ice flower: a pea-like shooter that, once per second of engine time, chills every enemy
// around it in its row and the two beside it.
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_冰花ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_冰花ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_冰花ai>& b);

  float 冰冻间隔 = 0;  // engine time after which the next chill pulse may come

  void on_create() override;
  // The chill pulse first, whatever the cool-down; then the template's targeting.
  void 行动_目标集判断() override;
  // A unit the pulse chills: alive, of the other camp, not itself, not immune to chill or to
  // negative effects, solid and detectable, within 4 × its size across, at most a row away.
  bool 判断_目标判断_冰冻(const Data_单位主属性& 单位) const;
};
