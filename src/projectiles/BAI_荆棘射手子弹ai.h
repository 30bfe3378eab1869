// The thorn spike: pierces with falling damage, strikes exposed armour, bounces off shields.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_荆棘射手子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_荆棘射手子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_荆棘射手子弹ai>& b);

  BAI_荆棘射手子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::刺穿;
    检测_火焰附着 = false;
  }
  bool 弹开 = false;  // bounced off a unit that blocks piercing

 protected:
  // Its own order: the hit is spent, a shield bounces it (still taking the hit), exposed
  // armour is struck and pierced, then the damage, which falls by a quarter for the next unit.
  void 行动_命中(Data_单位主属性& 单位) override;
  // Spent: gone at once, unless it bounced and its "zd_death" is playing.
  void 行动_飞行结束() override;
};
