// The caravan's drive, ram, wreck and tyres.
#include "units/zombies/walking/AI_大篷车僵尸ai.h"

#include "platform/engine.h"
#include "platform/render_components.h"

void AI_大篷车僵尸ai::reflect(hr::TypeBuilder<AI_大篷车僵尸ai>& b) {
  HR_FIELD(b, 掉落物_碎片1);
  HR_FIELD(b, 掉落物_碎片2);
  HR_FIELD(b, 掉落物_碎片3);
  HR_FIELD(b, 音效_死亡);
  HR_FIELD(b, 音效_碾碎);
  HR_FIELD(b, 音效_爆胎);
  HR_FIELD(b, 音效_铁桶);
  b.method("事件响应_伤害", &AI_大篷车僵尸ai::事件响应_伤害);
}

void AI_大篷车僵尸ai::车身_外观(int 显示) const {
  if (hr::Armature* arm = 骨架()) {
    arm->set_display_index("车身", 显示);
    arm->set_display_index("车顶", 显示);
  }
}

// Runs before the state step in each update. 生命值_临界状态 holds the look, 0 to 2, then 3 for the
// burning wreck and 4 once destroyed; 4 fails each look test, so a destroyed caravan keeps its
// last look. With 1000 maximum hit points the looks change at 750 and 450, and from 250 the wreck
// loses 100 per second of game time, gone in about 2.5 seconds.
void AI_大篷车僵尸ai::行动_生命值检测() {
  Data_单位主属性& d = *数据();
  const float MAX = d.生命值_上限值;
  const float 燃烧 = 100 * hr::engine().delta_time() * 游戏速度();
  int& k = d.生命值_临界状态;
  // A heal moves the looks back; each test sees the values as they stand.
  if (k >= 1 && k <= 3 && d.生命值_当前值 > 0.75f * MAX) {
    车身_外观(0);
    k = 0;
  }
  if (k != 1 && k <= 3 && d.生命值_当前值 > 0.45f * MAX && d.生命值_当前值 <= 0.75f * MAX) {
    车身_外观(1);
    k = 1;
  }
  if (k != 2 && k <= 3 && d.生命值_当前值 > 0.25f * MAX && d.生命值_当前值 <= 0.45f * MAX) {
    车身_外观(2);
    k = 2;
  }
  bool 已燃烧 = false;
  if (k <= 3 && d.生命值_当前值 <= 0.25f * MAX) {
    车身_外观(2);
    k = 3;
    d.生命值_当前值 -= 燃烧;
    已燃烧 = true;
  } else if (k == 3) {
    d.生命值_当前值 -= 燃烧;
    已燃烧 = true;
  }
  // A burst tyre burns it down too, never at twice the rate.
  if (!已燃烧 && d.状态机_状态 == "stand_bt") d.生命值_当前值 -= 燃烧;
  if (d.生命值_当前值 <= 0) {
    d.状态机_状态 = "death";
    // The stage turns 4 below, so the sound and the pieces come once although the outer branch
    // runs again while the hit points stay at or below zero.
    if (k != 4) {
      随机音效(音效_死亡);
      if (!d.无尽创建) {
        掉落物_散落(掉落物_碎片1);
        掉落物_散落(掉落物_碎片2);
        掉落物_散落(掉落物_碎片3);
      }
      k = 4;
    }
  }
}

// 判断_行走状态 and 判断_攻击状态 refuse every state for this kind, so the template's branch step sends them
// all here. A change between the two driving states costs one frame without movement.
void AI_大篷车僵尸ai::行动_额外状态(std::string_view 状态, float dt) {
  Data_单位主属性& d = *数据();
  if (状态 == "walk") {
    if (d.生命值_临界状态 >= 3) d.状态机_状态 = "walk_death";
    else 行动_驾驶(dt, false);
  } else if (状态 == "walk_death") {
    if (d.生命值_临界状态 < 3) d.状态机_状态 = "walk";
    else 行动_驾驶(dt, true);
  }
}

