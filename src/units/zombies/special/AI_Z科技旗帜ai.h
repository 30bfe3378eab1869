// The two-player flag: a passive unit of either camp that neither moves nor attacks. It wears
// three looks by its hit points and, when it falls, breaks into four shards and scores a point
// against its own camp.
#pragma once

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_Z科技旗帜ai final : public AI_普通僵尸ai {
  HR_COMPONENT(AI_Z科技旗帜ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_Z科技旗帜ai>& b);

  hr::ObjectHandle 掉落物_碎片1;  // shard templates
  hr::ObjectHandle 掉落物_碎片2;
  hr::ObjectHandle 掉落物_碎片3;
  hr::ObjectHandle 掉落物_碎片4;
  std::vector<std::string> 音效_受伤;  // hit by a blow or a shot
  std::vector<std::string> 音效_死亡;  // falls

  // Looks by hit-point band (slot "身体"), and at 0 the shards, the score and the end.
  void 行动_生命值检测() override;
  // A passive unit has no states to change.
  void 行动_状态机() override {}
  // No frame event of its armature means anything to it.
  void 响应_事件响应(std::string_view) override {}
  // The hit clip for blows and shots.
  void 事件响应_伤害(const hr::Value& 消息);

 protected:
  // It looks for no target.
  void 创建_启动扫描() override {}

 private:
  bool m_已计分 = false;  // a flag counts once, however long its object takes to go
};
