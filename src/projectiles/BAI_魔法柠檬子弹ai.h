// The magic lemon shot: a magic hit that marks every unit not immune to ill effects.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_魔法柠檬子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_魔法柠檬子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_魔法柠檬子弹ai>& b);

  BAI_魔法柠檬子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::元素;
    命中_属性类型 = 伤害_属性类型::魔法;
    结束_时间缩放 = 0;  // keeps the armature's own
    检测_火焰附着 = false;
  }
  hr::ObjectHandle 物体_BUFF;  // the mark that rides on the unit

 protected:
  void 行动_命中后(Data_单位主属性& 单位) override;
};
