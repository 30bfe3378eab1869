// The guard mushroom: turns to face its target, ahead or close behind, and strikes it in melee
// within 3.5 ("attack_jz", twice the damage) or puffs a short-lived spore from farther off. It
// never sleeps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_侍卫菇ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_侍卫菇ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_侍卫菇ai>& b);

  std::vector<std::string> 音效_近战攻击;  // one plays per melee strike

  // Alive, an enemy, detectable, reachable; behind it only within 3.5; within 攻击_range (size
  // not counted); same row; the nearest.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  void 行动_目标集判断() override;  // the whole row, the nearest wins
  void 状态改变_攻击() override;     // "attack_jz" within 3.5, else "attack"
  void 响应_事件响应(std::string_view 事件) override;  // "ATTACK_JZ"

 protected:
  void 行动_朝向() override {}  // it faces its target in the animation step instead
  void 行动_动画更新() override;
  bool 判断_攻击状态(std::string_view 状态) const override { return 状态 == "attack" || 状态 == "attack_jz"; }
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  射击参数 射击_参数() const override;
};
