// The eradicator's descending missile and gun shell, the deep-sea giant's wave and the flame
// emperor's fire patch, launched the way their launchers will launch them.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Mannger_镜头管理器.h"
#include "platform/sound_object.h"
#include "projectile_world.h"
#include "projectiles/BAI_根除者导弹ai.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

struct BossWorld : ProjectileWorld {
  using ProjectileWorld::ProjectileWorld;
  // A shell fired from `from` at height `height` towards `aim`, coming down to `aim_height`.
  Data_子弹主属性* descend(const char* tmpl, Vec3 from, Vec2 aim, float speed, float height, float aim_height = 0) {
    GameObject* o = f.engine.instantiate(tmpl);
    o->set_position(from);
    auto* d = o->get_component<Data_子弹主属性>();
    d->攻击_伤害值 = 50;
    d->生命值_上限值 = d->生命值_当前值 = 1;
    d->判断_阵营 = 2;
    d->判断_行 = kRow;
    d->移动_移动速度 = speed;
    d->判断_高度 = height;
    BAI_根除者导弹ai::瞄准(*d, from.xy(), aim, aim_height);
    d->碰撞_碰撞箱上位置 = o->position().x;
    return d;
  }
  int sounds(const std::string& clip) {
    int n = 0;
    for (ObjectHandle h : f.engine.scene_objects())
      if (GameObject* o = h.get())
        if (auto* s = o->get_component<SoundObject>(); s && s->clip == clip) ++n;
    return n;
  }
  float camera_offset() {
    auto* cam = Mannger_镜头管理器::GetMannger;
    GameObject* c = cam ? cam->镜头() : nullptr;
    return c ? std::fabs(c->position().y - cam->位置.y) : 0;
  }
};

// The missile comes down on the cell it was aimed at: on the unit standing there, or, when the
// unit has walked off, on the ground where it stood, still bursting with its sound and a jolt.
TEST(BossShells, MissileDescendsOnItsCell) {
  for (bool moved_away : {false, true}) {
    SCOPED_TRACE(moved_away ? "target moved away" : "target stays");
    BossWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* plant = w.unit({-2, y, 0}, 1);
    w.f.frames(2);
    const Ref<Data_子弹主属性> m(w.descend("BT_子弹_根除者导弹", {4, y + 1.6f, 0}, {-2, y}, 20, 8));
    ASSERT_TRUE(m.get());
    EXPECT_EQ(m->Data_Arm->current_animation(), "dd_stand");
    if (moved_away) plant->game_object().set_position({-5, y, 0});
    for (int i = 0; i < 60 && m->生命值_当前值 > 0; ++i) w.f.frames(1);
    EXPECT_LE(m->生命值_当前值, 0);
    EXPECT_EQ(plant->生命值_当前值 < 200, !moved_away);
    if (moved_away) {
      // Down on the ground where the plant stood.
      EXPECT_NEAR(m->game_object().position().x, -2, 0.5f);
      EXPECT_NEAR(m->game_object().position().y, y, 0.1f);
      EXPECT_FLOAT_EQ(m->判断_高度, 0);
    }
    w.f.frames(1);
    EXPECT_EQ(m->Data_Arm->current_animation(), "dd_death");
    EXPECT_EQ(w.sounds("projectile/missile.wav"), 1);
    EXPECT_GT(w.camera_offset(), 0.01f);
  }
}

// A missile passing high over a short unit (above its body + 3) leaves it alone.
TEST(BossShells, MissileHighOverAShortUnitMissesIt) {
  BossWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* shortie = w.unit({0, y, 0}, 1, [](Data_单位主属性& d) { d.判断_身高 = 0.5f; });
  Data_单位主属性* aimed = w.unit({-4, y, 0}, 1);
  w.f.frames(2);
  // Height 8 at x 4 falling to 0 at x -4: 4 over the short unit at x 0, more than 0.5 + 3.
  w.descend("BT_子弹_根除者导弹", {4, y, 0}, {-4, y}, 20, 8);
  w.f.seconds(1);
  EXPECT_FLOAT_EQ(shortie->生命值_当前值, 200);
  EXPECT_LT(aimed->生命值_当前值, 200);
}

