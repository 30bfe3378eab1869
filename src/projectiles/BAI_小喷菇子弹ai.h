// The puff shot: a poison hit that also reaches low units.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_小喷菇子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_小喷菇子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_小喷菇子弹ai>& b);

  BAI_小喷菇子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::元素;
    命中_属性类型 = 伤害_属性类型::毒液;
    结束_时间缩放 = 0;  // keeps the armature's own
    检测_火焰附着 = false;
  }

 protected:
  // Low units too: the puff flies along the ground.
  bool 判断_可命中类型(单位_碰撞类型 类型) const override;
};
