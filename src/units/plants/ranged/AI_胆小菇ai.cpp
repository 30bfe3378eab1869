// The timid mushroom.
#include "units/plants/ranged/AI_胆小菇ai.h"

#include <cmath>
#include <cstdlib>
#include <string>

// A hiding cycle runs beside the shooter's own scan. 行动_目标集判断 looks for enemies close by and
// starts "st" or "ql"; the animation events in 响应_事件响应 then change the collision class and settle
// the plant in "stand_st" or "stand".
void AI_胆小菇ai::reflect(hr::TypeBuilder<AI_胆小菇ai>& b) { HR_METHOD(b, 行动_目标集判断); }

bool AI_胆小菇ai::判断_目标判断_敌人(const Data_单位主属性& 单位) const {
  const Data_单位主属性& d = *数据();
  const float dx = std::abs(单位.game_object().position().x - game_object().position().x);
  // The reach is a fixed 4 in its own row and the two beside it: a unit 4.5 away and 0.6 thick
  // counts as 3.9 and frightens it.
  return 单位.生命值_当前值 > 0 && 单位.判断_阵营 != d.判断_阵营 && !单位.特性_无法被单位检测 &&
         !单位.判断_占据格子 && 判断_在前方(单位) && dx - 单位.判断_厚度 <= 4 &&
         std::abs(单位.判断_行 - d.判断_行) <= 1;
}

void AI_胆小菇ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d) return;
  const hr::Name& s = d->状态机_状态;
  // Other states are left alone, so this scan does not cut "st" or "ql" short before the end
  // event.
  if (s != "stand" && s != "stand_st") return;
  Super::行动_目标集判断();
  auto* m = Mannger_游戏管理器::GetMannger;
  if (!m || d->判断_行 == 0) return;
  static Mannger_游戏管理器::单位集 附近;
  m->单位集_收集({.行 = d->判断_行}, 附近);
  bool 有敌人 = false;
  for (const auto& e : 附近)
    if (const Data_单位主属性* u = e.get(); u && 判断_目标判断_敌人(*u)) {
      有敌人 = true;
      break;
    }
  if (有敌人 && s != "stand_st") d->状态机_状态 = "st";
  else if (!有敌人 && s == "stand_st") d->状态机_状态 = "ql";
}

void AI_胆小菇ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "ST") d->判断_碰撞类型 = 单位_碰撞类型::低矮;
  else if (事件 == "ST_END") d->状态机_状态 = "stand_st";
  else if (事件 == "QL") d->判断_碰撞类型 = 单位_碰撞类型::地面;
  else if (事件 == "QL_END") d->状态机_状态 = "stand";
  else Super::响应_事件响应(事件);
}

bool AI_胆小菇ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  if (状态 == "st" || 状态 == "stand_st" || 状态 == "ql") return Super::判断_动画速度("stand", 时间缩放);
  return Super::判断_动画速度(状态, 时间缩放);
}

void AI_胆小菇ai::动画_开始(std::string_view 状态) {
  if (状态 != "xl") return Super::动画_开始(状态);
  // The state "xl" plays the clip "xl0"; without an armature nothing starts.
  if (hr::Armature* arm = 骨架()) arm->fade_in("xl0");
}

AI_豌豆射手ai::射击参数 AI_胆小菇ai::射击_参数() const {
  射击参数 p = Super::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.高度 = 1.1f;
  return p;
}
