// The magician: a zombie in a top hat that only magic, or one hit as large as its full hit
// points, knocks off; while the hat is on its head never drops. Its "SPELL" stuns the enemies
// close around it in its row for 2 s and conjures one unit of its own side.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_魔术师僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_魔术师僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_魔术师僵尸ai>& b);

  AI_魔术师僵尸ai();

  hr::ObjectHandle 掉落物_帽子;                 // hat debris
  std::vector<hr::ObjectHandle> 物体_召唤;      // what "SPELL" may conjure, one at random
  std::vector<std::string> 音效_爆炸;           // the spell's bang
  bool 帽子 = true;                             // the hat is still shown
  bool 失去帽子 = false;                        // the hat has been knocked off, for good

  // The damage message, beside the unit record: decides only whether the hat falls.
  void 事件响应_伤害(const hr::Value& 消息);
  // Who the spell stuns: alive, an enemy, detectable, a reachable class, within 3 (scaled), same
  // row; ahead or behind.
  bool 判断_目标判断_范围(const Data_单位主属性& 单位) const;
  // "SPELL": the stun and the summons; the rest as the template.
  void 响应_事件响应(std::string_view 事件) override;

 protected:
  // The head falls only once the hat is off.
  bool 判断_断头() const override;
  void 事件_断头() override;
  // The hat falls (the step after the head), then the death.
  void 行动_死亡检测() override;
  std::string_view 状态_死亡() const override { return 失去帽子 ? "deathD" : "death"; }
  float 动画_时间缩放(std::string_view 状态) const override;

 private:
  void 施法();
};
