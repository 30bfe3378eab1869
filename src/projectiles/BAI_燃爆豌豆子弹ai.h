// The burst pea: a blast hit that thaws first; it catches fire at igniting allies like the pea.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_燃爆豌豆子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_燃爆豌豆子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_燃爆豌豆子弹ai>& b);

  BAI_燃爆豌豆子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::爆炸;
    结束_时间缩放 = 1;
  }

 protected:
  // Thaws the unit before the hit lands.
  void 行动_命中前(Data_单位主属性& 单位) override;
};
