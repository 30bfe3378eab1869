// The magic lotus pod.
#include "units/plants/ranged/AI_魔法莲蓬ai.h"

#include "platform/engine.h"

// Runs a loop of wind-up, burst and reload on a timer and a shot counter. 装填 enters "attack_redy"
// and sets both, 行动_状态分支 counts the timer down and switches to "attack", and 事件_攻击 spends shots
// until it calls 装填 again.
void AI_魔法莲蓬ai::reflect(hr::TypeBuilder<AI_魔法莲蓬ai>& b) {
  HR_FIELD(b, 填充时间);
  HR_FIELD(b, 子弹);
}

void AI_魔法莲蓬ai::装填(float 秒) {
  数据()->状态机_状态 = "attack_redy";
  填充时间 = 秒;
  子弹 = 40;
}

void AI_魔法莲蓬ai::状态改变_攻击() {
  // Without the state check, a call during a wind-up would set its timer back to 2.
  if (!有目标() || !冷却已满() || 数据()->状态机_状态 == "attack_redy") return;
  状态机_当前动画.clear();
  装填(2);
}

void AI_魔法莲蓬ai::行动_状态分支() {
  Data_单位主属性& d = *数据();
  if (d.状态机_状态 == "attack") {
    if (d.特征_无法攻击) 状态_返回站立();
  } else if (d.状态机_状态 == "attack_redy" && 填充时间 > 0) {
    // Not stopped by 特征_无法攻击: a wind-up once begun runs out.
    填充时间 -= hr::engine().delta_time() * d.属性修正_全局速度 * d.属性修正_攻击速度 * 游戏速度();
    if (填充时间 <= 0) d.状态机_状态 = "attack";
  }
}

bool AI_魔法莲蓬ai::判断_动画速度(std::string_view 状态, float& 时间缩放) {
  const Data_单位主属性& d = *数据();
  const float base = d.属性修正_全局速度 * d.属性修正_攻击速度 * 游戏速度();
  if (状态 == "attack_redy") {
    时间缩放 = base * 随机系数();
    return true;
  }
  if (状态 == "attack") {
    时间缩放 = base * hr::engine().random().range_float(1.3f, 1.4f);
    return true;
  }
  return AI_豌豆射手ai::判断_动画速度(状态, 时间缩放);
}

AI_豌豆射手ai::射击参数 AI_魔法莲蓬ai::射击_参数() const {
  射击参数 p = AI_豌豆射手ai::射击_参数();
  p.伤害 *= 数据()->属性修正_伤害值;
  p.写入冷却 = false;
  p.速度 = 15;
  p.高度 = 1.4f;
  p.生命周期 = 0.75f;
  return p;
}

void AI_魔法莲蓬ai::事件_攻击() {
  射击_开火(射击_参数());
  if (--子弹 <= 0) 装填(1);
}

// Leaving for "stand" drops the rest of the burst, since the next 装填 sets 子弹 back to 40.
void AI_魔法莲蓬ai::事件_攻击结束() {
  // With a target the looping attack fires on.
  if (!有目标()) 数据()->状态机_状态 = "stand";
}
