// Two-player card cursor: walks its camp's card bar by keys (Q/E for camp 1, brackets for camp 2).
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

class Data_PVP卡槽选择框 : public hr::Component {
  HR_COMPONENT(Data_PVP卡槽选择框, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_PVP卡槽选择框>& b) {
    HR_FIELD(b, 阵营);
    HR_FIELD(b, 卡槽框);
    HR_FIELD(b, 位置);
  }

  int 阵营 = 1;
  hr::ObjectHandle 卡槽框;  // the card bar whose cards it walks
  int 位置 = 0;             // index of the card under the cursor

  // The card under the cursor (its object), or null when the bar has none there.
  hr::GameObject* 当前卡牌() const;

  void update() override;

 private:
  void 清除选择();
};
