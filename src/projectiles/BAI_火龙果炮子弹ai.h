// The dragon-fruit cannon's shell: a fiery blast on the unit it touches, then full fire damage to
// every enemy within 2.5 in its row, that unit included; front-only armour takes its own hits.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_火龙果炮子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_火龙果炮子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_火龙果炮子弹ai>& b);

  BAI_火龙果炮子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::爆炸;
    命中_属性类型 = 伤害_属性类型::火焰;
    结束_时间缩放 = 1;
    检测_火焰附着 = false;
  }

  // The area: alive, enemy, detectable, 地面 or 低空, within 2.5 across, same row.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位) const;

 protected:
  void 行动_命中(Data_单位主属性& 单位) override;
};
