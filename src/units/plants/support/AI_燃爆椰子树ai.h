// The blast coconut tree: a passive plant that stores up to three coconuts from the blast
// cards planted on it and fires one blast per new card while it holds any.
#pragma once

#include "units/plants/ranged/AI_豌豆射手ai.h"

class AI_燃爆椰子树ai : public AI_豌豆射手ai {
  HR_COMPONENT(AI_燃爆椰子树ai, AI_豌豆射手ai)
 public:
  static void reflect(hr::TypeBuilder<AI_燃爆椰子树ai>& b) {
    HR_FIELD(b, 椰子);
    HR_METHOD(b, 椰子爆炸);
  }

  int 椰子 = 0;  // coconuts held, 0..3

  // One coconut goes off at once: the camera jolts and the enemies around the tree, in its row
  // and the rows beside it, take the tree's blast damage (攻击_伤害值 × 属性修正_伤害值, within
  // 攻击_范围 × 属性修正_尺寸 across, less their thickness; nothing underground or undetectable).
  void 椰子爆炸();
  // A blast card stacked on this tree: one held coconut goes off, then the new one is stored
  // while the tree holds at most two.
  static void 种植叠加(hr::GameObject& 单位);

 protected:
  // Passive: no scan, no attack; only the facing follows.
  void 创建_启动扫描() override {}
  void 行动_状态机() override;
};
