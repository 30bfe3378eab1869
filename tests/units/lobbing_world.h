// The test lawn with a lobbing plant and test units around it, and the shells it lobs.
#pragma once

#include <string>
#include <vector>

#include "core/field_world.h"
#include "projectiles/Data_子弹主属性.h"
#include "units/plants/ranged/AI_西瓜投手ai.h"

namespace hr::test {

struct LobbingWorld : FieldWorld {
  // A plant of camp 1 facing right, with a full cool-down so it scans at once.
  Data_单位主属性* plant(const std::string& kind, float x, int row, float size = 1) {
    GameObject* o = f.engine.instantiate("Obj_" + kind);
    o->set_position({x, row_y(row), 0});
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = 1;
    d->判断_前进方向 = 1;
    d->属性修正_尺寸 = size;
    d->攻击_间隔 = d->攻击_间隔上限;
    return d;
  }
  static AI_西瓜投手ai* ai(Data_单位主属性* d) { return d->get_component<AI_西瓜投手ai>(); }
  // Makes the cool-down full and runs the repeating scan once.
  static Data_单位主属性* scan(Data_单位主属性* d) {
    d->攻击_间隔 = d->攻击_间隔上限;
    ai(d)->行动_目标集判断();
    return d->判断_当前目标.get();
  }
  std::vector<Data_子弹主属性*> shells() {
    std::vector<Data_子弹主属性*> out;
    for (ObjectHandle h : f.engine.scene_objects())
      if (GameObject* o = h.get(); o && !o->is_destroy_pending())
        if (auto* d = o->get_component<Data_子弹主属性>()) out.push_back(d);
    return out;
  }
  // The shells one "ATTACK" event makes.
  std::vector<Data_子弹主属性*> attack(Data_单位主属性* d) {
    const size_t before = shells().size();
    ai(d)->响应_事件响应("ATTACK");
    std::vector<Data_子弹主属性*> all = shells();
    return {all.begin() + static_cast<long>(before), all.end()};
  }
};

}  // namespace hr::test
