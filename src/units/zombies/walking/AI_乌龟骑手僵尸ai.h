// The turtle rider: rides a turtle that is its armour, and dies with it. It does not bite: each
// "ATTACK" strikes every enemy ahead in its row within 1.25 × its reach with a piercing blow that
// also goes through front-only armour. Its hat goes first, then its head; the turtle stays.
#pragma once

#include "units/zombies/walking/AI_防具僵尸ai.h"

class AI_乌龟骑手僵尸ai final : public AI_防具僵尸ai {
  HR_COMPONENT(AI_乌龟骑手僵尸ai, AI_防具僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_乌龟骑手僵尸ai>& b);

  AI_乌龟骑手僵尸ai();

  hr::ObjectHandle 掉落物_帽子;  // hat debris, at the first hit-point stage

  // Who a strike reaches: alive, an enemy, detectable, a reachable class, ahead with its
  // thickness as slack, within 1.25 × reach, same row.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位) const;
  // "ATTACK" strikes, "ATTACK_END" ends the swing, "DEATH_QS" ends the rider with its turtle.
  void 响应_事件响应(std::string_view 事件) override;
  // A living target restarts the swing from its beginning.
  void 状态改变_攻击() override;

 protected:
  // The turtle gone: the unit dies with it ("death_wg"); no sound, no debris.
  void 行动_防具脱落() override;
  // The head goes alone: the turtle stays.
  void 事件_断头() override {}
  // Hat and head fall behind the rider.
  void 掉落_胳膊() override;
  void 掉落_头部() override;
  std::string_view 状态_死亡() const override;
  // No bite: the swing runs until "ATTACK_END"; dying states do nothing.
  void 行动_啃咬(float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;

 private:
  void 攻击();
};
