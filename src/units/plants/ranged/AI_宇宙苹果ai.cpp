// The cosmic apple.
#include "units/plants/ranged/AI_宇宙苹果ai.h"

#include "units/plants/ranged/宇宙能量.h"

// Energy picks the state, and the state's animation event picks the shot. 状态改变_攻击 starts "attack"
// or "attack_spell", and 响应_事件响应 sends the events of the second to 事件_能量攻击 and the inherited
// attack end. The energy shot starts from 射击_参数, so the damage modifier is already in it.
void AI_宇宙苹果ai::reflect(hr::TypeBuilder<AI_宇宙苹果ai>& b) { HR_FIELD(b, 物体_子弹2); }

void AI_宇宙苹果ai::显示_能量(int 能量) { 宇宙能量::显示_灯(骨架(), 能量, {"指示灯1", "指示灯2", "指示灯"}); }

void AI_宇宙苹果ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (!有目标() || !冷却已满()) return;
  const char* wanted = d.宇宙能量_当前值 <= 0 ? "attack" : "attack_spell";
  if (d.状态机_状态 != wanted) 状态_重新开始(wanted);
}

bool AI_宇宙苹果ai::判断_攻击状态(std::string_view 状态) const {
  return 状态 == "attack" || 状态 == "attack_spell";
}

bool AI_宇宙苹果ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  return AI_宇宙射手ai::判断_动画速度(状态 == "attack_spell" ? "attack" : 状态, 时间缩放);
}

AI_豌豆射手ai::射击参数 AI_宇宙苹果ai::射击_参数() const {
  射击参数 p = AI_宇宙射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.速度 = 15;
  return p;
}

void AI_宇宙苹果ai::响应_事件响应(std::string_view 事件) {
  if (!数据()) return;
  if (事件 == "ATTACK_SPELL") 事件_能量攻击();
  else if (事件 == "ATTACK_SPELL_END") 事件_攻击结束();
  else AI_宇宙射手ai::响应_事件响应(事件);
}

void AI_宇宙苹果ai::事件_能量攻击() {
  Data_单位主属性& d = *数据();
  // Spent here, not at the attack's start: an attack cut before this event costs nothing.
  宇宙能量::消耗(d);
  // With an interval limit of 3 the reload resumes from 1.5, leaving half of it to wait.
  d.攻击_间隔 = d.攻击_间隔上限 * 0.5f;
  射击参数 p = 射击_参数();
  p.写入冷却 = false;
  p.模板 = 物体_子弹2;
  // On top of the modifier: 20 attack damage at a modifier of 1.5 gives 30, then 150.
  p.伤害 *= 5;
  p.命中数 = 8;
  p.速度 = 18;
  射击_开火(p);
}