// Launched onto its own point (the boss standing where it aims), the missile has no distance to
// divide: it falls straight down where it is and bursts, its numbers all finite.
TEST(BossShells, MissileLaunchedOntoItsOwnPointFallsStraightDown) {
  BossWorld w;
  const float y = w.row_y(kRow);
  w.f.frames(2);
  const Ref<Data_子弹主属性> m(w.descend("BT_子弹_根除者导弹", {1, y, 0}, {1, y}, 20, 8));
  for (int i = 0; i < 60 && m->生命值_当前值 > 0; ++i) {
    w.f.frames(1);
    ASSERT_TRUE(std::isfinite(m->game_object().position().x));
    ASSERT_TRUE(std::isfinite(m->判断_高度));
  }
  EXPECT_LE(m->生命值_当前值, 0);
  EXPECT_FLOAT_EQ(m->game_object().position().x, 1);
  EXPECT_FLOAT_EQ(m->判断_高度, 0);
  w.f.frames(1);
  EXPECT_EQ(m->Data_Arm->current_animation(), "dd_death");
}

// The gun shell hits a unit only while its height is within the unit's body + 1.
TEST(BossShells, GunShellHitsOnlyWithinTheBodyPlusOne) {
  struct Case {
    float unit_base;  // the unit's 判断_高度 (body height 1.1)
    bool hit;
  };
  for (const Case& c : {Case{0, true}, Case{-5, false}}) {
    SCOPED_TRACE(c.unit_base);
    BossWorld w;
    const float y = w.row_y(kRow);
    // Flat at height 2 (rate 0), straight through the unit: band [base, base + 2.1].
    Data_单位主属性* u = w.unit({0, y, 0}, 1, [&](Data_单位主属性& d) { d.判断_高度 = c.unit_base; });
    w.f.frames(2);
    Data_子弹主属性* g = w.descend("BT_子弹_根除者枪炮", {3, y, 0}, {-6, y}, 25, 2, 2);
    EXPECT_FLOAT_EQ(g->移动_高度速度, 0);
    w.f.seconds(0.3f);
    EXPECT_EQ(u->生命值_当前值 < 200, c.hit);
  }
}

// A deep-sea wave as the giant launches it, running left along `row` from `at`.
Data_子弹主属性* launch_wave(Engine& e, Vec3 at, int row) {
  GameObject* o = e.instantiate("BT_子弹_深海巨尸");
  o->set_position(at);
  auto* d = o->get_component<Data_子弹主属性>();
  d->攻击_伤害值 = 40;
  d->生命值_上限值 = d->生命值_当前值 = 1;
  d->判断_阵营 = 2;
  d->判断_行 = row;
  d->移动_方向 = {-1, 0};
  d->移动_移动速度 = 9;
  d->生命周期 = 1;
  o->set_local_scale({-1, 1});
  d->碰撞_碰撞箱上位置 = at.x;
  return d;
}

