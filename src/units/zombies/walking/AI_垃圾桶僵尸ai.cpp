// The trash-can zombie's can and lid.
#include "units/zombies/walking/AI_垃圾桶僵尸ai.h"

#include "platform/engine.h"
#include "platform/render_components.h"

// The armour value drives a one-way chain of stages: the can wears down and breaks, then the lid
// does the same. While the can holds, the zombie uses "walk_t" and "attack_t"; once it is broken,
// those states fall back to "stand" and the plain ones take over. 判断_桶举起 is the one test for this,
// shared by the state changes and the per-frame work.
void AI_垃圾桶僵尸ai::reflect(hr::TypeBuilder<AI_垃圾桶僵尸ai>& b) {
  HR_FIELD(b, 掉落物_盖子);
  HR_FIELD(b, 掉落物_碎片1);
  HR_FIELD(b, 掉落物_碎片2);
  HR_FIELD(b, 掉落物_碎片3);
  HR_FIELD(b, 掉落物_碎片4);
  HR_FIELD(b, 掉落物_碎片5);
  HR_FIELD(b, 音效_铁桶);
  HR_FIELD(b, 受伤);
}

bool AI_垃圾桶僵尸ai::判断_桶举起() const {
  const Data_单位主属性& d = *数据();
  return d.防具_当前值 > 0 && d.防具_临界状态 <= 2;
}

void AI_垃圾桶僵尸ai::行动_防具阶段() {
  Data_单位主属性& d = *数据();
  // Runs ahead of the stage tests, because their early returns would otherwise stop the countdown.
  if (受伤 > 0) 受伤 -= hr::engine().delta_time() * 游戏速度();
  hr::Armature* arm = 骨架();
  const auto 显示 = [&](std::string_view 槽位, int i) {
    if (arm) arm->set_display_index(槽位, i);  // the controllers stay as they are
  };
  // One heavy hit can pass several stages in a single call: with a maximum of 1000, a drop from
  // 1000 to 100 goes from stage 0 to 5, breaking the can on the way, and the lid falls only at 0.
  const float A = d.防具_当前值, MAX = d.防具_上限值;
  int& k = d.防具_临界状态;
  // The can: any test that fails ends the step, so the lid waits for a broken can.
  if (k == 0) {
    if (!(A <= 0.75f * MAX)) return;
    显示("桶身体", 1);
    k = 1;
  }
  if (k == 1) {
    if (!(A <= 0.5f * MAX)) return;
    显示("桶身体", 2);
    k = 2;
  }
  if (k == 2) {
    if (!(A <= 0.25f * MAX)) return;
    显示("桶身体", -1);
    显示("桶内部", -1);
    k = 3;
    行动_桶碎();
  }
  if (k == 3 && A <= 0.175f * MAX) {
    显示("桶盖", 1);
    k = 4;
  }
  if (k == 4 && A <= 0.1f * MAX) {
    显示("桶盖", 2);
    k = 5;
  }
  if (k == 5 && A <= 0) {
    显示("桶盖", -1);
    k = 6;
    随机音效(音效_断肢);
    if (!d.无尽创建) 掉落物_掉落(掉落物_盖子, 2.4f);
  }
}

// Only the shards depend on 无尽创建; the sound and the changed traits apply to a restored zombie as
// well.
void AI_垃圾桶僵尸ai::行动_桶碎() {
  Data_单位主属性& d = *数据();
  随机音效(音效_断肢);
  if (!d.无尽创建)
    for (hr::ObjectHandle 碎片 : {掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_碎片5})
      掉落物_散落(碎片);
  // Without the can it is an ordinary zombie behind a lid.
  d.判断_厚度 = 0;
  d.判断_体型 = 1;
  d.防具_修正_穿刺抗性 = 0.75f;
  d.防具_特性_穿透抵挡 = false;
  d.防具_特性_免疫冰冻 = false;
}

void AI_垃圾桶僵尸ai::状态改变_攻击() {
  if (有目标()) 数据()->状态机_状态 = 判断_桶举起() ? "attack_t" : "attack";
}

void AI_垃圾桶僵尸ai::状态改变_移动() {
  if (!有目标()) 数据()->状态机_状态 = 判断_桶举起() ? "walk_t" : "walk";
}

// The raised-can walk must be added by hand, or a zombie carrying its can could not start an
// attack.
bool AI_垃圾桶僵尸ai::判断_可发起攻击(std::string_view 状态) const {
  return 状态 == "walk_t" || AI_防具僵尸ai::判断_可发起攻击(状态);
}

// Both walks keep their stride rate; any other state clears it.
void AI_垃圾桶僵尸ai::行动_步幅复位(std::string_view 状态) {
  if (状态 != "walk" && 状态 != "walk_t") 移动速率 = 0;
}

void AI_垃圾桶僵尸ai::行动_额外状态(std::string_view 状态, float dt) {
  Data_单位主属性& d = *数据();
  if (状态 == "walk_t") {
    if (d.特征_无法移动 || !判断_桶举起()) d.状态机_状态 = "stand";
    else if (受伤 > 0) d.状态机_状态 = "attack_t";
    else 行动_移动(dt * 3.5f);
  } else if (状态 == "attack_t") {
    // The can is held up against the plant: feedback from "ATTACK", never damage.
    if (d.特征_无法攻击) {
      d.状态机_状态 = "stand";
    } else if (Data_单位主属性* t = d.判断_当前目标.get()) {
      // Dropping the target leaves the state alone; the branch for no target settles it on a later
      // pass.
      if (!判断_目标判断(*t)) d.判断_当前目标 = {};
      else if (!判断_桶举起()) d.状态机_状态 = "stand";
    } else if (!(受伤 > 0 && d.防具_临界状态 <= 2)) {
      // Without a target the can stays raised only while 受伤 is running and the can is unbroken.
      d.状态机_状态 = "stand";
    }
  }
}

// The can states borrow the time scale of their plain counterparts.
float AI_垃圾桶僵尸ai::动画_时间缩放(std::string_view 状态) const {
  if (状态 == "walk_t") return AI_防具僵尸ai::动画_时间缩放("walk");
  if (状态 == "attack_t") return AI_防具僵尸ai::动画_时间缩放("attack");
  return AI_防具僵尸ai::动画_时间缩放(状态);
}

void AI_垃圾桶僵尸ai::响应_事件响应(std::string_view 事件) {
  if (事件 == "WALK0") 移动速率 = 0;
  else AI_防具僵尸ai::响应_事件响应(事件);
}
