// The mangosteen flower: no projectile; at "ATTACK" it hits its target at once, harder the closer
// it stands, and splashes up to two enemies right by it. It raises itself ("qd") when a target
// comes into reach, stays raised ("stand_mz") while it has one and lowers itself ("sq") after.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_山竹花ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_山竹花ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_山竹花ai>& b);

  // Above its threshold, an enemy, detectable, reachable, ahead, in reach, same row, nearest.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // Every 0.1 s whatever the cool-down: the nearest of its row.
  void 行动_目标集判断() override;
  void 状态改变_攻击() override;
  void 响应_事件响应(std::string_view 事件) override;  // "QD", "SQ", "ATTACK_END"
  // The distance factor: 5 within a quarter of 攻击_范围 across (less thickness), 2.5 within a
  // half, 1 within the range, 0.5 beyond.
  float 判断_距离系数(const Data_单位主属性& 单位) const;

 protected:
  bool 判断_可发起攻击(std::string_view 状态) const override { return 状态 == "stand" || 状态 == "stand_mz"; }
  void 行动_状态分支() override;
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  void 事件_攻击() override;

 private:
  void 命中(Data_单位主属性& 单位, float 伤害);
};