// A wave off the water dies in its first step; on the water it hits every plant it crosses once
// and runs on, until one that cannot be jumped over breaks it.
TEST(BossShells, DeepSeaWaveRunsTheWaterAndBreaksOnAWall) {
  {
    BossWorld lawn;  // no water at all
    const Ref<Data_子弹主属性> d(launch_wave(lawn.f.engine, {4, lawn.row_y(kRow), 0}, kRow));
    lawn.f.frames(1);
    EXPECT_LE(d->生命值_当前值, 0);
  }
  FieldWorld pool("场景_测试_泳池");
  const float y = pool.row_y(kRow);
  // Plants that may stand in water (a lily pad's load, say) rather than drown.
  const auto swims = [](Data_单位主属性& d) { d.特性_天生可下水 = d.特性_可下水 = true; };
  Data_单位主属性* a = pool.unit({3, y, 0}, 1, swims);
  Data_单位主属性* b = pool.unit({1.5f, y, 0}, 1, [&](Data_单位主属性& d) {
    swims(d);
    d.防具_名称 = "盾";
    d.防具_上限值 = d.防具_当前值 = 100;
    d.防具_特性_仅局部保护 = true;
  });
  Data_单位主属性* wall = pool.unit({0, y, 0}, 1, [&](Data_单位主属性& d) {
    swims(d);
    d.特性_跨越阻挡 = true;
  });
  Data_单位主属性* behind = pool.unit({-1.5f, y, 0}, 1, swims);
  pool.f.frames(2);
  launch_wave(pool.f.engine, {5, y, 0}, kRow);
  pool.f.seconds(1.2f);
  EXPECT_FLOAT_EQ(a->生命值_当前值, 160) << "once";
  EXPECT_LT(b->防具_当前值, 100 - 40) << "partial armour takes the wave twice";
  EXPECT_FLOAT_EQ(wall->生命值_当前值, 160);
  EXPECT_FLOAT_EQ(behind->生命值_当前值, 200) << "broken on the wall";
}

// A zombie standing on the fire patch takes one hit every 0.5 game seconds, full within 2 of the
// patch's centre and half beyond, and is thawed at each; at game speed 0 nothing happens.
TEST(BossShells, FirePatchBurnsWhatStandsOnItForItsLifetime) {
  BossWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* near = w.unit({0.5f, y, 0});
  Data_单位主属性* edge = w.unit({-2.3f, y, 0});  // beyond 2 from the centre, still on the patch
  near->状态_冰冻 = 8;
  w.f.frames(2);
  GameObject* o = w.f.engine.instantiate("BT_子弹_焰皇花");
  o->set_position({0, y, 0});
  auto* d = o->get_component<Data_子弹主属性>();
  d->攻击_伤害值 = 10;
  d->生命值_上限值 = d->生命值_当前值 = 1;
  d->判断_阵营 = 1;
  d->生命周期 = 2.2f;
  d->移动_方向 = {1, 0};
  d->移动_移动速度 = 0;
  d->碰撞_碰撞箱上位置 = 0;
  const Ref<Data_子弹主属性> patch(d);
  w.f.seconds(0.4f);
  EXPECT_FLOAT_EQ(near->生命值_当前值, 200) << "the first pulse comes after 0.5 s";
  w.f.seconds(0.2f);
  EXPECT_FLOAT_EQ(near->生命值_当前值, 190);
  EXPECT_FLOAT_EQ(edge->生命值_当前值, 195);
  EXPECT_LE(near->状态_冰冻, 0);
  w.gm->游戏属性_游戏速度 = 0;
  w.f.seconds(1.5f);
  EXPECT_FLOAT_EQ(near->生命值_当前值, 190) << "paused: no pulse";
  EXPECT_GT(patch->生命周期, 1.5f) << "paused: the lifetime waits";
  w.gm->游戏属性_游戏速度 = 1;
  w.f.seconds(1.9f);
  // Pulses at about 0.5, 1.0, 1.5 and 2.0 s of game time; the lifetime ends at 2.2 s.
  EXPECT_FLOAT_EQ(near->生命值_当前值, 160);
  EXPECT_FLOAT_EQ(edge->生命值_当前值, 180);
  ASSERT_TRUE(patch.get());
  EXPECT_EQ(patch->Data_Arm->current_animation(), "zd_death");
  w.f.seconds(1);
  EXPECT_FALSE(patch.get());
  EXPECT_FLOAT_EQ(near->生命值_当前值, 160) << "no pulse after the end";
}

}  // namespace
}  // namespace hr::test
