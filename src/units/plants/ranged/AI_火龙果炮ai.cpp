// The dragon-fruit cannon.
#include "units/plants/ranged/AI_火龙果炮ai.h"

// Starts from the bamboo cannon's shot, modifier included, and sets the row flag again.
void AI_火龙果炮ai::reflect(hr::TypeBuilder<AI_火龙果炮ai>&) {}

AI_豌豆射手ai::射击参数 AI_火龙果炮ai::射击_参数() const {
  射击参数 p = AI_竹笋炮ai::射击_参数();
  p.写入行 = true;
  p.速度 = 20;
  p.高度 = 0.8f;
  return p;
}
