// The iron-grille door zombie: carries a door in front of it as its armour. While the door holds,
// every state shows as its door-carrying twin (state + "_zl"); the door falls, the zombie stands
// and goes on in the plain states. Only a hit from the front clanks.
#pragma once

#include "units/zombies/walking/AI_防具僵尸ai.h"

class AI_铁栅门僵尸ai : public AI_防具僵尸ai {
  HR_COMPONENT(AI_铁栅门僵尸ai, AI_防具僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_铁栅门僵尸ai>& b);

  AI_铁栅门僵尸ai();

  hr::ObjectHandle 掉落物_铁门;            // the door debris
  std::vector<std::string> 音效_铁门;      // the door's hit clips

 protected:
  hr::ObjectHandle 防具_掉落物() const override { return 掉落物_铁门; }
  const std::vector<std::string>& 防具_音效() const override { return 音效_铁门; }
  // The door falls flat in front of the zombie, which stops to stand.
  void 行动_防具脱落() override;
  // The clank needs an attacker strictly in front.
  bool 判断_防具受击(const 伤害消息& 消息) const override;

  // Each "_zl" twin stands for its plain state in the state step; the states written stay plain.
  bool 判断_可发起攻击(std::string_view 状态) const override;
  bool 判断_可发起移动(std::string_view 状态) const override;
  void 行动_步幅复位(std::string_view 状态) override;
  bool 判断_行走状态(std::string_view 状态) const override;
  bool 判断_攻击状态(std::string_view 状态) const override;
  // While the door holds, "stand", "walk" and "attack" show (and are kept) as their twins.
  void 动画_改写状态(hr::Name& 状态) override;
  float 动画_时间缩放(std::string_view 状态) const override;
};
