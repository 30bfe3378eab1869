// The test lawn (or pool) with its managers, and units spawned the way a creator spawns them.
#pragma once

#include <functional>
#include <string>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/Mannger_镜头管理器.h"
#include "core/field/Wj_割草机.h"
#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "support/game_fixture.h"
#include "support/lawn.h"

namespace hr::test {

struct FieldWorld {
  GameFixture f;
  Mannger_游戏管理器* gm = nullptr;
  Mannger_UI管理器* ui = nullptr;

  explicit FieldWorld(const std::string& scene = "场景_测试_草坪") {
    f.load(scene);
    gm = Mannger_游戏管理器::GetMannger;
    ui = Mannger_UI管理器::GetMannger;
  }

  static constexpr float row_y(int row) { return test::row_y(row); }

  // Obj_测试单位 at `at`, camp and facing set and `fill` run before its creation step.
  Data_单位主属性* unit(Vec3 at, int camp = 2, const std::function<void(Data_单位主属性&)>& fill = {}) {
    GameObject* o = f.engine.instantiate("Obj_测试单位");
    o->set_position(at);
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = camp;
    d->判断_前进方向 = camp == 1 ? 1.0f : -1.0f;
    if (fill) fill(*d);
    return d;
  }

  Wj_割草机* mower(int row) {
    GameObject* o = f.engine.find("割草机" + std::to_string(row));
    return o ? o->get_component<Wj_割草机>() : nullptr;
  }

  int count_in_row(int row, const Data_单位主属性* d) {
    int n = 0;
    if (auto* list = gm->单位集_获取(row))
      for (auto& ref : *list) n += ref.get() == d;
    return n;
  }
};

}  // namespace hr::test
