// The sniper pea: no projectile. It picks one enemy ahead in any of the six rows (marked ones
// first, then non-obstacles, then the most hit points plus armour), turns to that row, keeps an
// aim mark on it and hits it directly at each "ATTACK", half as much again on plain armour.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_狙击豌豆ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_狙击豌豆ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_狙击豌豆ai>& b);

  hr::ObjectHandle 物体_瞄准标志;  // the aim marker put on the target (物体_子弹 is the hit effect)

  // Validity and preference in one: alive past its threshold, an enemy, ground to flying, ahead;
  // then marked, or no target yet, or the target itself; else non-obstacles over obstacles, then
  // at least the target's hit points plus armour.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // With a living target and a full cool-down: the attack state of the target's row relation.
  void 状态改变_攻击() override;
  // All six rows joined in order; every entry that passes becomes the target, the walk goes on.
  void 行动_目标集判断() override;

 protected:
  bool 判断_可发起攻击(std::string_view 状态) const override;  // "stand" and the aiming states
  void 行动_状态分支() override;                             // aiming, marking, the attack cut
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  void 事件_攻击() override;      // the hit-scan shot
  void 事件_攻击结束() override;  // "redy" with a target, else "stand"

 private:
  // "", "_s" or "_x": the target's row against its own (smaller row number: "_s").
  std::string_view 行关系(const Data_单位主属性& 目标) const;
  void 瞄准(Data_单位主属性& 目标);
};
