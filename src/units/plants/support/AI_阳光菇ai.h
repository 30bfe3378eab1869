// The sun mushroom: asleep by day, small sun at first, growing twice to give more.
#pragma once

#include "units/plants/ranged/蘑菇成长.h"
#include "units/plants/support/AI_向日葵ai.h"

class AI_阳光菇ai final : public 蘑菇成长<AI_向日葵ai> {
  HR_COMPONENT(AI_阳光菇ai, 蘑菇成长<AI_向日葵ai>)
 public:
  static void reflect(hr::TypeBuilder<AI_阳光菇ai>& b);

 protected:
  void 生产_阳光() override;  // 15, 25, 50 by stage
};
