// The revenge mushroom: no scan and no cool-down; it fires only when a mushroom of its row is
// destroyed (the unit record's destruction step calls 复仇菇攻击).
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"
#include "units/plants/ranged/蘑菇睡眠.h"

class AI_复仇菇ai final : public 蘑菇睡眠<AI_豌豆射手ai> {
  HR_COMPONENT(AI_复仇菇ai, 蘑菇睡眠<AI_豌豆射手ai>)
 public:
  static void reflect(hr::TypeBuilder<AI_复仇菇ai>& b);

  // Restarts the attack from its first frame, even while it runs.
  void 复仇菇攻击();

 protected:
  void 创建_启动扫描() override { 创建_推进扫描时间(); }
  // Only the facing copy: no target, no cool-down, no attack of its own, no cut.
  void 行动_状态机() override;
  射击参数 射击_参数() const override;
};
