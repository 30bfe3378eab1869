// The straight shots with area effects: the fire forms' falling splash, the dragon-fruit shell's
// double hit, the cosmic hazelnut blasts and the ice flower's frost burst.
#include <gtest/gtest.h>

#include <string>

#include "projectile_world.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;
// Shots start at -1 and first touch the unit at 0 with their x near -0.5: the areas are measured
// from there. A spent shot (one hit) touches nobody else, so the units beyond are reached only by
// the area.
constexpr float kStart = -1;

TEST(AreaShots, FirePeaSplashesAFallingValueAlongItsRow) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* a = w.unit({0, y, 0});
  Data_单位主属性* b = w.unit({0.6f, y, 0});
  Data_单位主属性* c = w.unit({-2.4f, y, 0}, 2, [](Data_单位主属性& d) { d.判断_厚度 = 1; });  // behind the shot
  Data_单位主属性* beyond = w.unit({1.4f, y, 0});
  Data_单位主属性* other_row = w.unit({0, w.row_y(kRow - 1), 0});
  a->状态_冰冻 = b->状态_冰冻 = 3;
  w.f.frames(2);
  const float chilled = a->状态_钝击抗性;  // the blunt direct hit still finds a chilled
  const Ref<Data_子弹主属性> p(w.fire({kStart, y, 0}, {.damage = 30}, "BT_子弹_火焰豌豆"));
  EXPECT_EQ(w.arm(p.get())->current_animation(), "hzd_stand");
  w.f.seconds(0.2f);
  // a takes the direct hit and the first share of the splash; list order a, b, c.
  EXPECT_FLOAT_EQ(a->生命值_当前值, 200 - 30 * chilled - 20);
  EXPECT_FLOAT_EQ(b->生命值_当前值, 200 - 15);
  EXPECT_FLOAT_EQ(c->生命值_当前值, 200 - 11.25f);
  EXPECT_FLOAT_EQ(beyond->生命值_当前值, 200);
  EXPECT_FLOAT_EQ(other_row->生命值_当前值, 200);
  EXPECT_LE(a->状态_冰冻, 0);
  EXPECT_LE(b->状态_冰冻, 0);
  ASSERT_TRUE(p.get());
  EXPECT_EQ(w.arm(p.get())->current_animation(), "hzd_death");
}

// A unit that blocks piercing takes the direct hit and stops the shot: no thaw, no splash; met in
// the splash walk it ends the splash before itself.
TEST(AreaShots, PiercingBlockersStopTheFireSplash) {
  {
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* wall = w.unit({0, y, 0}, 2, [](Data_单位主属性& d) {
      d.特性_穿透抵挡 = true;
      d.状态_冰冻 = 3;
    });
    Data_单位主属性* beside = w.unit({0.7f, y, 0});
    w.f.frames(2);
    const float chilled = wall->状态_钝击抗性;
    const Ref<Data_子弹主属性> p(w.fire({kStart, y, 0}, {.hits = 3, .damage = 30}, "BT_子弹_火焰豌豆"));
    w.f.seconds(0.2f);
    EXPECT_FLOAT_EQ(wall->生命值_当前值, 200 - 30 * chilled);
    EXPECT_GT(wall->状态_冰冻, 0) << "not thawed";
    EXPECT_FLOAT_EQ(beside->生命值_当前值, 200);
    ASSERT_TRUE(p.get());
    EXPECT_LE(p->生命值_当前值, 0);
    EXPECT_EQ(w.arm(p.get())->current_animation(), "hzd_death");
  }
  {
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* a = w.unit({0, y, 0});
    w.unit({0.6f, y, 0}, 2, [](Data_单位主属性& d) { d.特性_穿透抵挡 = true; });
    Data_单位主属性* after = w.unit({0.8f, y, 0});
    w.f.frames(2);
    w.fire({kStart, y, 0}, {.damage = 30}, "BT_子弹_火焰豌豆");
    w.f.seconds(0.2f);
    EXPECT_FLOAT_EQ(a->生命值_当前值, 150);
    EXPECT_FLOAT_EQ(after->生命值_当前值, 200);
  }
}

