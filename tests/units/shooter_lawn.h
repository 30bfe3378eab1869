// The test lawn for the ranged shooters: live projectiles, a zombie of chosen hit points, and a
// way to put a kind's frame event through its behaviour directly.
#pragma once

#include <string_view>
#include <vector>

#include "core/Data_单位主属性.h"
#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"
#include "support/lawn.h"
#include "units/plants/ranged/AI_豌豆射手ai.h"

namespace hr::test {

struct ShooterLawn : TestLawn {
  // Every live projectile, in creation order.
  std::vector<Data_子弹主属性*> shots() {
    std::vector<Data_子弹主属性*> out;
    for (ObjectHandle h : engine.scene_objects())
      if (GameObject* o = h.get(); o && !o->is_destroy_pending())
        if (auto* d = o->get_component<Data_子弹主属性>()) out.push_back(d);
    return out;
  }
  // A plain zombie that stands still with `hp` hit points (and no death threshold of its own).
  Data_单位主属性* dummy(float x, int row, float hp = 100000) {
    Data_单位主属性* z = zombie(x, row);
    z->生命值_上限值 = z->生命值_当前值 = hp;
    z->移动_移动速度 = 0;
    return z;
  }
  // A test unit of a camp with hit points and no death threshold.
  Data_单位主属性* unit(float x, int row, int camp, float hp = 5000) {
    Data_单位主属性* u = spawn("Obj_测试单位", x, row, camp, camp == 1 ? 1.f : -1.f);
    u->生命值_上限值 = u->生命值_当前值 = hp;
    u->生命值_临界值 = 0;
    return u;
  }
  static AI_豌豆射手ai& ai(Data_单位主属性* u) { return *u->game_object().get_component<AI_豌豆射手ai>(); }
  static void event(Data_单位主属性* u, std::string_view name) { ai(u).响应_事件响应(name); }
};

}  // namespace hr::test
