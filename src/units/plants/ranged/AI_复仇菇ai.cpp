// The revenge mushroom.
#include "units/plants/ranged/AI_复仇菇ai.h"

// The state step starts no attack; 复仇菇攻击, reflected by name, starts each one, and the shot leaves
// the cool-down unwritten.
void AI_复仇菇ai::reflect(hr::TypeBuilder<AI_复仇菇ai>& b) { HR_METHOD(b, 复仇菇攻击); }

void AI_复仇菇ai::复仇菇攻击() {
  if (数据()) 状态_重新开始("attack");
}

void AI_复仇菇ai::行动_状态机() {
  Data_单位主属性& d = *数据();
  睡眠_整理();
  d.判断_当前方向 = d.判断_前进方向;
}

AI_豌豆射手ai::射击参数 AI_复仇菇ai::射击_参数() const {
  射击参数 p = Super::射击_参数();
  p.写入冷却 = false;
  p.伤害 *= 数据()->属性修正_伤害值;
  p.出生偏移 = 0.25f;
  p.写入行 = false;
  p.速度 = 16;
  return p;
}
