// The little frog.
#include "units/plants/ranged/AI_小蛙ai.h"

// Changes the pea's shot in 射击_参数 and inherits the rest.
void AI_小蛙ai::reflect(hr::TypeBuilder<AI_小蛙ai>&) {}

AI_豌豆射手ai::射击参数 AI_小蛙ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.命中数 = 5;
  p.速度 = 18;
  p.高度 = 1.3f;
  return p;
}
