// The test lawn with the scene spawner template on it and a way to give it a one-route table.
#pragma once

#include <string>
#include <vector>

#include "level/Mannger_UI管理器.h"
#include "level/spawner/Data_刷怪器.h"
#include "platform/assets.h"
#include "support/lawn.h"

namespace hr::test {

struct SpawnerLawn : TestLawn {
  Data_刷怪器* s = nullptr;
  Mannger_UI管理器* ui = nullptr;

  SpawnerLawn() {
    GameObject* o = engine.instantiate("刷怪器");
    s = o->get_component<Data_刷怪器>();
    ui = Mannger_UI管理器::GetMannger;
  }
  ObjectHandle zombie_template() { return engine.assets().prototype("Obj_普通僵尸"); }
  // Slot 敌人1 spawns counts[w] plain zombies in wave w + 1; every other list is sized to match.
  void table(std::vector<int> counts, std::vector<float> pauses = {}, std::vector<bool> huge = {},
             std::vector<bool> last = {}, float first = 1) {
    const size_t n = counts.size();
    s->敌人1 = zombie_template();
    s->数量1 = std::move(counts);
    pauses.resize(n > 0 ? n - 1 : 0, 1);
    huge.resize(n, false);
    last.resize(n, false);
    s->每波时间 = pauses;
    s->一大波攻势 = huge;
    s->最后一波 = last;
    s->最大波数 = static_cast<int>(n);
    s->初始出兵时间 = first;
  }
  // Zombie-side units on the field, counted from the moment they are made (the unit list only
  // takes them at their creation step, a frame later).
  std::vector<Data_单位主属性*> zombie_list() const {
    std::vector<Data_单位主属性*> out;
    for (ObjectHandle h : engine.scene_objects())
      if (GameObject* o = h.get(); o && !o->is_destroy_pending())
        if (auto* u = o->get_component<Data_单位主属性>(); u && u->判断_阵营 == 2) out.push_back(u);
    return out;
  }
  int zombies() const { return static_cast<int>(zombie_list().size()); }
  void clear_zombies() {
    for (Data_单位主属性* u : zombie_list()) engine.destroy(&u->game_object());
  }
  // Banners on the field showing `art`.
  int banners(const std::string& art) const {
    int n = 0;
    for (ObjectHandle h : engine.scene_objects())
      if (GameObject* o = h.get())
        if (auto* b = o->get_component<Data_字幕>(); b && !o->is_destroy_pending() && b->图像 == art) ++n;
    return n;
  }
};

}  // namespace hr::test
