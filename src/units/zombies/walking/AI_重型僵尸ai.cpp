// The heavy zombies' shared HP step.
#include "units/zombies/walking/AI_重型僵尸ai.h"

#include "platform/engine.h"
#include "platform/render_components.h"

namespace {

// The head's display controller stays as it is; the mouth goes with it.
constexpr AI_普通僵尸ai::槽位设置 k头部[] = {{"头部", -1, std::nullopt}, {"嘴", -1, "null"}};

}  // namespace

AI_重型僵尸ai::AI_重型僵尸ai() {
  肢体.头部 = k头部;
  肢体.流血速率 = 60;
}

bool AI_重型僵尸ai::判断_可啃咬() const { return 数据()->生命值_临界状态 <= 2; }

void AI_重型僵尸ai::行动_肢体阶段() {
  Data_单位主属性& d = *数据();
  hr::Armature* arm = 骨架();
  const auto 头像 = [&](int i) {
    if (arm) arm->set_display_index("头部", i);
  };
  const auto T = [&](float f) { return d.生命值_临界值 + (d.生命值_上限值 - d.生命值_临界值) * f; };
  int& k = d.生命值_临界状态;
  // The looks follow the hit points both ways while the head is on, each test on the values as
  // they stand. Once the head is off it stays off: a later heal brings no look back.
  if ((k == 1 || k == 2) && d.生命值_当前值 > T(0.66f)) {
    头像(0);
    k = 0;
  }
  if (k != 1 && k <= 2 && d.生命值_当前值 > T(0.33f) && d.生命值_当前值 <= T(0.66f)) {
    头像(1);
    k = 1;
  }
  if (k < 2 && d.生命值_当前值 > d.生命值_临界值 && d.生命值_当前值 <= T(0.33f)) {
    头像(2);
    k = 2;
  }
  if (k <= 2 && d.生命值_当前值 <= d.生命值_临界值) {
    槽位_设置(肢体.头部);
    k = 3;
    随机音效(音效_断肢);
    if (!d.无尽创建) 掉落_头部();
  }
  if (k == 3) d.生命值_当前值 -= 肢体.流血速率 * hr::engine().delta_time() * 游戏速度();
  if (d.生命值_当前值 <= 0) {
    d.状态机_状态 = "death";
    k = 4;
  }
}
