// The scorpion weed: stings every enemy close ahead of it in its row with a toxin when its target
// is within 4 ("attack_jz"), and otherwise fires a three-hit shot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_毒蝎草ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_毒蝎草ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_毒蝎草ai>& b);

  hr::ObjectHandle 物体_BUFF;           // the toxin marker put on a unit first poisoned
  std::vector<std::string> 音效_近战;  // one plays per sting

  // Above its threshold, an enemy, detectable, reachable, ahead, in reach, same row, the nearest.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  void 行动_目标集判断() override;  // every 0.1 s whatever the cool-down, the nearest wins
  void 状态改变_攻击() override;     // "attack_jz" below 4, else "attack"
  void 响应_事件响应(std::string_view 事件) override;  // "ATTACK_JZ"
  // A unit the sting reaches: above its threshold, an enemy, detectable, reachable, ahead, within
  // 4 × the size (less its thickness), same row.
  bool 判断_目标判断_蜇刺(const Data_单位主属性& 单位) const;

 protected:
  bool 判断_攻击状态(std::string_view 状态) const override { return 状态 == "attack" || 状态 == "attack_jz"; }
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  射击参数 射击_参数() const override;

 private:
  void 蜇刺();
};
