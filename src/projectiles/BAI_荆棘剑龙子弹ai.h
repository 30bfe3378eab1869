// The thorn stegosaurus spike: marks living units that do not block piercing.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_荆棘剑龙子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_荆棘剑龙子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_荆棘剑龙子弹ai>& b);

  BAI_荆棘剑龙子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::刺穿;
    检测_火焰附着 = false;
  }
  hr::ObjectHandle 物体_BUFF;  // the mark that rides on the unit

 protected:
  void 行动_命中后(Data_单位主属性& 单位) override;
  void 行动_飞行结束() override { 立即销毁(); }
};
