// The war-map zombie: reads a war map as the newspaper zombie reads its paper. Once the map is
// gone it rages and turns gunner: it keeps targets five ranges away, walks on until one is within
// two ranges, then stands and fires shots timed by its animation. The gun falls with its arm.
#pragma once

#include "units/zombies/walking/AI_读报僵尸ai.h"

class AI_军图僵尸ai final : public AI_读报僵尸ai {
  HR_COMPONENT(AI_军图僵尸ai, AI_读报僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_军图僵尸ai>& b);

  AI_军图僵尸ai();

  hr::ObjectHandle 掉落物_枪;            // gun debris, after the arm
  std::vector<std::string> 音效_机枪;    // gunfire

  // The target test with the gunner's reach: five ranges, scaled by size. In force once the map
  // is gone, for the held target and for every row entry alike.
  bool 判断_目标判断_远程(const Data_单位主属性& 单位);
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // With the map: "attack". Without it: "attack_fn" only within two unscaled ranges.
  void 状态改变_攻击() override;
  // Walks while no target is held or the held one is beyond two unscaled ranges.
  void 状态改变_移动() override;
  // "ATTACK_SOUND" fires the gun's clip, "ATTACK_Q" lands one shot; the rest as the newspaper.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  void 行动_断臂() override;
  // "attack_fn" fires through frame events and never bites.
  void 行动_啃咬(float dt) override;
  float 判断_射程系数() const override { return m_远程 ? 5.f : 1.f; }

 private:
  bool 判断_开火距离(const Data_单位主属性& 目标) const;
  bool m_远程 = false;  // set while the long-range test runs
};
