// The dark knight's sword, helmet looks and guard.
#include "units/zombies/walking/AI_黑暗骑士僵尸ai.h"

#include <cmath>

#include "core/markers/TX_状态标记.h"
#include "platform/engine.h"
#include "platform/render_components.h"

void AI_黑暗骑士僵尸ai::reflect(hr::TypeBuilder<AI_黑暗骑士僵尸ai>& b) {
  HR_FIELD(b, 掉落物_碎片1);
  HR_FIELD(b, 掉落物_碎片2);
  HR_FIELD(b, 掉落物_碎片3);
  HR_FIELD(b, 掉落物_碎片4);
  HR_FIELD(b, 掉落物_身体);
  HR_FIELD(b, 物体_BUFF);
  HR_FIELD(b, 间隔);
}

AI_黑暗骑士僵尸ai::AI_黑暗骑士僵尸ai() {
  肢体.流血速率 = 60;
  肢体.死亡阶段 = 4;
}

void AI_黑暗骑士僵尸ai::行动_肢体阶段() {
  Data_单位主属性& d = *数据();
  // The bands follow a heal both ways, a headless knight's too: healed into the last band (above
  // its critical value, up to a third of the way) it shows the last helmet look again, stops
  // bleeding, and loses the head anew later. A death once begun is final: no band wakes a corpse.
  if (d.生命值_临界状态 < 肢体.死亡阶段) 行动_外观分段("头部");
  if (d.生命值_临界状态 <= 2 && d.生命值_当前值 <= d.生命值_临界值) {
    if (hr::Armature* arm = 骨架()) arm->set_display_index("头部", -1);
    d.生命值_临界状态 = 3;
    随机音效(音效_断肢);
    if (!d.无尽创建) {
      const float 朝向 = d.判断_当前方向 * d.属性修正_尺寸;
      掉落物_掉落(掉落物_碎片1, 2.6f, 朝向 * 0.75f);
      掉落物_掉落(掉落物_碎片2, 3.2f, 朝向 * -0.75f);
      掉落物_掉落(掉落物_碎片3, 2.6f, 朝向 * -0.75f);
      掉落物_掉落(掉落物_碎片4, 3.2f, 朝向 * 0.75f);
      掉落物_掉落(掉落物_身体, 2.5f);
      掉落物_掉落(掉落物_头部, 2.9f);
    }
  }
  if (d.生命值_临界状态 == 3) d.生命值_当前值 -= 肢体.流血速率 * hr::engine().delta_time() * 游戏速度();
  行动_死亡检测();
}

void AI_黑暗骑士僵尸ai::行动_状态机() {
  Data_单位主属性& d = *数据();
  if (间隔 > 0) 间隔 -= hr::engine().delta_time() * d.属性修正_攻击速度 * d.属性修正_全局速度 * 游戏速度();
  AI_普通僵尸ai::行动_状态机();
}

void AI_黑暗骑士僵尸ai::行动_啃咬(float) {
  Data_单位主属性& d = *数据();
  if (d.特征_无法攻击) d.状态机_状态 = "stand";
}

void AI_黑暗骑士僵尸ai::状态改变_攻击() {
  Data_单位主属性& d = *数据();
  if (!有目标() || d.状态机_状态 == "attack") return;
  状态机_当前动画.clear();
  d.状态机_状态 = "attack";
}

void AI_黑暗骑士僵尸ai::行动_目标集判断() {
  Data_单位主属性* d = 数据();
  if (!d || d->判断_行 == 0) return;
  AI_普通僵尸ai::行动_目标集判断();
  // Headless or dying it guards on, until "DEATH" removes it.
  if (间隔 <= 0) 守护();
}

bool AI_黑暗骑士僵尸ai::判断_目标判断_范围(const Data_单位主属性& 单位) const {
  const Data_单位主属性& d = *数据();
  return 单位.生命值_当前值 > 0 && 单位.判断_阵营 == d.判断_阵营 && !单位.特性_无法被单位检测 &&
         !单位.特性_非实体单位 && 判断_在射程内(单位, 2.25f) && std::abs(单位.判断_行 - d.判断_行) <= 1;
}

void AI_黑暗骑士僵尸ai::守护() {
  Data_单位主属性& d = *数据();
  间隔 = 1;
  // Its own row first, then the one below, then the one above.
  for (int 行 : {d.判断_行, d.判断_行 + 1, d.判断_行 - 1}) {
    for (const 单位集条目& e : 单位集_副本(行)) {
      Data_单位主属性* u = e.get();
      if (!u || !判断_目标判断_范围(*u)) continue;
      TX_状态标记::添加标记(物体_BUFF, u, u->判断_身高 * u->属性修正_尺寸 * 0.25f);
      输出::输出_状态(&u->game_object(), "黑暗骑士守护", 2);
    }
  }
}

void AI_黑暗骑士僵尸ai::响应_事件响应(std::string_view 事件) {
  Data_单位主属性* d = 数据();
  if (!d) return;
  if (事件 == "ATTACK") {
    if (d->生命值_临界状态 > 2) return;
    随机音效(音效_攻击);
    if (Data_单位主属性* t = d->判断_当前目标.get()) {
      hr::GameObject* o = &t->game_object();
      输出::输出_伤害(&game_object(), o, d->攻击_伤害值 * d->属性修正_伤害值, 伤害_攻击类型::切割, 伤害_属性类型::物理,
                   伤害_弹药类型::常规近战, false);
      输出::输出_状态(o, "受伤", 0.1f);
    }
  } else if (事件 == "ATTACK_END") d->状态机_状态 = "stand";
  else if (事件 == "WALK2") 移动速率 = 0;  // it halts from each "WALK2" to the next "WALK1"
  else if (事件 != "DEATH_SOUND") AI_普通僵尸ai::响应_事件响应(事件);
}
