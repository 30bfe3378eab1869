// The bamboo shell: a blast hit that thaws and also strikes armour with half its damage.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_竹笋炮子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_竹笋炮子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_竹笋炮子弹ai>& b);

  BAI_竹笋炮子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::爆炸;
    检测_火焰附着 = false;
  }

 protected:
  // Thaws the unit, then an armour hit of half the damage, whatever armour it wears.
  void 行动_命中前(Data_单位主属性& 单位) override;
};
