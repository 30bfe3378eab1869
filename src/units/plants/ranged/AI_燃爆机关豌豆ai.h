// The burst machine pea: the burst pea with a faster, higher shot that jams one time in twenty.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_燃爆豌豆ai.h"

class AI_燃爆机关豌豆ai final : public AI_燃爆豌豆ai {
  HR_COMPONENT(AI_燃爆机关豌豆ai, AI_燃爆豌豆ai)
 public:
  static void reflect(hr::TypeBuilder<AI_燃爆机关豌豆ai>& b);

 protected:
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;  // "attack_cw" as "attack"
  void 响应_事件响应(std::string_view 事件) override;                 // "ATTACK_CW_END"
  // One draw in twenty jams: "attack_cw", the death clip, no pea, the cool-down untouched.
  void 事件_攻击() override;
  射击参数 射击_参数() const override;  // height 1.45
};
