// The fire pea, the form a pea takes at an igniting ally: its direct hit thaws the unit and then
// splashes fire along its row within 1.5, each unit splashed taking 0.75 of what the one before
// took. A unit that blocks piercing stops it cold: no thaw, no splash.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_火焰豌豆子弹ai : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_火焰豌豆子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_火焰豌豆子弹ai>& b);

  BAI_火焰豌豆子弹ai() {
    动画_飞行 = "hzd_stand";
    动画_结束 = "hzd_death";
    结束_时间缩放 = 1;
    检测_火焰附着 = false;  // already burning
  }

  float 溅射伤害 = 20;  // damage of the next unit splashed; falls by 0.75 each, never reset

  // The area: alive, enemy, detectable, 地面 or 低空, within 溅射距离 across, same row.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位) const;

 protected:
  void 行动_命中(Data_单位主属性& 单位) override;

  float 溅射距离 = 1.5f;
  伤害_攻击类型 溅射_攻击类型 = 伤害_攻击类型::元素;
};
