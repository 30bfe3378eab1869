// The thorn king thistle.
#include "units/plants/ranged/AI_荆棘刺王蓟ai.h"

void AI_荆棘刺王蓟ai::reflect(hr::TypeBuilder<AI_荆棘刺王蓟ai>&) {}

AI_豌豆射手ai::射击参数 AI_荆棘刺王蓟ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.命中数 = 3;
  p.写入行 = false;
  p.速度 = 15;
  p.冷却幅度 = 0;
  return p;
}

void AI_荆棘刺王蓟ai::扇形(float 出生偏移, float 高度, float 生命周期) {
  射击参数 p = 射击_参数();
  p.出生偏移 = 出生偏移;
  p.高度 = 高度;
  p.生命周期 = 生命周期;
  // The side vectors stay unnormalised: the side thorns cover more ground than the middle one.
  射击_开火(p);
  for (float side : {0.3f, -0.3f}) {
    p.方向.y = side;
    射击_发射(p);
  }
}

void AI_荆棘刺王蓟ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "ATTACK1") 扇形(-1, 0.9f, 0.7f);
  else if (事件 == "ATTACK2") 扇形(1, 1.1f, 0.6f);
  else if (事件 != "ATTACK") AI_豌豆射手ai::响应_事件响应(事件);
}
