// The magic shining root.
#include "units/plants/ranged/AI_魔法闪耀根ai.h"

// Takes the magic lemon's shot and replaces its speed and height.
void AI_魔法闪耀根ai::reflect(hr::TypeBuilder<AI_魔法闪耀根ai>&) {}

AI_豌豆射手ai::射击参数 AI_魔法闪耀根ai::射击_参数() const {
  射击参数 p = AI_魔法柠檬ai::射击_参数();
  p.速度 = 18;
  p.高度 = 1.4f;
  return p;
}
