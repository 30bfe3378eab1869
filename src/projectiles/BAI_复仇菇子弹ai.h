// The revenge mushroom shot: a plain blast hit.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_复仇菇子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_复仇菇子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_复仇菇子弹ai>& b);

  BAI_复仇菇子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::爆炸;
    结束_时间缩放 = 1;
    检测_火焰附着 = false;
  }
};
