// The dancer: summoned by a disco zombie, it rises ("redy"), then walks and bites like the plain
// zombie, held so that it never gets ahead of its place beside its master.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_舞者僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_舞者僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_舞者僵尸ai>& b);

  AI_舞者僵尸ai();

  // The disco zombie that summoned it: a weak reference, empty once that zombie is destroyed;
  // cleared when the master loses its head or changes camp.
  hr::Ref<Data_单位主属性> 主人;
  hr::Vec2 位置偏差;  // master minus dancer at the summoning; only x is used

  // "REDY": risen, it stands.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  std::string_view 创建_初始状态() const override;
  void 创建_初始化() override;
  // Walks, then keeps its place in the formation.
  void 行动_移动(float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;
  float 动画_随机系数(std::string_view 状态) override;

 private:
  void 行动_队形();
};
