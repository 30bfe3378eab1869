// The machine-gun pea: no cool-down at all; it fires as fast as its attack animation runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_机枪豌豆ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_机枪豌豆ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_机枪豌豆ai>& b);

  std::vector<std::string> 音效_过热;  // kept for templates; nothing plays it

  // With a living target, attacks whenever it is not attacking already.
  void 状态改变_攻击() override;

 protected:
  // No refill: the cool-down is never read.
  bool 判断_可回复() const override { return false; }
  // Scans at every call while it stands in a row.
  bool 判断_可扫描() const override;
  // The attack runs at a steady 1.5 × the attack speed: its length is the rate of fire.
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  // The pea's shot with the damage modifier applied.
  射击参数 射击_参数() const override;
};
