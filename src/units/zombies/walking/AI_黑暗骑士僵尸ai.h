// The dark knight: walks like the template zombie but strikes with its sword once per "ATTACK";
// about once a second of game time it guards every unit of its side within reach in its row and
// the rows beside it, itself included ("黑暗骑士守护" for 2 s halves their physical damage), and
// shows its wear on its helmet by hit-point band.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_黑暗骑士僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_黑暗骑士僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_黑暗骑士僵尸ai>& b);

  AI_黑暗骑士僵尸ai();

  hr::ObjectHandle 掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_身体;  // head-loss debris
  hr::ObjectHandle 物体_BUFF;  // the guard marker
  float 间隔 = 1;              // game seconds to the next guard pulse

  // Who the guard reaches: alive, its own side, detectable, physical, within 2.25 × reach
  // (scaled), its row or one beside it.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位) const;
  // "ATTACK" strikes, "ATTACK_END" ends the swing, "WALK2" halts the stride; no fall sound.
  void 响应_事件响应(std::string_view 事件) override;
  // The row scan, then the guard pulse when it is due, headless or dying too.
  void 行动_目标集判断() override;
  // A living target restarts the swing from its beginning.
  void 状态改变_攻击() override;
  // The pulse countdown, then the template's step.
  void 行动_状态机() override;

 protected:
  // Helmet looks by band (a healed headless knight gets its helmet back), the head loss with its
  // six pieces, bleeding 60 a second, death.
  void 行动_肢体阶段() override;
  // No bite: the swing runs until "ATTACK_END".
  void 行动_啃咬(float dt) override;

 private:
  void 守护();
};
