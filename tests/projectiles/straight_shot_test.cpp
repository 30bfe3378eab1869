// The pea: flight, the swept box, who it hits, piercing, the fire form and its end.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets.h"
#include "projectile_world.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

TEST(StraightShot, HitsAnEnemyOnceThenPlaysItsEndAndIsRemoved) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* z = w.unit({0, y, 0}, 2);
  Data_子弹主属性* p = w.fire({-3, y, 0});
  ObjectHandle h = p->game_object().handle();
  EXPECT_EQ(w.arm(p)->current_animation(), "zd_stand");

  for (int i = 0; i < 100 && p->生命值_当前值 > 0; ++i) w.f.frames(1);
  EXPECT_EQ(z->生命值_当前值, 180);
  EXPECT_GT(z->状态_受伤, 0);
  EXPECT_LE(p->生命值_当前值, 0);

  // It stops where it hit, ends once, turned at random, and the end's DEATH removes it.
  w.f.frames(1);
  ASSERT_TRUE(h);
  EXPECT_TRUE(w.ai(p)->命中);
  EXPECT_EQ(w.arm(p)->current_animation(), "zd_death");
  EXPECT_FLOAT_EQ(w.arm(p)->get_time_scale(), 1.5f);
  const float x = p->game_object().position().x;
  w.f.frames(3);
  ASSERT_TRUE(h);
  EXPECT_EQ(p->game_object().position().x, x);
  EXPECT_EQ(z->生命值_当前值, 180);
  w.f.seconds(0.5f);
  EXPECT_FALSE(h);
}

