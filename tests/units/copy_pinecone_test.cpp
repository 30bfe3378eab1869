// The copy pinecone on the test lawn: the conversion spreading through a group of plants, what is
// never converted, and one copy per plant even where a fallen plant would leave something behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Data_单位主属性.h"
#include "platform/engine.h"
#include "support/lawn.h"

namespace hr::test {
namespace {

struct PineLawn : TestLawn {
  int live(const std::string& label) {
    return count_objects([&](GameObject& o) {
      auto* d = o.get_component<Data_单位主属性>();
      return d && !o.is_destroy_pending() && d->标签 == label;
    });
  }
};

// A chain of pea shooters 3 apart: each copy reaches the next, so all turn; one 6 beyond the last
// stays. Copies take the pinecone's camp and facing.
TEST(CopyPinecone, ConversionSpreadsThroughAGroupOfPlants) {
  PineLawn w;
  w.spawn("Obj_复制松果", -6, 3, 1, 1);
  w.spawn("Obj_豌豆射手", -3, 3, 1, -1);  // faces the other way
  w.spawn("Obj_豌豆射手", -3, 2, 1, 1);
  w.spawn("Obj_豌豆射手", 0, 3, 1, 1);
  w.spawn("Obj_豌豆射手", 6, 3, 1, 1);
  w.seconds(4);
  EXPECT_EQ(w.live("豌豆射手"), 1);
  EXPECT_EQ(w.live("复制松果"), 4);
  for (ObjectHandle h : w.engine.scene_objects())
    if (GameObject* o = h.get())
      if (auto* d = o->get_component<Data_单位主属性>(); d && d->标签 == "复制松果") {
        EXPECT_EQ(d->判断_前进方向, 1);
        EXPECT_EQ(d->判断_阵营, 1);
      }
}

// Never converted: a plant outside the normal slot, a moving one, one of the other camp; and a
// pinecone restored by the endless mode converts nothing.
TEST(CopyPinecone, WhatIsNeverConverted) {
  struct Case {
    const char* name;
    void (*set)(Data_单位主属性& plant);
    bool restored;
  };
  const Case cases[] = {
      {"not in the normal slot", [](Data_单位主属性& p) { p.种植判断_普通 = false; }, false},
      {"moving", [](Data_单位主属性& p) { p.移动_移动速度 = 0.5f; }, false},
      {"other camp", [](Data_单位主属性& p) { p.判断_阵营 = 2; }, false},
      {"pinecone restored", [](Data_单位主属性&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PineLawn w;
    GameObject* o = w.engine.instantiate("Obj_复制松果");
    o->set_position({-4, row_y(3), 0});
    o->get_component<Data_单位主属性>()->无尽创建 = c.restored;
    Data_单位主属性* p = w.spawn("Obj_豌豆射手", -2, 3, 1, 1);
    c.set(*p);
    w.seconds(3);
    EXPECT_EQ(w.live("复制松果"), 1);
    EXPECT_EQ(w.live("豌豆射手"), 1);
  }
}

// A converted mushroom counts as destroyed: an awake revenge mushroom of its row, out of the
// pinecones' reach, fires.
TEST(CopyPinecone, AConvertedMushroomSetsOffTheRevengeMushroomOfItsRow) {
  PineLawn w;
  Mannger_游戏管理器::GetMannger->游戏属性_白天 = false;
  Data_单位主属性* revenge = w.spawn("Obj_复仇菇", 1, 3, 1, 1);
  w.spawn("Obj_小喷菇", -4, 3, 1, 1);
  w.frames(3);
  ASSERT_EQ(revenge->状态机_状态, "stand");
  w.spawn("Obj_复制松果", -6, 3, 1, 1);
  int shots = 0;
  w.run_until([&] {
    shots = std::max(shots, w.count_named("BT_子弹_复仇菇"));
    return shots > 0;
  }, 3);
  EXPECT_EQ(w.live("小喷菇"), 0);
  EXPECT_EQ(w.live("复仇菇"), 1);
  EXPECT_EQ(shots, 1);
}

// In the mushroom party a plant that falls on a cell leaves a small spray mushroom; one converted
// by a pinecone leaves only its copy.
TEST(CopyPinecone, OneCopyPerPlantEvenInTheMushroomParty) {
  PineLawn w;
  w.load("场景_挑战_蘑菇派对");
  w.frames(1);
  Mannger_游戏管理器::GetMannger->游戏属性_游戏速度 = 1;
  Data_单位主属性* pea = w.spawn("Obj_豌豆射手", -2.3f, 3, 1, 1);
  pea->判断_占据格子 = true;
  Data_单位主属性* pine = w.spawn("Obj_复制松果", -3.9f, 3, 1, 1);
  pine->判断_占据格子 = true;
  w.seconds(3);
  EXPECT_EQ(w.live("复制松果"), 2);
  EXPECT_EQ(w.live("小喷菇"), 0);
}

}  // namespace
}  // namespace hr::test
