// What a kind costs on the card bar. It sits on the kind's own unit template, so its price and
// cooldowns are written once: the cards that place the kind and its almanac entry read them.
#pragma once

#include "platform/component.h"

class Data_卡牌属性 : public hr::Component {
  HR_COMPONENT(Data_卡牌属性, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_卡牌属性>& b) {
    HR_FIELD(b, 资源_价格);
    HR_FIELD(b, 冷却_上限值);
    HR_FIELD(b, 冷却_默认上限值);
  }

  int 资源_价格 = 0;
  float 冷却_上限值 = 0;      // the first charge, from the battle's start
  float 冷却_默认上限值 = 0;  // every later charge
};
