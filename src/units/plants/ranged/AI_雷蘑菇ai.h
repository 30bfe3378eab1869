// The thunder mushroom: a sleeper that strikes the nearest enemy of its row and the two beside it,
// ahead or behind, flying ones included, with lightning and no projectile.
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"
#include "units/plants/ranged/蘑菇睡眠.h"

class AI_雷蘑菇ai final : public 蘑菇睡眠<AI_豌豆射手ai> {
  HR_COMPONENT(AI_雷蘑菇ai, 蘑菇睡眠<AI_豌豆射手ai>)
 public:
  static void reflect(hr::TypeBuilder<AI_雷蘑菇ai>& b);

  // Alive, an enemy, detectable, ground to flying, within reach across (less its thickness), at
  // most a row away, and no farther than the held target.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // Walks rows R, R+1, R-1 whole: the nearest enemy of the three ends as the target.
  void 行动_目标集判断() override;

 protected:
  bool 判断_碰撞类型可及(单位_碰撞类型 类型) const override;
  void 事件_攻击() override;  // the lightning on the target, if one is left
};
