// The haunted zombie's ghost: drifts steadily along its row, never eats, and at each "ATTACK" of
// its drifting animation haunts every enemy within reach in its row, ahead or behind, for 1 s
// ("闹鬼幽灵" halves their speed), and then itself while it haunts someone.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_闹鬼幽灵ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_闹鬼幽灵ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_闹鬼幽灵ai>& b);

  AI_闹鬼幽灵ai();

  // Who the pulse haunts: alive, an enemy, detectable, a reachable class, in reach, same row.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // "ATTACK": the haunting pulse; "DEATH": gone; nothing else.
  void 响应_事件响应(std::string_view 事件) override;
  // The ghost chooses no target and so never scans.
  void 行动_目标集判断() override {}
  // At 0 hit points: "yl_death".
  void 行动_生命值检测() override;
  // Keeps a target only while it passes the test; drifts in "yl_stand".
  void 行动_状态机() override;

 protected:
  // Only advances the scan timing, as every unit's creation does.
  void 创建_启动扫描() override;
  std::string_view 创建_初始状态() const override { return "yl_stand"; }
  float 动画_时间缩放(std::string_view 状态) const override;
};
