// Row registration through the row triggers and the row-list operations of the game manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/field/Data_行单位集主属性.h"
#include "field_world.h"
#include "support/test_components.h"

namespace hr::test {
namespace {

TEST(ManagerRows, RowTriggerRegistersOnceAndCrossingRowsAddsNothing) {
  FieldWorld w;
  Data_单位主属性* d = w.unit({3, w.row_y(2), 0});
  EXPECT_EQ(d->判断_行, 0);  // no row before the first physics step
  w.f.frames(1);
  EXPECT_EQ(d->判断_行, 2);
  EXPECT_EQ(d->game_object().layer(), 12);
  EXPECT_EQ(w.count_in_row(2, d), 1);
  EXPECT_EQ(w.gm->Obj总单位集.size(), 1u);

  // On layer 12 it meets no row trigger: walking through row 3 changes nothing.
  d->game_object().set_position({3, w.row_y(3), 0});
  w.f.frames(3);
  EXPECT_EQ(d->判断_行, 2);
  EXPECT_EQ(w.count_in_row(2, d), 1);
  EXPECT_EQ(w.count_in_row(3, d), 0);
}

TEST(ManagerRows, Layer11IsRegisteredAgainAndMayBeListedTwice) {
  FieldWorld w;
  Data_单位主属性* d = w.unit({3, w.row_y(2), 0});
  w.f.frames(1);

  // A lane change: out of row 2, onto layer 11, into row 3's trigger.
  w.gm->单位集_删除(2, d);
  d->game_object().set_layer(11);
  d->game_object().set_position({3, w.row_y(3), 0});
  w.f.frames(1);
  EXPECT_EQ(d->判断_行, 3);
  EXPECT_EQ(d->game_object().layer(), 12);
  EXPECT_EQ(w.count_in_row(2, d), 0);
  EXPECT_EQ(w.count_in_row(3, d), 1);

  // Out of the trigger, onto layer 11 without leaving the list, and back: listed a second time.
  d->game_object().set_position({3, 20, 0});
  w.f.frames(1);
  d->game_object().set_layer(11);
  d->game_object().set_position({3, w.row_y(3), 0});
  w.f.frames(1);
  EXPECT_EQ(w.count_in_row(3, d), 2);
}

TEST(ManagerRows, TallColliderTouchingTwoRowsInOneStepJoinsOnlyOne) {
  FieldWorld w;
  Data_单位主属性* d = w.unit({3, w.row_y(3), 0}, 2, [](Data_单位主属性& u) {
    u.game_object().get_component<BoxCollider>()->size = {0.6f, 2.0f};
    u.game_object().get_component<BoxCollider>()->offset = {0, 1.0f};
  });
  w.f.frames(1);
  int rows = 0;
  for (int r = 1; r <= 6; ++r) rows += w.count_in_row(r, d);
  EXPECT_EQ(rows, 1);
  EXPECT_TRUE(d->判断_行 == 2 || d->判断_行 == 3);
  EXPECT_EQ(w.count_in_row(d->判断_行, d), 1);
}

TEST(ManagerRows, RowNumbersOutsideOneToSix) {
  FieldWorld w;
  Data_单位主属性* d = w.unit({3, 20, 0});  // far from every trigger
  w.f.frames(1);
  for (int row : {0, 7, -1}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(w.gm->单位集_获取(row), nullptr);
    d->game_object().set_layer(0);
    w.gm->单位集_添加(row, d);
    EXPECT_EQ(d->game_object().layer(), 12);  // the layer is set whatever the row
    w.gm->单位集_删除(row, d);                 // nothing to do, nothing breaks
  }
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(w.count_in_row(r, d), 0);
  w.gm->单位集_添加(1, nullptr);
  EXPECT_TRUE(w.gm->单位集_获取(1)->empty());
}

TEST(ManagerRows, RemoveTakesTheFirstOccurrenceOnlyAndDestroyedEntriesStay) {
  FieldWorld w;
  Data_单位主属性* a = w.unit({3, 20, 0});
  Data_单位主属性* b = w.unit({4, 20, 0});
  w.f.frames(1);
  w.gm->单位集_添加(6, a);
  w.gm->单位集_添加(6, b);
  w.gm->单位集_添加(6, a);
  w.gm->单位集_删除(6, a);
  auto* row = w.gm->单位集_获取(6);
  ASSERT_EQ(row->size(), 2u);
  EXPECT_EQ((*row)[0].get(), b);
  EXPECT_EQ((*row)[1].get(), a);
  w.gm->单位集_删除(5, a);  // not listed there
  EXPECT_EQ(row->size(), 2u);

  w.f.engine.destroy(&b->game_object());
  w.f.frames(1);
  ASSERT_EQ(row->size(), 2u);
  EXPECT_EQ((*row)[0].get(), nullptr);
  EXPECT_EQ(w.gm->Obj总单位集.size(), 2u);
}

// The scans' walk hands over, in list order, exactly the live entries of the other camps: what a
// walk over the whole list that resolves every entry would pick. Entries are listed by hand (far
// from the triggers) so each case lays out its row exactly.
TEST(ManagerRows, ScanWalkKeepsListOrderAndSkipsDeadAndOwnCamp) {
  struct Case {
    const char* what;
    std::vector<int> camps;       // one unit per camp, listed in this order
    std::vector<int> destroyed;   // indices of units destroyed after listing
    std::vector<int> listed_again;  // indices listed a second time, as a row change does
    int scanner_camp;
  };
  const Case cases[] = {
      {"mixed camps", {1, 2, 1, 2, 2, 1}, {}, {}, 1},
      {"the other side scans", {1, 2, 1, 2, 2, 1}, {}, {}, 2},
      {"dead entries of both camps", {2, 1, 2, 2, 1, 2}, {0, 1, 3}, {}, 1},
      {"listed twice, then dead", {2, 2, 1, 2}, {1}, {0, 1, 3}, 1},
      {"no camp skipped", {1, 2, 1, 2}, {2}, {1}, Mannger_游戏管理器::不略过阵营},
      {"only friends", {1, 1, 1}, {}, {}, 1},
      {"piles of one camp", {1, 1, 2, 2, 2, 1, 1, 1, 2, 1}, {3, 6}, {}, 1},
      {"piles, the other side scans", {1, 1, 2, 2, 2, 1, 1, 1, 2, 1}, {3, 6}, {2}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldWorld w;
    std::vector<Data_单位主属性*> units;
    for (size_t i = 0; i < c.camps.size(); ++i) units.push_back(w.unit({static_cast<float>(i), 20, 0}, c.camps[i]));
    w.f.frames(1);
    for (Data_单位主属性* u : units) w.gm->单位集_添加(4, u);
    for (int i : c.listed_again) {
      w.gm->单位集_添加(4, units[static_cast<size_t>(i)]);
    }
    std::vector<ObjectHandle> handles;
    for (Data_单位主属性* u : units) handles.push_back(u->game_object().handle());
    for (int i : c.destroyed) w.f.engine.destroy(&units[static_cast<size_t>(i)]->game_object());
    w.f.frames(1);

    std::vector<const Data_单位主属性*> expected;
    for (const auto& e : *w.gm->单位集_获取(4)) {
      const Data_单位主属性* u = hr::Ref<Data_单位主属性>(e).get();  // resolved the long way
      if (u && u->判断_阵营 != c.scanner_camp) expected.push_back(u);
    }
    std::vector<const Data_单位主属性*> seen;
    w.gm->单位集_扫描(4, c.scanner_camp, [&](Data_单位主属性& u) {
      seen.push_back(&u);
      return false;
    });
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(w.gm->单位集_获取(4)->size(), units.size() + c.listed_again.size());  // the dead stay listed

    // An early stop ends the walk on the first unit f takes.
    int calls = 0;
    w.gm->单位集_扫描(4, c.scanner_camp, [&](Data_单位主属性&) { return ++calls == 2; });
    EXPECT_EQ(calls, std::min<int>(2, static_cast<int>(expected.size())));
  }
}

// Units that join or leave the row while a walk runs: a joiner of the walked camp is seen at the
// end, the friendly ones it passes (a pile in one run) are not, and one taken out ahead is missed.
TEST(ManagerRows, ScanWalkSeesJoinersAndLeaversDuringTheWalk) {
  FieldWorld w;
  std::vector<Data_单位主属性*> u;
  for (int camp : {2, 1, 1, 1, 2, 2, 1, 2, 2, 1}) u.push_back(w.unit({static_cast<float>(u.size()), 20, 0}, camp));
  w.f.frames(1);
  for (size_t i = 0; i < 6; ++i) w.gm->单位集_添加(3, u[i]);
  std::vector<const Data_单位主属性*> seen;
  w.gm->单位集_扫描(3, 1, [&](Data_单位主属性& x) {
    seen.push_back(&x);
    if (&x == u[0]) {
      w.gm->单位集_删除(3, u[5]);
      for (size_t i = 6; i < 10; ++i) w.gm->单位集_添加(3, u[i]);  // friends 6 and 9 around 7 and 8
    }
    return false;
  });
  EXPECT_EQ(seen, (std::vector<const Data_单位主属性*>{u[0], u[4], u[7], u[8]}));
}

// A listed unit that changes camp is walked by its new camp from its next step on.
TEST(ManagerRows, ScanWalkFollowsACampChange) {
  FieldWorld w;
  Data_单位主属性* a = w.unit({3, 20, 0}, 2);
  Data_单位主属性* b = w.unit({4, 20, 0}, 2);
  w.f.frames(1);
  w.gm->单位集_添加(2, a);
  w.gm->单位集_添加(2, b);
  a->判断_阵营 = 1;
  w.f.frames(1);
  std::vector<const Data_单位主属性*> seen;
  w.gm->单位集_扫描(2, 1, [&](Data_单位主属性& u) {
    seen.push_back(&u);
    return false;
  });
  EXPECT_EQ(seen, std::vector<const Data_单位主属性*>{b});
  EXPECT_EQ(w.gm->Obj总单位集[0].阵营, 1);
}

// A row list changed by hand, not through 单位集_添加 / 单位集_删除, is walked as it now stands.
TEST(ManagerRows, ScanWalkFollowsARowListChangedByHand) {
  FieldWorld w;
  Data_单位主属性* a = w.unit({3, 20, 0}, 2);
  Data_单位主属性* b = w.unit({4, 20, 0}, 2);
  w.f.frames(1);
  w.gm->单位集_添加(5, a);
  const auto walk = [&] {
    std::vector<const Data_单位主属性*> seen;
    w.gm->单位集_扫描(5, 1, [&](Data_单位主属性& u) {
      seen.push_back(&u);
      return false;
    });
    return seen;
  };
  EXPECT_EQ(walk(), std::vector<const Data_单位主属性*>{a});
  w.gm->Obj单位集5.insert(w.gm->Obj单位集5.begin(), b);
  EXPECT_EQ(walk(), (std::vector<const Data_单位主属性*>{b, a}));
  w.gm->Obj单位集5.clear();
  EXPECT_TRUE(walk().empty());
}

// Each behaviour's creation step takes the current first-scan delay and advances it by a frame.
TEST(ManagerRows, ScanTimingAdvancesByFrameAndWraps) {
  register_test_components();
  FieldWorld w;
  w.f.frames(1);
  w.gm->检测_时间上限 = 0.05f;
  std::vector<float> delays;
  std::vector<Recorder*> scanners;
  for (int i = 0; i < 4; ++i) {
    delays.push_back(w.gm->检测_时间点);
    GameObject* o = w.f.engine.create_object("扫描" + std::to_string(i));
    auto* r = o->add_component<Recorder>();
    w.gm->检测_启动(*r, "ping");
    scanners.push_back(r);
    w.f.frames(1);
  }
  // 0, 0.02, 0.04, then 0.06 passes the limit and wraps.
  EXPECT_FLOAT_EQ(delays[0], 0);
  EXPECT_NEAR(delays[1], 0.02f, 1e-6);
  EXPECT_NEAR(delays[2], 0.04f, 1e-6);
  EXPECT_FLOAT_EQ(delays[3], 0);
  EXPECT_FLOAT_EQ(w.gm->检测_时间点, 0.02f);

  // The scans repeat every 0.1 s of engine time, also with the game paused.
  w.gm->游戏属性_游戏速度 = 0;
  const int before = scanners[0]->pings;
  w.f.seconds(1);
  EXPECT_NEAR(scanners[0]->pings - before, 10, 1);
}

// Over a long battle the dead leave the lists: each stays bounded by the living, and a scan still
// meets the living in the order they joined.
TEST(ManagerRows, DestroyedEntriesArePrunedOverALongBattle) {
  FieldWorld w;
  std::vector<const Data_单位主属性*> keepers;
  const auto keeper = [&] { keepers.push_back(w.unit({1.0f + static_cast<float>(keepers.size()), w.row_y(4), 0})); };
  keeper();
  keeper();
  for (int wave = 0; wave < 12; ++wave) {
    if (wave == 5) keeper();
    std::vector<Data_单位主属性*> fallen;
    for (int i = 0; i < 40; ++i) fallen.push_back(w.unit({5.0f + 0.1f * static_cast<float>(i), w.row_y(4), 0}));
    w.f.frames(2);
    for (Data_单位主属性* u : fallen) w.f.engine.destroy(&u->game_object());
    w.f.frames(60);
  }
  EXPECT_LE(w.gm->单位集_获取(4)->size(), 2 * keepers.size() + 64);
  EXPECT_LE(w.gm->Obj总单位集.size(), 2 * keepers.size() + 64);
  std::vector<const Data_单位主属性*> seen;
  w.gm->单位集_扫描(4, Mannger_游戏管理器::不略过阵营, [&](Data_单位主属性& u) {
    seen.push_back(&u);
    return false;
  });
  EXPECT_EQ(seen, keepers);
  std::vector<const Data_单位主属性*> listed;
  for (const auto& e : w.gm->Obj总单位集)
    if (const Data_单位主属性* u = e.get()) listed.push_back(u);
  EXPECT_EQ(listed, keepers);
}

// Within a second of deaths the lists hold only the living, still in the order they joined, so a
// battle that keeps the field full keeps its lists as long as the field.
TEST(ManagerRows, TheSweepLeavesOnlyTheLivingListed) {
  FieldWorld w;
  std::vector<const Data_单位主属性*> keepers[2];
  std::vector<Data_单位主属性*> fallen;
  const int rows[2] = {2, 4};
  for (int i = 0; i < 30; ++i)
    for (int r = 0; r < 2; ++r) {
      Data_单位主属性* u = w.unit({1.0f + 0.2f * static_cast<float>(i), w.row_y(rows[r]), 0});
      if (i % 3 == 1) keepers[r].push_back(u);
      else fallen.push_back(u);
    }
  w.f.frames(2);
  for (Data_单位主属性* u : fallen) w.f.engine.destroy(&u->game_object());
  w.f.seconds(1.1f);
  for (int r = 0; r < 2; ++r) {
    std::vector<const Data_单位主属性*> listed;
    for (const auto& e : *w.gm->单位集_获取(rows[r])) listed.push_back(e.get());
    EXPECT_EQ(listed, keepers[r]) << "row " << rows[r];
  }
  EXPECT_EQ(w.gm->Obj总单位集.size(), keepers[0].size() + keepers[1].size());
}

}  // namespace
}  // namespace hr::test