TEST(StraightShot, SpendsOneHitPerEnemyAndPiercesWhileHitsAreLeft) {
  struct Case {
    const char* name;
    int hits;
    int enemies_hit;  // of two standing together
    bool flies_on;
  };
  const Case cases[] = {{"one hit, two enemies overlapped in one step", 1, 1, false},
                        {"three hits through two enemies", 3, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* a = w.unit({0, y, 0}, 2);
    Data_单位主属性* b = w.unit({0, y, 0}, 2);
    const Ref<Data_子弹主属性> p(w.fire({-3, y, 0}, {.hits = c.hits}));
    w.f.seconds(0.6f);
    EXPECT_EQ((a->生命值_当前值 < 200) + (b->生命值_当前值 < 200), c.enemies_hit);
    EXPECT_GE(a->生命值_当前值, 180);  // never twice on one unit
    EXPECT_GE(b->生命值_当前值, 180);
    if (c.flies_on) {
      ASSERT_TRUE(p.get());
      EXPECT_EQ(p->生命值_当前值, c.hits - c.enemies_hit);
      EXPECT_GT(p->game_object().position().x, 2);
    } else {
      EXPECT_FALSE(p.get());  // spent: it splats and goes
    }
  }
}

TEST(StraightShot, WhoItHits) {
  struct Case {
    const char* name;
    int camp;
    单位_碰撞类型 kind;
    bool hit;
  };
  const Case cases[] = {
      {"ground enemy", 2, 单位_碰撞类型::地面, true},  {"low-air enemy", 2, 单位_碰撞类型::低空, true},
      {"low enemy", 2, 单位_碰撞类型::低矮, false},    {"lying enemy", 2, 单位_碰撞类型::伏地, false},
      {"underground enemy", 2, 单位_碰撞类型::地底, false}, {"flying enemy", 2, 单位_碰撞类型::飞行, false},
      {"enemy of no class", 2, 单位_碰撞类型::无, false}, {"ally", 1, 单位_碰撞类型::地面, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* u = w.unit({0, y, 0}, c.camp, [&](Data_单位主属性& d) { d.判断_碰撞类型 = c.kind; });
    const Ref<Data_子弹主属性> p(w.fire({-2, y, 0}));
    w.f.seconds(0.5f);
    EXPECT_EQ(u->生命值_当前值 < 200, c.hit);
    // One that is flown over does not spend it; a spent one splats and goes.
    EXPECT_EQ(!p.get() || p->生命值_当前值 <= 0, c.hit);
  }
}

TEST(StraightShot, AUnitUndetectableWhenTheOverlapBeginsIsSparedForThatOverlap) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  // A wreath hides it from projectiles for 0.3 s; the slow pea overlaps it for much longer.
  Data_单位主属性* z = w.unit({0, y, 0}, 2, [](Data_单位主属性& d) { d.状态_全息花圈 = 0.3f; });
  Data_子弹主属性* p = w.fire({-0.5f, y, 0}, {.speed = 1});
  w.f.seconds(0.6f);
  EXPECT_FALSE(z->特性_无法被子弹检测);
  EXPECT_EQ(z->生命值_当前值, 200);
  EXPECT_EQ(p->生命值_当前值, 1);
}

TEST(StraightShot, NothingTestsRowsOnlyTheOverlap) {
  ProjectileWorld w;
  // A tall enemy standing in the row below, its box reaching up into this row's flight path.
  Data_单位主属性* z = w.unit({0, w.row_y(kRow + 1), 0}, 2, [](Data_单位主属性& d) { d.属性修正_Y碰撞体 = 3.2f; });
  w.fire({-2, w.row_y(kRow), 0});
  w.f.seconds(0.5f);
  EXPECT_EQ(z->生命值_当前值, 180);
}

// A narrow unit at every phase of the step: the swept box must not let the shot skip one,
// whatever the launcher's size, facing and the game speed.
TEST(StraightShot, TheSweptBoxMissesNoUnitBetweenTwoSteps) {
  struct Case {
    const char* name;
    float size;
    float facing;
    float game_speed;
  };
  const Case cases[] = {{"full size", 1, 1, 1},          {"small launcher", 0.4f, 1, 1},
                        {"small launcher at speed 2", 0.4f, 1, 2}, {"small, flying left", 0.4f, -1, 2},
                        {"large launcher", 1.5f, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectileWorld w;
    w.gm->游戏属性_游戏速度 = c.game_speed;
    const float y = w.row_y(kRow);
    std::vector<Data_单位主属性*> thin;
    for (int i = 0; i < 8; ++i) {
      Data_单位主属性* u = w.unit({c.facing * (0.5f + 0.53f * static_cast<float>(i)), y, 0}, 2);
      u->get_component<BoxCollider>()->size.x = 0.02f;
      thin.push_back(u);
    }
    const Ref<Data_子弹主属性> p(w.fire({-c.facing * 0.5f, y, 0}, {.hits = 20, .facing = c.facing, .size = c.size}));
    float hits_left = 20;
    for (int frame = 0; frame < 50; ++frame) {  // one second; the pea may leave the field before
      w.f.frames(1);
      if (p.get()) hits_left = p->生命值_当前值;
    }
    for (size_t i = 0; i < thin.size(); ++i) EXPECT_EQ(thin[i]->生命值_当前值, 180) << "unit " << i;
    EXPECT_EQ(hits_left, 20 - 8);
  }
}

TEST(StraightShot, AtGameSpeedZeroItHangsAndItsBoxShrinksBack) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  Data_子弹主属性* p = w.fire({0, y, 0});
  w.f.frames(3);
  auto* box = p->Data_Col.get();
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->size.x, p->碰撞_碰撞箱厚度);
  EXPECT_FLOAT_EQ(p->碰撞_碰撞箱厚度, 0.6f);  // the template's authored width
  w.gm->游戏属性_游戏速度 = 0;
  w.f.frames(1);
  const float x = p->game_object().position().x;
  w.f.frames(10);
  EXPECT_EQ(p->game_object().position().x, x);
  EXPECT_FLOAT_EQ(box->size.x, 0.6f);
  EXPECT_FLOAT_EQ(box->offset.x, 0);
  // The visual flies at its height above the ground line and draws above the units there.
  EXPECT_FLOAT_EQ(w.arm(p)->game_object().local_position().y, 1.2f);
  EXPECT_EQ(w.arm(p)->get_sorting_order(), static_cast<int>(-100 * y) + 100);
}

