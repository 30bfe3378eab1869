// What the cosmic apple and the cosmic hazelnut cannon share over the plant template: the
// energy lamps refreshed before the hit-point test, and shots flying at their template's own
// height plus the launcher's. Not a kind of its own.
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_宇宙射手ai : public AI_豌豆射手ai {
  HR_COMPONENT(AI_宇宙射手ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_宇宙射手ai>&) {}

 protected:
  // The lamps show the energy every frame, then the template's hit-point test.
  void 行动_生命值检测() override;
  virtual void 显示_能量(int) {}  // each kind lights its own slots
  // 参数.高度 is added to the height the projectile template was authored with.
  void 射击_填写(hr::GameObject& 子弹, Data_子弹主属性& 数据块, const 射击参数& 参数) override;
};
