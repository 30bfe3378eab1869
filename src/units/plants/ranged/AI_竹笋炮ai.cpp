// The bamboo-shoot cannon.
#include "units/plants/ranged/AI_竹笋炮ai.h"

// Reshapes the pea's shot in 射击_参数, leaving scan, states and events to the shooter.
void AI_竹笋炮ai::reflect(hr::TypeBuilder<AI_竹笋炮ai>&) {}

AI_豌豆射手ai::射击参数 AI_竹笋炮ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.写入行 = false;
  p.冷却幅度 = 0.25f;
  p.速度 = 15;
  p.高度 = 0.9f;
  return p;
}
