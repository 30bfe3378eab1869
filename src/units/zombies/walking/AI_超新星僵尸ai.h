// The supernova zombie: whenever its cool-down is full it stops to cast, and the cast stuns for
// 5 s every enemy of the kind most common among the living enemies of all six rows.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_超新星僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_超新星僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_超新星僵尸ai>& b);

  AI_超新星僵尸ai();

  std::vector<std::string> 音效_施法;  // each cast

  // The template's test; it never bites the flag of the other side's tech.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // "SPELL" casts, "SPELL_END" ends the cast; the rest as the template.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // With the cool-down full and the head on: "spell", whatever the state; then the refill.
  void 行动_入口(std::string_view 状态) override;
  float 动画_时间缩放(std::string_view 状态) const override;

 private:
  void 施法();
};
