// The scorpion spike: stopped by units that block piercing, it poisons living ones.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_毒蝎草子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_毒蝎草子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_毒蝎草子弹ai>& b);

  BAI_毒蝎草子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::刺穿;
    检测_火焰附着 = false;
  }
  hr::ObjectHandle 物体_BUFF;  // the poison marker that rides on the unit

 protected:
  void 行动_命中后(Data_单位主属性& 单位) override;
  // Spent: gone at once.
  void 行动_飞行结束() override { 立即销毁(); }
};
