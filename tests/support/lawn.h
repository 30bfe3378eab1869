// The test lawn with a way to put units of either camp on it, for unit and end-to-end tests.
#pragma once

#include <string>

#include "core/Data_单位主属性.h"
#include "core/cells/Data_地图格子.h"
#include "core/debris/Data_掉落物主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "platform/sound_object.h"
#include "support/game_fixture.h"

namespace hr::test {

// The world y of a row's centre on the test lawn and the test pool: the line of that row's
// trigger, so a unit standing there joins the row. Rows 1 to 5 (row 0 answers 0).
constexpr float row_y(int row) {
  constexpr float y[6] = {0, 2.0f, 0.4f, -1.2f, -2.8f, -4.4f};
  return row >= 0 && row <= 5 ? y[row] : 0;
}

struct TestLawn : GameFixture {
  explicit TestLawn(const std::string& scene = "场景_测试_草坪") { load(scene); }
  static constexpr float row_y(int row) { return test::row_y(row); }

  // Live scene objects that pass `keep`.
  template <class F>
  int count_objects(F&& keep) {
    int n = 0;
    for (ObjectHandle h : engine.scene_objects())
      if (GameObject* o = h.get(); o && keep(*o)) ++n;
    return n;
  }
  int count_debris() {
    return count_objects([](GameObject& o) { return o.get_component<Data_掉落物主属性>() != nullptr; });
  }
  int count_named(const std::string& name) {
    return count_objects([&](GameObject& o) { return o.name() == name; });
  }
  int count_sounds(const std::string& clip) {
    return count_objects([&](GameObject& o) {
      auto* s = o.get_component<SoundObject>();
      return s && s->clip == clip;
    });
  }

  Data_单位主属性* spawn(const std::string& kind, float x, int row, int camp, float facing) {
    GameObject* o = engine.instantiate(kind);
    o->set_position({x, row_y(row), 0});
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = camp;
    d->判断_前进方向 = facing;
    return d;
  }
  Data_单位主属性* zombie(float x, int row = 3) { return spawn("Obj_普通僵尸", x, row, 2, -1); }
  // The scene's cell of a row and column (row 1 at the top, column 1 by the house), as the scene
  // has it: ground everywhere and water on the pool's rows 3 and 4, a base line at column 1.
  Data_地图格子* scene_cell(int row, int col) const {
    GameObject* o = engine.find("格子_" + std::to_string(row) + "_" + std::to_string(col));
    return o ? o->get_component<Data_地图格子>() : nullptr;
  }
  Data_单位主属性* pea_shooter(float x, int row = 3) { return spawn("Obj_豌豆射手", x, row, 1, 1); }
  static void speed(float gs) { Mannger_游戏管理器::GetMannger->游戏属性_游戏速度 = gs; }
  // Runs until `done` holds or `limit` seconds have passed; false on the limit.
  template <class F>
  bool run_until(F&& done, float limit) {
    for (int i = 0; i < static_cast<int>(limit / 0.02f); ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
};

}  // namespace hr::test
