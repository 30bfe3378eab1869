// The burst pea's fire form: the fire pea's splash as a blast, reaching 2 across.
#pragma once

#include "projectiles/BAI_火焰豌豆子弹ai.h"

class BAI_燃爆豌豆火焰子弹ai final : public BAI_火焰豌豆子弹ai {
  HR_COMPONENT(BAI_燃爆豌豆火焰子弹ai, BAI_火焰豌豆子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_燃爆豌豆火焰子弹ai>& b);

  BAI_燃爆豌豆火焰子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::爆炸;
    命中_属性类型 = 伤害_属性类型::火焰;
    溅射_攻击类型 = 伤害_攻击类型::爆炸;
    溅射距离 = 2;
  }
};
