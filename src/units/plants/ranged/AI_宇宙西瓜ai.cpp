// The cosmic melon.
#include "units/plants/ranged/AI_宇宙西瓜ai.h"

#include "projectiles/Data_子弹主属性.h"
#include "units/plants/ranged/宇宙能量.h"

// Each attack ends in a wait that costs energy. 事件_攻击结束 enters "stand_tz", 行动_状态分支 leaves it for
// "tz" once 消耗 succeeds, and "TZ_END" returns the plant to "stand".
void AI_宇宙西瓜ai::reflect(hr::TypeBuilder<AI_宇宙西瓜ai>&) {}

void AI_宇宙西瓜ai::行动_生命值检测() {
  宇宙能量::显示_灯(骨架(), 数据()->宇宙能量_当前值, {"灯1", "灯11", "灯"});
  AI_西瓜投手ai::行动_生命值检测();
}

bool AI_宇宙西瓜ai::判断_碰撞类型可及(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::地面 || 类型 == 单位_碰撞类型::低矮;
}

bool AI_宇宙西瓜ai::判断_目标判断(const Data_单位主属性& 单位) {
  return 单位.生命值_当前值 > 单位.生命值_临界值 && AI_西瓜投手ai::判断_目标判断(单位);
}

void AI_宇宙西瓜ai::行动_状态分支() {
  Data_单位主属性& d = *数据();
  // The return keeps the lobber's branch away from the waiting state; without energy the same
  // check repeats on the next call.
  if (d.状态机_状态 == "stand_tz") {
    if (宇宙能量::消耗(d)) d.状态机_状态 = "tz";
    return;
  }
  AI_西瓜投手ai::行动_状态分支();
}

bool AI_宇宙西瓜ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  const bool 站立 = 状态 == "stand_tz" || 状态 == "tz";
  return AI_西瓜投手ai::判断_动画速度(站立 ? "stand" : 状态, 时间缩放);
}

void AI_宇宙西瓜ai::响应_事件响应(std::string_view 事件) {
  if (事件 == "TZ_END" && 数据()) 数据()->状态机_状态 = "stand";
  else AI_西瓜投手ai::响应_事件响应(事件);
}

void AI_宇宙西瓜ai::事件_攻击结束() { 数据()->状态机_状态 = "stand_tz"; }

void AI_宇宙西瓜ai::射击_填写(hr::GameObject& 子弹, Data_子弹主属性& 数据块, const 射击参数& 参数) {
  AI_西瓜投手ai::射击_填写(子弹, 数据块, 参数);
  // Cleared last, so that a target written by the lobber's fill does not remain.
  数据块.判断_当前目标 = {};
}
