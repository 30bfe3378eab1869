// The thorn shooter.
#include "units/plants/ranged/AI_荆棘射手ai.h"

void AI_荆棘射手ai::reflect(hr::TypeBuilder<AI_荆棘射手ai>&) {}

AI_豌豆射手ai::射击参数 AI_荆棘射手ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.命中数 = 4;
  p.写入行 = false;
  p.速度 = 15;
  p.生命周期 = 1.f;
  p.冷却幅度 = 0;
  return p;
}

void AI_荆棘射手ai::响应_事件响应(std::string_view 事件) {
  float 高度 = 0;
  if (事件 == "ATTACK1") 高度 = 0.9f;
  else if (事件 == "ATTACK2") 高度 = 0.75f;
  else if (事件 == "ATTACK3") 高度 = 0.6f;
  if (高度 == 0 || !数据()) {
    // No "ATTACK" of its own: the thorns come only from the numbered events.
    if (事件 != "ATTACK") AI_豌豆射手ai::响应_事件响应(事件);
    return;
  }
  射击参数 p = 射击_参数();
  p.高度 = 高度;
  射击_开火(p);
}