// A hold comes first, then the open road, then the tyre. Only a wreck is punctured by such a
// plant; before that stage it is rammed like the rest. 行动_扎破 sets 状态_无法移动, which keeps a second
// puncture from following while it holds.
void AI_大篷车僵尸ai::行动_驾驶(float dt, bool 残骸) {
  Data_单位主属性& d = *数据();
  Data_单位主属性* t = d.判断_当前目标.get();
  if (d.特征_无法移动 || (d.特征_无法攻击 && t)) d.状态机_状态 = "stand";
  else if (!t) 行动_匀速移动(dt);
  else if (残骸 && t->特性_扎破轮胎 && !d.状态_无法移动) 行动_扎破(*t);
  else 行动_碾压(*t, dt);
}

void AI_大篷车僵尸ai::行动_碾压(Data_单位主属性& 目标, float dt) {
  Data_单位主属性& d = *数据();
  // The damage may end the target, so its handle is taken first and looked up again afterwards.
  const hr::ObjectHandle target = 目标.game_object().handle();
  输出::输出_状态(&目标.game_object(), "受伤", 0.1f);
  const float 伤害 = d.攻击_伤害值 * dt * d.属性修正_全局速度 * d.属性修正_攻击速度 * d.属性修正_伤害值;
  输出::输出_伤害(&game_object(), &目标.game_object(), 伤害, 伤害_攻击类型::钝伤, 伤害_属性类型::物理,
               伤害_弹药类型::常规近战, false);
  if (hr::GameObject* o = target.get())
    if (auto* td = o->get_component<Data_单位主属性>(); td && td->生命值_当前值 <= 0) 随机音效(音效_碾碎);
}

void AI_大篷车僵尸ai::行动_扎破(Data_单位主属性& 目标) {
  Data_单位主属性& d = *数据();
  输出::输出_状态(&目标.game_object(), "受伤", 0.1f);
  输出::输出_伤害(&game_object(), &目标.game_object(), d.攻击_伤害值 * d.属性修正_伤害值, 伤害_攻击类型::钝伤,
               伤害_属性类型::物理, 伤害_弹药类型::常规近战, false);
  随机音效(音效_爆胎);
  d.生命值_当前值 -= 500;
  d.状态_无法移动 = true;
}

bool AI_大篷车僵尸ai::判断_碰撞类型可及(单位_碰撞类型 类型) const {
  return 类型 == 单位_碰撞类型::伏地 || AI_普通僵尸ai::判断_碰撞类型可及(类型);
}

void AI_大篷车僵尸ai::动画_开始(std::string_view 状态) {
  if (状态 != "bt") return;
  随机音效(音效_爆胎);
  数据()->状态_无法移动 = true;
}

// The template returns -1 for names it does not know, which would leave the previous clip's speed
// in place. At size 2 with the other modifiers at 1, "walk_death" plays at 0.5, just as "walk"
// does.
float AI_大篷车僵尸ai::动画_时间缩放(std::string_view 状态) const {
  if (状态 == "stand_bt" || 状态 == "bt") return AI_普通僵尸ai::动画_时间缩放("stand");
  if (状态 == "walk_death") return AI_普通僵尸ai::动画_时间缩放("walk");
  return AI_普通僵尸ai::动画_时间缩放(状态);
}

void AI_大篷车僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "DEATH") hr::engine().destroy(&game_object());
  // Only a bursting tyre ends here: a caravan destroyed meanwhile stays destroyed.
  else if (事件 == "BT_END" && d->状态机_状态 == "bt") d->状态机_状态 = "stand_bt";
}

void AI_大篷车僵尸ai::事件响应_伤害(const hr::Value& 消息) {
  if (!数据()) return;
  const 伤害_弹药类型 M = 伤害消息(消息).弹药类型();
  if (M == 伤害_弹药类型::常规近战 || M == 伤害_弹药类型::直线弹药 || M == 伤害_弹药类型::投掷弹药) 随机音效(音效_铁桶);
}
