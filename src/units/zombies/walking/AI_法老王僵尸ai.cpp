// The pharaoh's landing, buff and lid.
#include "units/zombies/walking/AI_法老王僵尸ai.h"

#include "core/markers/TX_状态标记.h"
#include "platform/engine.h"

// Replaces the template's walking and biting with a timed blessing. The state step fills the
// cool-down and opens the coffin, and the clip's "ATTACK" event then calls 加持, which spends the
// cool-down and buffs allies. One ally test serves the row scan, the upkeep of the held target and
// the choice of whom to buff. Wear and death run apart from this, in the HP step.
void AI_法老王僵尸ai::reflect(hr::TypeBuilder<AI_法老王僵尸ai>& b) {
  HR_FIELD(b, 物体_BUFF);
  HR_FIELD(b, 掉落物_碎片1);
  HR_FIELD(b, 掉落物_碎片2);
  HR_FIELD(b, 掉落物_碎片3);
  HR_FIELD(b, 掉落物_碎片4);
  HR_FIELD(b, 掉落物_碎片5);
  HR_FIELD(b, 掉落物_碎片6);
  HR_FIELD(b, 音效_受伤);
  HR_FIELD(b, 音效_落地);
  HR_FIELD(b, 音效_死亡);
  b.method("事件响应_伤害", &AI_法老王僵尸ai::事件响应_伤害);
}

AI_法老王僵尸ai::AI_法老王僵尸ai() = default;

void AI_法老王僵尸ai::行动_肢体阶段() {
  Data_单位主属性& d = *数据();
  行动_外观分段("棺材盖1");
  if (d.生命值_当前值 > 0) return;
  d.状态机_状态 = "death";
  // Stages 0 to 2 belong to the lid's looks, so writing 3 lets the pieces fall only once, while
  // "death" is set again on each frame at 0 hit points.
  if (d.无尽创建 || d.生命值_临界状态 > 2) return;
  d.生命值_临界状态 = 3;
  // The lid bursts: offsets across are not scaled by the size.
  const float f = d.判断_当前方向;
  掉落物_掉落(掉落物_碎片1, 1.1f, 0);
  掉落物_掉落(掉落物_碎片2, 0.8f, f * 0.25f);
  掉落物_掉落(掉落物_碎片3, 0.8f, f * -0.25f);
  掉落物_掉落(掉落物_碎片4, 1.4f, f * 0.25f);
  掉落物_掉落(掉落物_碎片5, 1.4f, f * -0.25f);
  掉落物_掉落(掉落物_碎片6, 0.6f, 0);
}

void AI_法老王僵尸ai::行动_状态机() {
  Data_单位主属性& d = *数据();
  行动_冷却(hr::engine().delta_time() * 游戏速度());
  行动_目标维护();
  const std::string_view s = d.状态机_状态;
  if (!d.特征_无法攻击 && 判断_可发起攻击(s)) 状态改变_攻击();
  if (d.状态机_状态 == "attack" && d.特征_无法攻击) d.状态机_状态 = "stand";
}

void AI_法老王僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (有目标() && d.攻击_间隔 >= d.攻击_间隔上限) d.状态机_状态 = "attack";
}

// A fresh buff of 8 s shuts an ally out until 2 s are left, so openings in between go to others.
bool AI_法老王僵尸ai::判断_目标判断(const Data_单位主属性& 单位) {
  const Data_单位主属性& d = *数据();
  // No preference for the nearest: the scan ends on the last ally that passes.
  return 单位.生命值_当前值 > 0 && 单位.状态_法老王BUFF <= 2 && 单位.标签 != "法老王僵尸" &&
         单位.判断_阵营 == d.判断_阵营 && 单位.判断_生物 && !单位.特性_无法被单位检测 &&
         判断_在前方(单位, 单位.判断_厚度) && 判断_在射程内(单位, 1) && 判断_同行(单位);
}

float AI_法老王僵尸ai::动画_时间缩放(std::string_view 状态) const {
  return AI_普通僵尸ai::动画_时间缩放(状态 == "redy" ? "stand" : 状态);
}

void AI_法老王僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "ATTACK") 加持();
  else if (事件 == "ATTACK_END" || 事件 == "REDY_END") {
    if (d->状态机_状态 != "death") d->状态机_状态 = "stand";
  } else if (事件 == "REDY") 随机音效(音效_落地);
  else if (事件 == "DEATH_SOUND") 随机音效(音效_死亡);
  else if (事件 == "DEATH") hr::engine().destroy(&game_object());
}

void AI_法老王僵尸ai::加持() {
  Data_单位主属性& d = *数据();
  // Spent before the test below, so an opening that blesses no one still costs a full cool-down.
  d.攻击_间隔 = 0;
  随机音效(音效_攻击);
  // A broken coffin blesses no one, even on an opening cut short.
  if (!有目标() || d.生命值_当前值 <= 0) return;
  int 已加持 = 0;
  // The held target is only the gate: the first three allies to pass in row order get the buff,
  // near or far.
  for (const 单位集条目& e : 单位集_副本(d.判断_行)) {
    Data_单位主属性* u = e.get();
    if (!u || !判断_目标判断(*u)) continue;
    TX_状态标记::添加标记(物体_BUFF, u, u->判断_身高 * u->属性修正_尺寸);
    输出::输出_状态(&u->game_object(), "法老王BUFF", 8);
    if (++已加持 == 3) break;
  }
}

void AI_法老王僵尸ai::事件响应_伤害(const hr::Value& 消息) {
  if (!数据()) return;
  const 伤害_弹药类型 M = 伤害消息(消息).弹药类型();
  if (M == 伤害_弹药类型::常规近战 || M == 伤害_弹药类型::直线弹药 || M == 伤害_弹药类型::投掷弹药) 随机音效(音效_受伤);
}
