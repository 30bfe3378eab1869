// A bare battlefield for unit tests: the two managers on one object and units made by hand.
#pragma once

#include <functional>
#include <string>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/render_components.h"
#include "support/game_fixture.h"

namespace hr::test {

struct UnitWorld {
  GameFixture f;
  Mannger_游戏管理器* gm = nullptr;
  Mannger_UI管理器* ui = nullptr;

  explicit UnitWorld(bool with_ui = false) {
    GameObject* o = f.engine.create_object("管理器");
    gm = o->add_component<Mannger_游戏管理器>();
    if (with_ui) ui = o->add_component<Mannger_UI管理器>();
  }

  // A unit tagged "单位" with a 1 x 1 collider and 100 hit points; `fill` runs before its
  // creation step, as a creator would.
  Data_单位主属性* unit(Vec3 at = {}, const std::function<void(Data_单位主属性&)>& fill = {}) {
    GameObject* o = f.engine.create_object("单位");
    o->set_tag("单位");
    o->set_position(at);
    o->add_component<BoxCollider>();
    auto* d = o->add_component<Data_单位主属性>();
    d->生命值_上限值 = d->生命值_当前值 = 100;
    if (fill) fill(*d);
    return d;
  }

  // Registers the unit in a row the way a row trigger does.
  void join_row(Data_单位主属性* d, int row) {
    gm->单位集_添加(row, d);
    d->判断_行 = row;
  }

  void status(Data_单位主属性* d, const std::string& name, float seconds) {
    f.engine.send_message(d->game_object(), "事件响应_状态", Value(Value::Array{Value(name), Value(seconds)}));
  }
};

}  // namespace hr::test