// The pea's template carries the fire pea as its fire form, which does not ignite again.
struct IgniteWorld : ProjectileWorld {
  Data_子弹主属性* fire_with_form(Vec3 at, const Shot& s) {
    Data_子弹主属性* p = fire(at, s);
    EXPECT_TRUE(ai(p)->物体_火焰子弹);
    return p;
  }
};

TEST(StraightShot, AnIgnitingAllyTurnsThePeaIntoItsFireFormWithTheSameNumbers) {
  IgniteWorld w;
  const float y = w.row_y(kRow);
  w.unit({0, y, 0}, 1, [](Data_单位主属性& d) { d.特性_点燃豌豆 = true; });
  Data_子弹主属性* p = w.fire_with_form({-1, y, 0}, {.hits = 2, .damage = 30, .size = 0.8f});
  ObjectHandle old = p->game_object().handle();
  int frames = 0;
  for (; frames < 40 && old; ++frames) w.f.frames(1);
  // Removed in the frame it touched the ally (about 3 steps out), with no end animation to wait for.
  ASSERT_FALSE(old);
  EXPECT_LE(frames, 4);
  std::vector<Data_子弹主属性*> s = w.shots();
  ASSERT_EQ(s.size(), 1u);
  Data_子弹主属性* q = s[0];
  EXPECT_EQ(q->生命值_当前值, 2);
  EXPECT_EQ(q->生命值_上限值, 2);
  EXPECT_EQ(q->攻击_伤害值, 30);
  EXPECT_EQ(q->移动_移动速度, 12);
  EXPECT_FLOAT_EQ(q->判断_高度, 1.2f);
  EXPECT_EQ(q->判断_阵营, 1);
  EXPECT_EQ(q->判断_行, kRow);
  // Made where the pea was, its first sweep starting there.
  const float x = q->game_object().position().x;
  EXPECT_GT(x, -1);
  EXPECT_FLOAT_EQ(q->碰撞_碰撞箱上位置, x);
  EXPECT_FLOAT_EQ(q->game_object().local_scale().x, 0.8f);
  w.f.frames(2);
  EXPECT_GT(q->game_object().position().x, x);  // and carries on
}

TEST(StraightShot, WhenItDoesNotIgnite) {
  struct Case {
    const char* name;
    int ally_camp;
    bool ignites_flag;
    bool has_form;
    bool ally_hit;
  };
  const Case cases[] = {
      {"an igniting unit of the other camp is a plain target", 2, true, true, true},
      {"an ally that does not ignite", 1, false, true, false},
      {"a pea without a fire form flies on", 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IgniteWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* u = w.unit({0, y, 0}, c.ally_camp, [&](Data_单位主属性& d) { d.特性_点燃豌豆 = c.ignites_flag; });
    Data_子弹主属性* p = w.fire_with_form({-1, y, 0}, {});
    if (!c.has_form) w.ai(p)->物体_火焰子弹 = {};
    w.f.seconds(0.15f);
    EXPECT_EQ(u->生命值_当前值 < 200, c.ally_hit);
    ASSERT_EQ(w.shots().size(), 1u);  // no fire form appeared
    EXPECT_EQ(w.shots()[0], p);
    EXPECT_EQ(p->生命值_当前值 > 0, !c.ally_hit);
  }
}

TEST(StraightShot, ASpentPeaIgnitesNothing) {
  IgniteWorld w;
  const float y = w.row_y(kRow);
  Data_子弹主属性* p = w.fire_with_form({-1, y, 0}, {});
  w.unit({0, y, 0}, 2);
  for (int i = 0; i < 10 && p->生命值_当前值 > 0; ++i) w.f.frames(1);
  ASSERT_LE(p->生命值_当前值, 0);
  // An igniting ally walks into the spent pea where it stopped.
  w.unit({p->game_object().position().x, y, 0}, 1, [](Data_单位主属性& d) { d.特性_点燃豌豆 = true; });
  w.f.frames(2);
  EXPECT_EQ(w.shots().size(), 1u);
  EXPECT_EQ(w.arm(p)->current_animation(), "zd_death");
}

}  // namespace
}  // namespace hr::test
