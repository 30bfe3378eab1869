// The flame emperor's fire patch: a slow burning area whose collider opens for one physics step
// every 攻击间隔_上限 game seconds, burning every enemy on it (full damage within 2 of its centre,
// half beyond) and thawing it, until its lifetime ends.
#pragma once

#include "projectiles/BAI_豌豆射手子弹ai.h"

class BAI_焰皇花子弹ai final : public BAI_豌豆射手子弹ai {
  HR_COMPONENT(BAI_焰皇花子弹ai, BAI_豌豆射手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_焰皇花子弹ai>& b);

  BAI_焰皇花子弹ai() {
    命中_攻击类型 = 伤害_攻击类型::元素;
    命中_属性类型 = 伤害_属性类型::火焰;
    命中_弹药类型 = 伤害_弹药类型::范围伤害;
    检测_火焰附着 = false;
  }

  float 攻击间隔 = 0;         // game seconds since the last pulse
  float 攻击间隔_上限 = 0.5f;  // the pulse period
  bool 死亡 = false;          // the end animation has started
  // (命中, from the base, means here: a unit was hit in the last pulse.)

 protected:
  // Every class but 地底 and 无.
  bool 判断_可命中类型(单位_碰撞类型 类型) const override;
  // After the sweep: the pulse timer opens or closes the collider; the end at 0 hits left.
  void 行动_结束检测(float 步长) override;
  void 行动_命中(Data_单位主属性& 单位) override;

 private:
  void 碰撞箱(bool 开);
};
