// The shining root shot: flies on through every unit it beats; the first survivor spends it.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_魔法闪耀根子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_魔法闪耀根子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_魔法闪耀根子弹ai>& b);

  BAI_魔法闪耀根子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::元素;
    命中_属性类型 = 伤害_属性类型::魔法;
    结束_时间缩放 = 1;
    结束_随机旋转 = false;
    检测_火焰附着 = false;
  }

 protected:
  // The hit is not spent up front...
  void 行动_消耗命中(Data_单位主属性& 单位) override { (void)单位; }
  // ...but only by a unit still above its critical value after the hit.
  void 行动_命中后(Data_单位主属性& 单位) override;
};
