// The thorn stegosaurus: one thorn forward, but an enemy close behind it draws a tail sweep
// ("attack_jz", event "ATTACK_JZ") over everything behind within reach.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_荆棘剑龙ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_荆棘剑龙ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_荆棘剑龙ai>& b);

  std::vector<std::string> 音效_近战;  // the tail sweep

  // Rear target and preference: alive, an enemy, detectable, reachable class, strictly behind
  // beyond its thickness, within 4 sizes, same row; and no target yet, or the target, or
  // strictly nearer than it.
  bool 判断_目标判断_身后(const Data_单位主属性& 单位);
  // Sweep hit test: as the rear test without the preference, behind or level with its
  // thickness, within 4.4 sizes.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位);
  // "attack" for a target ahead, "attack_jz" for one behind.
  void 状态改变_攻击() override;
  // Rear enemies first (the nearest wins); the template's front pick only when none is behind.
  void 行动_目标集判断() override;
  void 响应_事件响应(std::string_view 事件) override;  // "ATTACK_JZ"

 protected:
  bool 判断_目标保留(const Data_单位主属性& 目标) override;  // ahead or behind
  bool 判断_攻击状态(std::string_view 状态) const override;   // "attack" and "attack_jz"
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  // The raw attack damage, camp and row, speed 12, a height in [1.5, 1.7].
  射击参数 射击_参数() const override;

 private:
  float 距离(const Data_单位主属性& 单位) const;  // centre distance less its thickness
  bool 身后基础(const Data_单位主属性& 单位, float 到达, bool 严格) const;
  void 尾扫();

  Mannger_游戏管理器::单位集 m_扫过;  // the sweep's snapshot of its row, reused
};
