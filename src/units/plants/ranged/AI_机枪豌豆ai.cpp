// The machine-gun pea.
#include "units/plants/ranged/AI_机枪豌豆ai.h"

// The attack animation takes the place of the cool-down: 状态改变_攻击 starts "attack" again once it is
// over, and 判断_动画速度 decides how soon that is.
void AI_机枪豌豆ai::reflect(hr::TypeBuilder<AI_机枪豌豆ai>& b) { HR_FIELD(b, 音效_过热); }

void AI_机枪豌豆ai::状态改变_攻击() {
  if (有目标() && 数据()->状态机_状态 != "attack") 状态_重新开始("attack");
}

bool AI_机枪豌豆ai::判断_可扫描() const { return 数据()->判断_行 != 0; }

bool AI_机枪豌豆ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  if (状态 != "attack") return AI_豌豆射手ai::判断_动画速度(状态, 时间缩放);
  const Data_单位主属性& d = *数据();
  // An attack speed of 2 with the other factors at 1 gives 3.
  时间缩放 = d.属性修正_全局速度 * d.属性修正_攻击速度 * 游戏速度() * 1.5f;
  return true;
}

AI_豌豆射手ai::射击参数 AI_机枪豌豆ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  return p;
}
