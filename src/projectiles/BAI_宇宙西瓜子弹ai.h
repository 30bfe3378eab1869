// The cosmic melon: lobbed with no target and no trigger; where it lands its landing animation's
// "ATTACK" blasts its own row with energy, stunning the living enemies that are not bosses.
#pragma once

#include "projectiles/BAI_西瓜投手子弹ai.h"

class BAI_宇宙西瓜子弹ai final : public BAI_西瓜投手子弹ai {
  HR_COMPONENT(BAI_宇宙西瓜子弹ai, BAI_西瓜投手子弹ai)

 public:
  static void reflect(hr::TypeBuilder<BAI_宇宙西瓜子弹ai>& b);

  BAI_宇宙西瓜子弹ai() {
    命中_属性类型 = 伤害_属性类型::能量;
    溅射距离 = 2.2f;
  }

  // The blast test: other camp, detectable, 地面, 低矮 or 伏地, within 2.2 across (less the
  // unit's thickness), in the shell's row. No hit-point test: a dying unit still present is hit.
  bool 判断_目标判断(const Data_单位主属性& 单位) const override;
  // "ATTACK": the blast; "DEATH": gone.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // Height and gravity, the landing at height 0, the move; no target, no low re-test, no spin.
  void 行动_飞行(float 步长) override;
  void 响应_接触(Data_单位主属性& 单位) override { (void)单位; }
  // The landing animation only: the blast waits for its "ATTACK".
  void 行动_撞击() override;

 private:
  void 行动_爆炸();
};
