// The cosmic apple: a plain shot without energy; with energy, "attack_spell", whose
// "ATTACK_SPELL" spends one for a five-fold, eight-hit shot and half an interval of reload.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_宇宙射手ai.h"

class AI_宇宙苹果ai final : public AI_宇宙射手ai {
  HR_COMPONENT(AI_宇宙苹果ai, AI_宇宙射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_宇宙苹果ai>& b);

  hr::ObjectHandle 物体_子弹2;  // the energy shot

  // With a target and a full cool-down: "attack" without energy, "attack_spell" with it.
  void 状态改变_攻击() override;
  void 响应_事件响应(std::string_view 事件) override;  // "ATTACK_SPELL", "ATTACK_SPELL_END"

 protected:
  void 显示_能量(int 能量) override;  // "指示灯1", "指示灯2", "指示灯"
  bool 判断_攻击状态(std::string_view 状态) const override;  // "attack" and "attack_spell"
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  // Damage by the modifier, camp and row, speed 15, 1.2 above the template's height.
  射击参数 射击_参数() const override;

 private:
  void 事件_能量攻击();
};
