// The unit record's own rules: creation, water platforms, knock-back, the pharaoh floor, the
// mushroom-party swap, the toxin burst, drowning and what a unit pays or wakes when it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/markers/TX_状态标记.h"
#include "unit_world.h"

namespace {

using hr::test::UnitWorld;
using U = Data_单位主属性;

// A handle resolves to null once its object has been removed. Tests that expect a unit to go take
// its handle beforehand and ask this, since the raw U* must not be read afterwards.
bool gone(const hr::ObjectHandle& h) { return h.get() == nullptr; }

TEST(UnitRules, CreationRegistersTheUnitAndRemembersItsStart) {
  UnitWorld w;
  U* u = w.unit({1, 2, 0}, [](U& d) { d.攻击_伤害值 = 30; });
  // Stands at {4, 4} but carries a preset start of {-3, 1}. The two differ so that the check below
  // can tell a kept preset from one overwritten by the position, which is what happens to the
  // first unit.
  U* restored = w.unit({4, 4, 0}, [](U& d) {
    d.无尽创建 = true;
    d.初始位置 = {-3, 1};
  });
  w.f.frames(1);
  EXPECT_EQ(u->初始位置, (hr::Vec2{1, 2}));
  EXPECT_EQ(restored->初始位置, (hr::Vec2{-3, 1}));
  EXPECT_FALSE(restored->无尽创建);  // cleared at the end of the first frame
  EXPECT_FLOAT_EQ(u->攻击_初始伤害值, 30);
  // Must stop here on a wrong size, because the next line indexes the list. The units are listed
  // in creation order.
  ASSERT_EQ(w.gm->Obj总单位集.size(), 2u);
  EXPECT_EQ(w.gm->Obj总单位集[0].get(), u);
}

TEST(UnitRules, OnlyGroundClassesBoardAWaterPlatform) {
  struct Row {
    单位_碰撞类型 t;
    bool boards;
  };
  const Row rows[] = {{单位_碰撞类型::地面, true},  {单位_碰撞类型::低矮, true},  {单位_碰撞类型::伏地, true},
                      {单位_碰撞类型::地底, false}, {单位_碰撞类型::低空, false}, {单位_碰撞类型::飞行, false},
                      {单位_碰撞类型::无, false}};
  for (const Row& r : rows) {
    UnitWorld w;
    // A "单位" collider without a unit record is skipped, not taken for a platform.
    hr::GameObject* stray = w.f.engine.create_object("杂物");
    stray->set_tag("单位");
    stray->add_component<hr::BoxCollider>();
    U* pad = w.unit({}, [](U& d) {
      d.底座_水承载 = true;
      d.判断_身高 = 0.8f;
    });
    // The platform gets its own creation frame first, so it is already in place when the rider
    // goes through its creation.
    w.f.frames(1);
    U* rider = w.unit({}, [&](U& d) {
      d.判断_碰撞类型 = r.t;
      // Starts at 2, away from the platform's 判断_身高 of 0.8. A rider that boards takes over 0.8,
      // while one that does not keeps 2.
      d.判断_高度 = 2;
    });
    w.f.frames(1);
    const int t = static_cast<int>(r.t);
    EXPECT_EQ(pad->承载单位.size(), r.boards ? 1u : 0u) << t;
    EXPECT_EQ(rider->特性_可下水, r.boards) << t;
    EXPECT_FLOAT_EQ(rider->判断_高度, r.boards ? 0.8f : 2) << t;
    EXPECT_TRUE(pad->承载单位.empty() || pad->承载单位[0].get() == rider) << t;
  }
}

TEST(UnitRules, AUnitBoardsOnlyOneOfTwoPlatforms) {
  UnitWorld w;
  U* a = w.unit({}, [](U& d) { d.底座_水承载 = true; });
  U* b = w.unit({}, [](U& d) { d.底座_水承载 = true; });
  w.f.frames(1);
  // Platforms do not board each other's... unless one stands on the other; start clean.
  a->承载单位.clear();
  // Both pads stand on the same spot and may have boarded each other in their creation frame. With
  // both lists emptied, the sum below counts the new unit alone, whichever pad takes it.
  b->承载单位.clear();
  w.unit();
  w.f.frames(1);
  EXPECT_EQ(a->承载单位.size() + b->承载单位.size(), 1u);
}

TEST(UnitRules, KnockBackSlidesAndSettles) {
  struct Row {
    const char* what;
    float speed, strength, dir, moved, left;
  };
  // The strength is not the distance itself: 4 moves the unit by about 1, and 击退_击退方向 only gives
  // the sign. With game speed 0 the slide and its decay both stop, so the full 4 is left after the
  // second.
  const Row rows[] = {
      {"4 slides about one unit", 1, 4, 1, 1, 0},
      {"to the left", 1, 4, -1, -1, 0},
      {"paused: no slide, no decay", 0, 4, 1, 0, 4},
  };
  for (const Row& r : rows) {
    UnitWorld w;
    U* u = w.unit({2, 0, 0});
    w.f.frames(1);
    w.gm->游戏属性_游戏速度 = r.speed;
    u->击退_击退距离 = r.strength;
    u->击退_击退方向 = r.dir;
    w.f.seconds(1);
    EXPECT_NEAR(u->game_object().position().x - 2, r.moved, 0.05f) << r.what;
    // Near zero this comparison allows practically no slack, so the remaining strength has to
    // settle at zero and not just become small.
    EXPECT_FLOAT_EQ(u->击退_击退距离, r.left) << r.what;
  }
}

TEST(UnitRules, CosmicEnergyIsClampedToCapacity) {
  UnitWorld w;
  // Sets no capacity, so its 3 falls to 0. The unit after it has room for 2, so its 5 falls to 2.
  U* none = w.unit({}, [](U& d) { d.宇宙能量_当前值 = 3; });
  U* two = w.unit({}, [](U& d) {
    d.宇宙能量_上限值 = 2;
    d.宇宙能量_当前值 = 5;
  });
  w.f.frames(1);
  EXPECT_EQ(none->宇宙能量_当前值, 0);
  EXPECT_EQ(two->宇宙能量_当前值, 2);
}

TEST(UnitRules, PharaohFloorHoldsOnlyUnitsWithAThreshold) {
  struct Row {
    const char* what;
    float threshold, buff, hp;
    float hp_after;
    const char* state_after;
  };
  // In the first row -20 is lifted to 1 and the state goes from "death" back to "stand". The last
  // row has the buff and the threshold but 30 health, and its "death" stays: the state is reset
  // only together with the lift, not by the buff alone.
  const Row rows[] = {
      {"zombie under the buff", 50, 3, -20, 1, "stand"},
      {"threshold below 1 (a plant)", 0.5f, 3, -20, -20, "death"},
      {"no buff", 50, 0, -20, -20, "death"},
      {"still alive: untouched", 50, 3, 30, 30, "death"},
  };
  for (const Row& r : rows) {
    UnitWorld w;
    U* u = w.unit();
    w.f.frames(1);
    u->生命值_临界值 = r.threshold;
    u->状态_法老王BUFF = r.buff;
    u->生命值_当前值 = r.hp;
    u->状态机_状态 = "death";
    w.f.frames(1);
    EXPECT_FLOAT_EQ(u->生命值_当前值, r.hp_after) << r.what;
    EXPECT_EQ(u->状态机_状态, r.state_after) << r.what;
  }
}

TEST(UnitRules, DeathClearsTheGarlicStun) {
  UnitWorld w;
  U* u = w.unit();
  w.f.frames(1);
  // The stun is still at 1 when the health reaches 0. One frame later it must be exactly 0 and the
  // overall speed back at 1, so a dead unit is not left slowed.
  u->状态_大蒜晕眩 = 1;
  u->生命值_当前值 = 0;
  w.f.frames(1);
  EXPECT_EQ(u->状态_大蒜晕眩, 0);
  EXPECT_FLOAT_EQ(u->属性修正_全局速度, 1);
}

TEST(UnitRules, MushroomPartyReplacesDeadPlantedUnits) {
  struct Row {
    const char* what;
    const char* challenge;
    const char* kind;
    bool planted;
    float speed;
    bool replaced;
  };
  // The first row meets every condition: the right challenge, a kind that is not the puff, a
  // planted unit and no walking speed. Each later row breaks one of them and must leave the dead
  // unit alone.
  const Row rows[] = {
      {"planted shooter", "蘑菇派对", "豌豆射手", true, 0, true},
      {"walking plant", "蘑菇派对", "霸王蕉", true, 1, false},
      {"already a puff", "蘑菇派对", "小喷菇", true, 0, false},
      {"not on a cell", "蘑菇派对", "豌豆射手", false, 0, false},
      {"another challenge", "黄金时间", "豌豆射手", true, 0, false},
  };
  for (const Row& r : rows) {
    UnitWorld w(true);
    w.ui->挑战关卡标签 = r.challenge;
    U* u = w.unit({}, [&](U& d) {
      d.标签 = r.kind;
      d.判断_占据格子 = r.planted;
      d.种植判断_普通 = r.planted;
      d.移动_移动速度 = r.speed;
    });
    w.f.frames(1);
    const hr::ObjectHandle h = u->game_object().handle();
    u->生命值_当前值 = 0;
    w.f.frames(1);
    // Only the replaced unit disappears within this single frame. The others are dead too but are
    // still there after it, so a missing object means the swap took place.
    EXPECT_EQ(gone(h), r.replaced) << r.what;
  }
}

class ToxinBurst : public ::testing::Test {
 protected:
  UnitWorld w;
  U* source = nullptr;

