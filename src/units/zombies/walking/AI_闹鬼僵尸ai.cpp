// The haunted zombie's ghost at death.
#include "units/zombies/walking/AI_闹鬼僵尸ai.h"

#include "platform/engine.h"

void AI_闹鬼僵尸ai::reflect(hr::TypeBuilder<AI_闹鬼僵尸ai>& b) { HR_FIELD(b, 单位_幽灵); }

AI_闹鬼僵尸ai::AI_闹鬼僵尸ai() { 肢体.死亡阶段 = 1; }

void AI_闹鬼僵尸ai::行动_肢体阶段() {
  Data_单位主属性& d = *数据();
  // The ghost comes once, in the first frame the hit points are gone, whatever took them.
  if (d.生命值_当前值 <= 0 && d.生命值_临界状态 <= 0 && 单位_幽灵) {
    if (hr::GameObject* g = hr::engine().instantiate(单位_幽灵)) {
      g->set_position(game_object().position());
      g->set_local_rotation(0);
      if (auto* gd = g->get_component<Data_单位主属性>()) {
        gd->判断_前进方向 = d.判断_前进方向;
        gd->判断_阵营 = d.判断_阵营;
      }
    }
  }
  行动_死亡检测();
}

bool AI_闹鬼僵尸ai::判断_可啃咬() const { return 数据()->生命值_临界状态 <= 0; }
