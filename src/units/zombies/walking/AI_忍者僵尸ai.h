// The ninja: jumps over obstacle plants ("jump"), strikes other plants with single blows, and the
// first time it is hit with no target it throws its one smoke bomb: invisible, it runs ("run") at
// four times the walking speed until it next attacks. A plant that cannot be passed over stops the
// jump in front of it, and the ninja attacks that plant instead.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_忍者僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_忍者僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_忍者僵尸ai>& b);

  AI_忍者僵尸ai();

  hr::ObjectHandle 物体_特效;             // the smoke puff
  std::vector<std::string> 音效_跳跃;
  std::vector<std::string> 音效_烟雾;
  bool 烟雾弹 = true;                     // the bomb has not been thrown yet
  float 跳跃速率 = 0;                     // forward factor of the jump, from its frame events
  bool 无法跳跃 = false;                  // a plant that cannot be passed over stopped the jump

  // The smoke bomb, on a hit while it has no target.
  void 事件响应_伤害(const hr::Value& 消息);
  void 状态改变_攻击() override;
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // In front with no thickness slack.
  float 判断_前方余量(const Data_单位主属性& 单位) const override;
  bool 判断_可发起攻击(std::string_view 状态) const override;
  void 行动_步幅复位(std::string_view 状态) override;
  void 行动_状态分支(float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;
  // One blow per "ATTACK", not a continuous bite.
  void 事件_攻击() override;

 private:
  // Moves along x by the walking speed times `系数` (and the modifiers and frame time).
  void 前进(float 系数, float dt);
  // Whether the ninja must stand: it may not move, or may not attack with a target held.
  bool 判断_须站立() const;
  void 行动_跳跃(float dt);
  // Sets the ninja in front of a plant that cannot be passed over; true if it did.
  bool 行动_阻挡(const Data_单位主属性& 目标);
};
