// The split-pod pea.
#include "units/plants/ranged/AI_裂荚豌豆ai.h"

void AI_裂荚豌豆ai::reflect(hr::TypeBuilder<AI_裂荚豌豆ai>&) {}

bool AI_裂荚豌豆ai::判断_目标判断(const Data_单位主属性& 单位) {
  return 单位.生命值_当前值 > 0 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) && 判断_在射程内(单位) &&
         判断_同行(单位);
}

void AI_裂荚豌豆ai::响应_事件响应(std::string_view 事件) {
  if (事件 != "ATTACK_H" || !数据()) {
    AI_豌豆射手ai::响应_事件响应(事件);
    return;
  }
  // The back mouth: the same shot, spawned one unit behind and flying the other way.
  射击参数 p = 射击_参数();
  const float facing = 数据()->判断_当前方向;
  p.出生偏移 = -1;
  p.方向 = {-facing, 0};
  p.缩放方向 = -facing;
  射击_开火(p);
}

AI_豌豆射手ai::射击参数 AI_裂荚豌豆ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  return p;
}