  // The defaults go in before fill runs, so a test can override them, for example the camp. An
  // empty fill is skipped, because calling an empty std::function throws.
  U* add(int row, float x, const std::function<void(U&)>& fill = {}) {
    U* u = w.unit({x, 0, 0}, [&](U& d) {
      d.判断_阵营 = 2;
      d.判断_身高 = 1.5f;
      if (fill) fill(d);
    });
    w.join_row(u, row);
    return u;
  }
  // Finds markers by scanning the whole scene for those that point back at the unit. Objects
  // already waiting to be destroyed are skipped, so a marker on its way out does not count.
  int markers_on(const U* u) {
    int n = 0;
    for (hr::ObjectHandle h : w.f.engine.scene_objects())
      if (hr::GameObject* o = h.get(); o && !o->is_destroy_pending())
        if (auto* m = o->get_component<TX_状态标记>(); m && m->Data_主属性.get() == u) ++n;
    return n;
  }
  // The source must be set and all units added before this call. The first frame completes
  // everyone's creation; then the source is put at 40 health, under its threshold of 50, while
  // poisoned, and the second frame carries the burst. The source is gone afterwards, so its handle
  // has to be taken earlier.
  void burst() {
    w.f.frames(1);
    source->生命值_临界值 = 50;
    source->生命值_当前值 = 40;
    source->状态_毒蝎草毒素 = 1;
    w.f.frames(1);
  }
};

TEST_F(ToxinBurst, SpreadsToLivingAlliesOfTheNeighbouringRows) {
  source = add(1, 0);
  U* below = add(2, 1);
  U* halved = add(1, -2, [](U& d) { d.属性修正_毒液抗性 = 0.5f; });
  // At the same x of 5.5 a unit of default thickness is "too far" in the table below, so a
  // target's thickness adds to the burst's reach.
  U* thick = add(2, 5.5f, [](U& d) { d.判断_厚度 = 0.6f; });
  U* poisoned = add(1, 1, [](U& d) { d.状态_毒蝎草毒素 = 1; });
  struct Spared {
    const char* what;
    U* u;
  };
  const Spared spared[] = {
      {"two rows away", add(3, 0)},
      {"other camp", add(1, 1, [](U& d) { d.判断_阵营 = 1; })},
      {"not living", add(1, 1, [](U& d) { d.判断_生物 = false; })},
      {"flying", add(2, 1, [](U& d) { d.判断_碰撞类型 = 单位_碰撞类型::飞行; })},
      {"lying flat", add(2, 1, [](U& d) { d.判断_碰撞类型 = 单位_碰撞类型::伏地; })},
      {"underground", add(2, 1, [](U& d) { d.判断_碰撞类型 = 单位_碰撞类型::地底; })},
      {"too far", add(1, 5.5f)},
      {"already dead", add(1, 1, [](U& d) { d.生命值_当前值 = 0; })},
  };
  // Kept out of the table because its health is checked as well. The table cannot do that for all
  // rows, since "already dead" starts at 0 and not at 100.
  U* hidden = add(2, 1, [](U& d) { d.状态_全息花圈 = 5; });
  const hr::ObjectHandle src = source->game_object().handle();
  burst();

  EXPECT_TRUE(gone(src));
  for (U* u : {below, thick}) {
    EXPECT_FLOAT_EQ(u->生命值_当前值, 50);
    // The tolerance leaves room for a frame's countdown from the full 5 s.
    EXPECT_NEAR(u->状态_毒蝎草毒素, 5, 0.05f);
    EXPECT_EQ(markers_on(u), 1);
  }
  // Full damage is 50; a resistance of 0.5 halves it to 25, so 100 becomes 75.
  EXPECT_FLOAT_EQ(halved->生命值_当前值, 75);
  // Already poisoned: no second marker, timer renewed to at least 5 s.
  EXPECT_FLOAT_EQ(poisoned->生命值_当前值, 50);
  EXPECT_NEAR(poisoned->状态_毒蝎草毒素, 5, 0.05f);
  // Its earlier poison was written straight into the field, which makes no marker, so 0 here
  // proves the burst added none.
  EXPECT_EQ(markers_on(poisoned), 0);
  for (const Spared& s : spared) {
    EXPECT_EQ(s.u->状态_毒蝎草毒素, 0) << s.what;
    EXPECT_EQ(markers_on(s.u), 0) << s.what;
  }
  EXPECT_EQ(hidden->状态_毒蝎草毒素, 0);
  EXPECT_FLOAT_EQ(hidden->生命值_当前值, 100);
}

TEST_F(ToxinBurst, AUnitOutsideEveryRowSpreadsNothing) {
  // Built with w.unit and never passed to join_row, unlike units from add. The neighbour is only
  // 0.5 away, so distance cannot be what spares it.
  source = w.unit({}, [](U& d) { d.判断_阵营 = 2; });
  U* near = add(1, 0.5f);
  const hr::ObjectHandle src = source->game_object().handle();
  burst();
  EXPECT_TRUE(gone(src));
  EXPECT_EQ(near->状态_毒蝎草毒素, 0);
}

TEST(UnitRules, SwallowedUnitsGoAtTheEndOfTheFrame) {
  UnitWorld w;
  U* u = w.unit();
  w.f.frames(1);
  const hr::ObjectHandle h = u->game_object().handle();
  // Health is left untouched, so the swallowed status alone removes the unit.
  u->状态_被吞噬 = 1;
  w.f.frames(1);
  EXPECT_TRUE(gone(h));
}

// Drowning, on the pool scene with its real water lanes.
class UnitWater : public ::testing::Test {
 protected:
  hr::test::GameFixture f;
  void SetUp() override { f.load("场景_测试_泳池"); }
  // The height picks the ground: the tests use -1.7 for a water lane and 0 for dry land. As fill
  // runs last, it can override the camp and direction.
  U* spawn(float y, const std::function<void(U&)>& fill = {}) {
    hr::GameObject* o = f.engine.instantiate("Obj_测试单位");
    o->set_position({2, y, 0});
    auto* d = o->get_component<U>();
    d->判断_阵营 = 2;
    d->判断_前进方向 = -1;
    if (fill) fill(*d);
    return d;
  }
};

TEST_F(UnitWater, WalkersDrownAndSwimmersStay) {
  struct Row {
    const char* what;
    std::function<void(U&)> fill;
    bool drowns;
  };
  const std::vector<Row> rows = {
      {"walker", {}, true},
      {"may enter water", [](U& d) { d.特性_可下水 = true; }, false},
      {"low flyer", [](U& d) { d.判断_碰撞类型 = 单位_碰撞类型::低空; }, false},
      {"flyer", [](U& d) { d.判断_碰撞类型 = 单位_碰撞类型::飞行; }, false},
      {"no class", [](U& d) { d.判断_碰撞类型 = 单位_碰撞类型::无; }, false},
      {"non-physical", [](U& d) { d.特性_非实体单位 = true; }, false},
  };
  std::vector<hr::ObjectHandle> water, dry;
  for (const Row& r : rows) {
    water.push_back(spawn(-1.7f, r.fill)->game_object().handle());
    // A plain walker on land accompanies each row as a control, so a removal in the water cannot
    // come from something that hits the whole field.
    dry.push_back(spawn(0.0f)->game_object().handle());
  }
  f.frames(3);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(gone(water[i]), rows[i].drowns) << rows[i].what;
    EXPECT_FALSE(gone(dry[i])) << rows[i].what << " on land";
  }
}

