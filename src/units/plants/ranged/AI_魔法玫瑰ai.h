// The magic rose: the magic lemon's shot at height 0.9, and one shot in four a big one of
// triple damage at speed 15 from 物体_大子弹.
#pragma once

#include "units/plants/ranged/AI_魔法柠檬ai.h"

class AI_魔法玫瑰ai final : public AI_魔法柠檬ai {
  HR_COMPONENT(AI_魔法玫瑰ai, AI_魔法柠檬ai)
 public:
  static void reflect(hr::TypeBuilder<AI_魔法玫瑰ai>& b);

  hr::ObjectHandle 物体_大子弹;

 protected:
  射击参数 射击_参数() const override;  // height 0.9
  void 事件_攻击() override;           // draws the big shot one time in four
};
