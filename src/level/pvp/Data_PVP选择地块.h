// Two-player cell cursor: steps over its camp's cells by keys (W/A/S/D for camp 1, arrows for
// camp 2) and plants the card under the camp's card cursor with the planting key (Space / Return).
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

class Data_PVP选择地块 : public hr::Component {
  HR_COMPONENT(Data_PVP选择地块, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Data_PVP选择地块>& b) {
    HR_FIELD(b, 地块);
    HR_FIELD(b, 阵营);
    HR_FIELD(b, 探测距离);
  }

  hr::ObjectHandle 地块;  // the cell under the cursor; the scene sets a starting cell of the camp
  int 阵营 = 1;
  float 探测距离 = 1.6f;  // how far a key's probe point lies from the cursor: one cell of the lawn

  void update() override;

 private:
  void 移动(float dx, float dy);
  void 种植();
};