TEST_F(UnitWater, LosingThePlatformFlagDrownsAtOnce) {
  U* u = spawn(-1.7f, [](U& d) { d.特性_可下水 = true; });
  f.frames(5);
  // Confirms that the unit is in the water and survives there thanks to the flag. Without this,
  // its removal one frame after losing the flag would prove nothing.
  ASSERT_TRUE(u->判断_在水中);
  const hr::ObjectHandle h = u->game_object().handle();
  u->特性_可下水 = false;
  f.frames(1);
  EXPECT_TRUE(gone(h));
}

TEST(UnitRules, DestroyedUnitsPayTheTwoPlayerBonuses) {
  struct Row {
    const char* what;
    const char* kind;
    int camp;
    bool planted;
    bool pot1, pot2, ins1, ins2;
    int sun1, sun2;
  };
  // A cauldron pays the opponent of the lost unit: a planted unit of camp 2 gives camp 1 its 20.
  // Insurance pays the flag's own camp: a lost flag of camp 1 gives camp 1 its 300. Each row
  // checks both purses, so a payment to the wrong side shows up.
  const Row rows[] = {
      {"camp 2 planted, camp 1 cauldron", "x", 2, true, true, false, false, false, 20, 0},
      {"camp 2 planted, no cauldron", "x", 2, true, false, true, false, false, 0, 0},
      {"camp 1 planted, camp 2 cauldron", "x", 1, true, false, true, false, false, 0, 20},
      {"not planted", "x", 2, false, true, true, false, false, 0, 0},
      {"flag of camp 1 insured", "Z科技旗帜", 1, false, false, false, true, false, 300, 0},
      {"flag of camp 1, camp 2 insured", "Z科技旗帜", 1, false, false, false, false, true, 0, 0},
      {"flag of camp 2 insured", "Z科技旗帜", 2, false, false, false, false, true, 0, 300},
  };
  for (const Row& r : rows) {
    UnitWorld w(true);
    w.ui->阵营1大锅 = r.pot1;
    w.ui->阵营2大锅 = r.pot2;
    w.ui->阵营1Z科技保险公司 = r.ins1;
    w.ui->阵营2Z科技保险公司 = r.ins2;
    U* u = w.unit({}, [&](U& d) {
      d.标签 = r.kind;
      d.判断_阵营 = r.camp;
      d.判断_占据格子 = r.planted;
    });
    w.f.frames(1);
    // The unit is destroyed at unchanged health, so the bonus hangs on its removal and not on its
    // health running out.
    w.f.engine.destroy(&u->game_object());
    w.f.frames(1);
    EXPECT_EQ(w.ui->资源_阳光, r.sun1) << r.what;
    EXPECT_EQ(w.ui->资源_阳光2, r.sun2) << r.what;
  }
}

