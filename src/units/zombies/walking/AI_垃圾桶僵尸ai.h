// The trash-can zombie: carries a metal can before it as its armour. While the can stands it
// walks fast behind it and only holds it up against a plant, doing no harm. The can dents twice
// and breaks at a quarter of its points; the lid is left as armour, and the zombie, now of
// ordinary size, walks and bites as an armoured zombie until the lid dents twice more and falls.
#pragma once

#include "units/zombies/walking/AI_防具僵尸ai.h"

class AI_垃圾桶僵尸ai final : public AI_防具僵尸ai {
  HR_COMPONENT(AI_垃圾桶僵尸ai, AI_防具僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_垃圾桶僵尸ai>& b);

  hr::ObjectHandle 掉落物_盖子;           // the lid
  hr::ObjectHandle 掉落物_碎片1;          // can fragments
  hr::ObjectHandle 掉落物_碎片2;
  hr::ObjectHandle 掉落物_碎片3;
  hr::ObjectHandle 掉落物_碎片4;
  hr::ObjectHandle 掉落物_碎片5;
  std::vector<std::string> 音效_铁桶;     // metal hits
  float 受伤 = 0;                          // seconds of game time the fresh zombie holds still

  // With the can up: "attack_t", else "attack".
  void 状态改变_攻击() override;
  // With the can up: "walk_t", else "walk".
  void 状态改变_移动() override;
  // "WALK0" stops the stride; the rest as the template.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // The hold countdown, the can's three stages and its break, then the lid's three.
  void 行动_防具阶段() override;
  const std::vector<std::string>& 防具_音效() const override { return 音效_铁桶; }
  bool 判断_可发起攻击(std::string_view 状态) const override;
  void 行动_步幅复位(std::string_view 状态) override;
  void 行动_额外状态(std::string_view 状态, float dt) override;
  float 动画_时间缩放(std::string_view 状态) const override;

 private:
  bool 判断_桶举起() const;
  void 行动_桶碎();
};
