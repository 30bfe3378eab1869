// The pharaoh: a sarcophagus that lands and never moves. When an ally of a living kind stands
// ahead of it in its row and its cool-down is full, it opens and at "ATTACK" gives "法老王BUFF"
// for 8 s to at most three such allies: faster, and held at 1 hit point while it lasts. Its lid
// shows its wear by hit-point band.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_法老王僵尸ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_法老王僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_法老王僵尸ai>& b);

  AI_法老王僵尸ai();

  hr::ObjectHandle 物体_BUFF;  // the pharaoh marker
  hr::ObjectHandle 掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_碎片5, 掉落物_碎片6;
  std::vector<std::string> 音效_受伤;  // a weapon hit lands
  std::vector<std::string> 音效_落地;  // the landing
  std::vector<std::string> 音效_死亡;  // the fall

  // The ally test: alive, buff nearly run out (2 s or less), not a pharaoh, its own side, a
  // living kind, detectable, ahead with its thickness as slack, in reach, same row.
  bool 判断_目标判断(const Data_单位主属性& 单位) override;
  // With a target and the cool-down full: "attack".
  void 状态改变_攻击() override;
  // The cool-down, target upkeep and the opening; it never moves nor bites.
  void 行动_状态机() override;
  // "ATTACK" buffs, "ATTACK_END", "REDY", "REDY_END", "DEATH_SOUND", "DEATH".
  void 响应_事件响应(std::string_view 事件) override;
  // The damage message, beside the unit record: the thud of a weapon hit.
  void 事件响应_伤害(const hr::Value& 消息);

 protected:
  std::string_view 创建_初始状态() const override { return "redy"; }
  // Lid looks by band; at 0 hit points "death" and, once, its six pieces.
  void 行动_肢体阶段() override;
  // Its allies are of its own camp.
  int 判断_扫描略过阵营() const override { return Mannger_游戏管理器::不略过阵营; }
  float 动画_时间缩放(std::string_view 状态) const override;

 private:
  void 加持();
};
