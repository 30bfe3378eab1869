// The noisy pomegranate seed: a sound hit that leaves its din on units the chill gate lets through.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_嘈杂石榴子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_嘈杂石榴子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_嘈杂石榴子弹ai>& b);

  BAI_嘈杂石榴子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::元素;
    命中_属性类型 = 伤害_属性类型::音波;
    检测_火焰附着 = false;
  }

 protected:
  void 行动_命中后(Data_单位主属性& 单位) override;
};
