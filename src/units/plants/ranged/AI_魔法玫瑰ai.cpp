// The magic rose.
#include "units/plants/ranged/AI_魔法玫瑰ai.h"

#include "platform/engine.h"

void AI_魔法玫瑰ai::reflect(hr::TypeBuilder<AI_魔法玫瑰ai>& b) { HR_FIELD(b, 物体_大子弹); }

AI_豌豆射手ai::射击参数 AI_魔法玫瑰ai::射击_参数() const {
  射击参数 p = AI_魔法柠檬ai::射击_参数();
  p.高度 = 0.9f;
  return p;
}

void AI_魔法玫瑰ai::事件_攻击() {
  射击参数 p = 射击_参数();
  // Drawn after the cool-down and the clip in the shot's order; the draw alone picks the shot.
  Data_单位主属性& d = *数据();
  d.攻击_间隔 = hr::engine().random().range_float(-p.冷却幅度, p.冷却幅度);
  随机音效(音效_攻击);
  if (hr::engine().random().range_int(0, 4) == 1) {
    p.模板 = 物体_大子弹;
    p.伤害 *= 3;
    p.速度 = 15;
  }
  射击_发射(p);
}