// The splash value is the projectile's own and keeps falling from one hit to the next.
TEST(AreaShots, FireSplashKeepsFallingAcrossHits) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* a = w.unit({0, y, 0});
  Data_单位主属性* b = w.unit({4, y, 0});
  w.f.frames(2);
  w.fire({-2, y, 0}, {.hits = 2, .damage = 10}, "BT_子弹_火焰豌豆");
  w.f.seconds(0.8f);
  EXPECT_FLOAT_EQ(a->生命值_当前值, 200 - 10 - 20);
  EXPECT_FLOAT_EQ(b->生命值_当前值, 200 - 10 - 15);
}

// A pea that passes an igniting ally goes on as a fire pea, and that one burns and splashes.
TEST(AreaShots, APeaPassingAFireAllyBecomesAFirePea) {
  for (const char* pea : {"BT_子弹_豌豆射手", "BT_子弹_燃爆豌豆"}) {
    SCOPED_TRACE(pea);
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    w.unit({-1, y, 0}, 1, [](Data_单位主属性& d) { d.特性_点燃豌豆 = true; });
    Data_单位主属性* a = w.unit({2, y, 0});
    Data_单位主属性* b = w.unit({3.3f, y, 0});  // 1.8 past the point of contact
    w.f.frames(2);
    w.fire({-2.5f, y, 0}, {.damage = 20}, pea);
    w.f.seconds(0.5f);
    const bool burst = std::string(pea) == "BT_子弹_燃爆豌豆";
    EXPECT_LT(a->生命值_当前值, 200 - 20 - 19) << "direct hit and the first splash";
    // The pea's fire form reaches 1.5, the burst pea's 2.
    EXPECT_EQ(b->生命值_当前值 < 200, burst);
  }
}

// The dragon-fruit shell hits the unit it touches twice (direct and area) and every other enemy
// within 2.5 of its row once; front-only armour takes its own hits.
TEST(AreaShots, DragonFruitShellHitsTheTouchedUnitTwice) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* a = w.unit({0, y, 0});
  Data_单位主属性* b = w.unit({1.7f, y, 0});
  Data_单位主属性* far = w.unit({2.3f, y, 0});
  w.f.frames(2);
  w.fire({kStart, y, 0}, {.damage = 30}, "BT_子弹_火龙果炮");
  w.f.seconds(0.2f);
  EXPECT_FLOAT_EQ(a->生命值_当前值, 140);
  EXPECT_FLOAT_EQ(b->生命值_当前值, 170);
  EXPECT_FLOAT_EQ(far->生命值_当前值, 200);
}

// The big cosmic hazelnut shell blasts rows r − 1 to r + 1 within 4.5 and ignores low units; the
// small one its own row within 2. Neither has a separate direct hit.
TEST(AreaShots, CosmicHazelnutShellsBlastTheirRows) {
  struct Case {
    const char* tmpl;
    bool hits_rows_beside;
    float reach;
  };
  for (const Case& c : {Case{"BT_子弹_宇宙榛子炮", false, 2}, Case{"BT_子弹_宇宙榛子炮大", true, 4.5f}}) {
    SCOPED_TRACE(c.tmpl);
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* a = w.unit({0, y, 0});
    Data_单位主属性* within = w.unit({c.reach - 0.8f, y, 0});
    Data_单位主属性* beyond = w.unit({c.reach - 0.2f, y, 0});
    Data_单位主属性* above = w.unit({1, w.row_y(kRow - 1), 0});
    Data_单位主属性* below = w.unit({1, w.row_y(kRow + 1), 0});
    Data_单位主属性* low = w.unit({0.5f, y, 0}, 2, [](Data_单位主属性& d) { d.判断_碰撞类型 = 单位_碰撞类型::低矮; });
    w.f.frames(2);
    w.fire({kStart, y, 0}, {.damage = 30}, c.tmpl);
    w.f.seconds(0.2f);
    EXPECT_FLOAT_EQ(a->生命值_当前值, 170) << "once, as part of the blast";
    EXPECT_FLOAT_EQ(within->生命值_当前值, 170);
    EXPECT_FLOAT_EQ(beyond->生命值_当前值, 200);
    EXPECT_EQ(above->生命值_当前值 < 200, c.hits_rows_beside);
    EXPECT_EQ(below->生命值_当前值 < 200, c.hits_rows_beside);
    EXPECT_FLOAT_EQ(low->生命值_当前值, 200);
  }
}

