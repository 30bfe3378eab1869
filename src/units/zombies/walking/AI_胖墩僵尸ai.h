// The glutton: bites like the plain zombie, but swallows a small plant it has worn down near its
// critical value ("ts"), healing 600; the homebody radish makes it larger and fully healed instead.
#pragma once

#include "units/zombies/walking/AI_重型僵尸ai.h"

class AI_胖墩僵尸ai final : public AI_重型僵尸ai {
  HR_COMPONENT(AI_胖墩僵尸ai, AI_重型僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_胖墩僵尸ai>& b);

  AI_胖墩僵尸ai();

  hr::ObjectHandle 特效_治疗;             // shown over the glutton after a swallow
  std::vector<std::string> 音效_治疗;     // played after the swallow clip

  // "TS" swallows the target if it still qualifies; "TS_END" returns to "stand".
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // Swallows instead of biting once the target qualifies (判断_可吞噬).
  void 行动_啃咬(float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;
  // Small, worn down to at most 500 above its critical value, and not protected from instant kills.
  bool 判断_可吞噬(const Data_单位主属性& 目标) const;
  void 事件_吞噬();
};
