// The homebody radish: one sun when planted, then it only waits to be eaten, and powers up
// the zombie that finishes it.
#pragma once

#include "platform/value.h"
#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_宅宅萝卜ai final : public AI_豌豆射手ai {
  HR_COMPONENT(AI_宅宅萝卜ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_宅宅萝卜ai>& b);

  bool 被吃掉 = false;  // only the first finishing bite counts

  // State "stand", one frame, then its sun (not in the sandbox, not under the no-sun rule,
  // not when restored from the endless save). No scan and no frame events.
  void on_create() override;
  void 事件响应_伤害(const hr::Value& 消息);

 protected:
  void 行动_生命值检测() override;  // hurt face at the first scratch, destroyed at 0
  void 行动_状态机() override {}    // passive
  void 行动_动画更新() override;    // copies the facing itself
  bool 判断_动画速度(std::string_view 状态, float& 时间缩放) override;  // "stand" only
};