// The ice-flower shot with one hit passes through chilled units, chilling them again, and is spent
// by the first unit that was not chilled.
TEST(AreaShots, IceFlowerShotPassesThroughChilledUnits) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* a = w.unit({0, y, 0}, 2, [](Data_单位主属性& d) { d.状态_冰冻 = 1; });
  Data_单位主属性* b = w.unit({1.5f, y, 0}, 2, [](Data_单位主属性& d) { d.状态_冰冻 = 1; });
  Data_单位主属性* c = w.unit({3, y, 0});
  Data_单位主属性* d = w.unit({4.5f, y, 0});
  w.f.frames(2);
  w.fire({-2, y, 0}, {.damage = 20}, "BT_子弹_冰花");
  w.f.seconds(0.8f);
  for (Data_单位主属性* u : {a, b, c}) {
    EXPECT_FLOAT_EQ(u->生命值_当前值, 180);
    EXPECT_GT(u->状态_冰冻, 4);
  }
  EXPECT_FLOAT_EQ(d->生命值_当前值, 200);
}

// A hit that brings a chilled unit to its critical hit points shatters it: the units within 2.5 in
// three rows are chilled 8 s and frozen 4 s (immune ones are left alone), and the shattered unit
// dies through its own damage handling: a zombie plays its death, an invincible unit stands.
TEST(AreaShots, IceFlowerFrostBurstFreezesAroundAndKillsThroughTheDeathPath) {
  for (bool invincible : {false, true}) {
    SCOPED_TRACE(invincible ? "invincible" : "zombie");
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    GameObject* zo = w.f.engine.instantiate("Obj_普通僵尸");
    zo->set_position({0, y, 0});
    auto* z = zo->get_component<Data_单位主属性>();
    z->判断_阵营 = 2;
    z->判断_前进方向 = -1;
    z->状态_无法移动 = true;
    w.f.frames(2);
    z->生命值_当前值 = z->生命值_临界值 + 10;
    z->状态_冰冻 = 2;
    z->特征_无敌 = invincible;
    Data_单位主属性* above = w.unit({1.5f, w.row_y(kRow - 1), 0});
    Data_单位主属性* below = w.unit({-2, w.row_y(kRow + 1), 0});
    Data_单位主属性* immune = w.unit({1, w.row_y(kRow + 1), 0}, 2, [](Data_单位主属性& d) { d.特性_免疫冰冻 = true; });
    Data_单位主属性* far = w.unit({3.5f, y, 0}, 2, [](Data_单位主属性& d) { d.判断_高度 = 3; });
    w.f.frames(2);
    if (invincible) {
      // Damage does not land on an invincible unit: bring it down by hand so the burst fires.
      z->生命值_当前值 = z->生命值_临界值;
    }
    w.fire({kStart, y, 0}, {.damage = 20}, "BT_子弹_冰花");
    const Ref<Data_单位主属性> zr(z);
    for (int i = 0; i < 30 && above->状态_冻结 <= 0; ++i) w.f.frames(1);
    for (Data_单位主属性* u : {above, below}) {
      EXPECT_GT(u->状态_冰冻, 7.5f);
      EXPECT_GT(u->状态_冻结, 3.4f);
    }
    EXPECT_LE(immune->状态_冻结, 0);
    EXPECT_LE(far->状态_冻结, 0);
    ASSERT_TRUE(zr.get()) << "never destroyed outright";
    if (invincible) {
      EXPECT_GT(z->生命值_当前值, 0);
      EXPECT_NE(z->状态机_状态, "death");
    } else {
      EXPECT_LE(z->生命值_当前值, 0);
      w.f.frames(1);
      EXPECT_EQ(z->状态机_状态, "death") << "it plays its own death";
    }
  }
}

}  // namespace
}  // namespace hr::test
