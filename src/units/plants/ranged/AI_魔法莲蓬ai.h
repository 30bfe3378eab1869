// The magic lotus pod: winds up for two seconds, then fires bursts of forty shots, one per
// attack cycle, with a one-second reload between bursts. No shot touches the cool-down, so it
// only delays the first wind-up after planting.
#pragma once

#include <string_view>

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_魔法莲蓬ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_魔法莲蓬ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_魔法莲蓬ai>& b);

  float 填充时间 = 0;  // seconds of wind-up or reload left
  int 子弹 = 0;        // shots left in the burst

  // With a living target and a full cool-down: the two-second wind-up of a burst of 40.
  void 状态改变_攻击() override;

 protected:
  void 行动_状态分支() override;  // the attack cut and the wind-up count-down
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;
  void 事件_攻击() override;      // one shot; the 40th starts the reload
  void 事件_攻击结束() override;  // "stand" only without a target
  // Damage by the modifier, camp and row, speed 15, height 1.4, 0.75 s of flight, no cool-down.
  射击参数 射击_参数() const override;

 private:
  void 装填(float 秒);
};
