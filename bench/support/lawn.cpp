// A full field of plants on the test lawn.
#include "support/lawn.h"

#include "core/Data_单位主属性.h"
#include "platform/engine.h"
#include "platform/object.h"

void hr::bench::plant_pea_lawn(Engine& engine) { plant_lawn(engine, "Obj_豌豆射手"); }

void hr::bench::plant_lawn(Engine& engine, const char* kind) {
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 9; ++col) {
      GameObject* o = engine.instantiate(kind);
      // Columns sit 1.6 apart, so col 0 is at x = -5.5 and col 8 at x = 7.3.
      o->set_position({-5.5f + 1.6f * static_cast<float>(col), kRowY[row], 0});
      auto* d = o->get_component<Data_单位主属性>();
      d->判断_阵营 = 1;
      d->判断_前进方向 = 1;
      // Cap and current value are set together, so each plant starts at full health.
      d->生命值_上限值 = d->生命值_当前值 = 1e9f;
    }
}
