// The magic lemon.
#include "units/plants/ranged/AI_魔法柠檬ai.h"

// Adapts the pea shooter's shot: damage scaled, row not written, height 0.5.
void AI_魔法柠檬ai::reflect(hr::TypeBuilder<AI_魔法柠檬ai>&) {}

AI_豌豆射手ai::射击参数 AI_魔法柠檬ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.写入行 = false;
  p.高度 = 0.5f;
  return p;
}