// Stands in for the revenge mushroom's behaviour: counts the calls it gets.
class 复仇记录 : public hr::Component {
  HR_COMPONENT(复仇记录, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<复仇记录>& b) { b.method("复仇菇攻击", &复仇记录::复仇菇攻击); }
  int* calls = nullptr;  // outlives the mushroom, which may be gone when the test reads it
  void 复仇菇攻击(const hr::Value&) { ++*calls; }
};

TEST(UnitRules, AFallenMushroomWakesTheRevengeMushroomsOfItsRow) {
  struct Row {
    const char* what;
    bool mushroom;
    int row;
    const char* kind;
    const char* state;
    int calls;
    bool avenger_going = false;  // the revenge mushroom is destroyed in the same frame
  };
  // The first row is a full match: a fallen mushroom and a revenge mushroom in the same row, in
  // state "stand". The state "attack" works as well, "sj" does not. The last row matches too, yet
  // expects no call because the avenger is leaving.
  const Row rows[] = {
      {"standing", true, 2, "复仇菇", "stand", 1},
      {"attacking", true, 2, "复仇菇", "attack", 1},
      {"asleep", true, 2, "复仇菇", "sj", 0},
      {"another kind", true, 2, "豌豆射手", "stand", 0},
      {"another row", true, 3, "复仇菇", "stand", 0},
      {"the fallen one is no mushroom", false, 2, "复仇菇", "stand", 0},
      {"going in the same frame", true, 2, "复仇菇", "stand", 0, true},
  };
  for (const Row& r : rows) {
    UnitWorld w;
    U* fallen = w.unit({}, [&](U& d) { d.种族_蘑菇 = r.mushroom; });
    w.join_row(fallen, 2);
    U* avenger = w.unit({}, [&](U& d) {
      d.标签 = r.kind;
      d.状态机_状态 = r.state;
    });
    w.join_row(avenger, r.row);
    int calls = 0;
    // The counter is attached before any frame runs, as the method writes through the pointer
    // without checking it.
    avenger->game_object().add_component<复仇记录>()->calls = &calls;
    w.f.frames(1);
    // Requested before the fallen unit's own removal, so the avenger is already on its way out
    // when the mushroom goes.
    if (r.avenger_going) w.f.engine.destroy(&avenger->game_object());
    w.f.engine.destroy(&fallen->game_object());
    w.f.frames(1);
    EXPECT_EQ(calls, r.calls) << r.what;
  }
}

}  // namespace
