// The small spray mushroom.
#include "units/plants/ranged/AI_小喷菇ai.h"

// Narrows the shooter's target test to 攻击_范围 and turns its shot into a brief, low puff; growth
// comes from the 蘑菇成长 base.
void AI_小喷菇ai::reflect(hr::TypeBuilder<AI_小喷菇ai>& b) { 反射_成长(b); }

bool AI_小喷菇ai::判断_目标判断(const Data_单位主属性& 单位) {
  return 单位.生命值_当前值 > 0 && 判断_敌方可见(单位) && 判断_碰撞类型可及(单位.判断_碰撞类型) &&
         判断_在前方(单位) && 判断_距离(单位) <= 数据()->攻击_范围 && 判断_同行(单位);
}

// A base of 10 becomes 20, then 40.
void AI_小喷菇ai::成长_生效() { 数据()->攻击_初始伤害值 *= 2; }

AI_豌豆射手ai::射击参数 AI_小喷菇ai::射击_参数() const {
  射击参数 p = Super::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.出生偏移 = 0.25f;
  p.写入行 = false;
  p.高度 = 0.1f;
  p.生命周期 = 0.75f;
  return p;
}
