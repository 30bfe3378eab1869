// The pea shooter on the test lawn: whom it targets, when it fires, and what each pea carries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"
#include "support/game_fixture.h"
#include "support/lawn.h"
#include "units/plants/ranged/AI_豌豆射手ai.h"

namespace {

using Fill = std::function<void(Data_单位主属性&)>;

using hr::test::row_y;

// Every test, and each pass of a table loop, builds its own Lawn, so units, peas and changes to
// the manager's settings start over from a newly loaded scene. The manager pointer is read only
// after the load.
struct Lawn {
  hr::test::GameFixture f;
  Mannger_游戏管理器* gm = nullptr;

  Lawn() {
    f.load("场景_测试_草坪");
    gm = Mannger_游戏管理器::GetMannger;
  }

  // The fill runs last, after position, camp and facing, so it can override any of them: the "same
  // camp" case relies on this to turn a camp 2 enemy into camp 1. No frame runs in here, so the
  // unit first steps with the filled values.
  Data_单位主属性* spawn(const char* name, hr::Vec3 at, int camp, float facing, const Fill& fill) {
    hr::GameObject* o = f.engine.instantiate(name);
    o->set_position(at);
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = camp;
    d->判断_前进方向 = facing;
    if (fill) fill(*d);
    return d;
  }
  // A pea shooter whose cool-down is already full, so the scan runs from its first call.
  hr::Ref<Data_单位主属性> plant(hr::Vec3 at, float facing = 1, const Fill& fill = {}) {
    // The cool-down is filled before the caller's fill, which can therefore still change it. The
    // result is held as a Ref because it reads as null once the plant is removed, which the
    // removal test checks.
    return spawn("Obj_豌豆射手", at, 1, facing, [&](Data_单位主属性& d) {
      d.攻击_间隔 = d.攻击_间隔上限;
      if (fill) fill(d);
    });
  }
  hr::Ref<Data_单位主属性> enemy(hr::Vec3 at, const Fill& fill = {}) {
    return spawn("Obj_测试单位", at, 2, -1, fill);
  }

  // Collects live projectiles of either camp, leaving out those already waiting for destruction.
  // The pointers are raw, so use them before running more frames, in which a pea may hit something
  // and go.
  std::vector<Data_子弹主属性*> peas() const {
    std::vector<Data_子弹主属性*> out;
    for (hr::ObjectHandle h : f.engine.scene_objects())
      if (hr::GameObject* o = h.get(); o && !o->is_destroy_pending())
        if (auto* p = o->get_component<Data_子弹主属性>()) out.push_back(p);
    return out;
  }
  // Runs frames until a pea is in flight; false if none came within `limit` seconds.
  bool until_pea(float limit) {
    // The limit becomes a count of 0.02 s frames: 2 s is 100 frames. Returning in the very frame a
    // pea shows up lets a caller check it where it was created.
    for (int i = 0; i < static_cast<int>(limit / 0.02f); ++i) {
      f.frames(1);
      if (!peas().empty()) return true;
    }
    return false;
  }
};

// ---- target choice ------------------------------------------------------------------------

struct TargetCase {
  const char* what;
  float facing;
  float enemy_dx, enemy_dy;  // from the plant
  float range, size;
  Fill enemy;
  bool targeted;
};

TEST(PlantTemplate, WhomTheScanTargets) {
  const Fill plain = {};
  // The collision type is captured by value, since the Fill stays in the table after this call has
  // returned.
  const auto kind = [](单位_碰撞类型 t) { return Fill([t](Data_单位主属性& d) { d.判断_碰撞类型 = t; }); };
  // Most rows vary one thing from the first: an enemy 3 ahead, reach 5, size 1. In the last row
  // the enemy stands at 3.5, beyond the range of 2, so only the size of 2 can bring it into reach.
  const TargetCase cases[] = {
      {"enemy ahead in reach", 1, 3, 0, 5, 1, plain, true},
      {"enemy behind", 1, -3, 0, 5, 1, plain, false},
      {"enemy at the same x, facing right", 1, 0, 0, 5, 1, plain, true},
      {"enemy at the same x, facing left", -1, 0, 0, 5, 1, plain, true},
      {"facing left, enemy on the left", -1, -3, 0, 5, 1, plain, true},
      {"low (低矮)", 1, 3, 0, 5, 1, kind(单位_碰撞类型::低矮), true},
      {"low-air (低空)", 1, 3, 0, 5, 1, kind(单位_碰撞类型::低空), true},
      {"flying (飞行)", 1, 3, 0, 5, 1, kind(单位_碰撞类型::飞行), false},
      {"ground-hugging (伏地)", 1, 3, 0, 5, 1, kind(单位_碰撞类型::伏地), false},
      {"underground (地底)", 1, 3, 0, 5, 1, kind(单位_碰撞类型::地底), false},
      {"same camp", 1, 3, 0, 5, 1, [](Data_单位主属性& d) { d.判断_阵营 = 1; }, false},
      {"hidden from units", 1, 3, 0, 5, 1, [](Data_单位主属性& d) { d.状态_Z射线 = 5; }, false},
      {"no hit points", 1, 3, 0, 5, 1, [](Data_单位主属性& d) { d.生命值_当前值 = 0; }, false},
      // Reach is centre to centre, the vertical offset included: hypot(1.9, 0.3) < 2 < hypot(1.9, 0.7).
      {"in reach with a vertical offset", 1, 1.9f, -0.3f, 2, 1, plain, true},
      {"out of reach only through the vertical offset", 1, 1.9f, -0.7f, 2, 1, plain, false},
      {"beyond reach", 1, 5.5f, 0, 5, 1, plain, false},
      {"reach grows with size", 1, 3.5f, 0, 2, 2, plain, true},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.what);
    Lawn lawn;
    const float px = 0;
    auto p = lawn.plant({px, row_y(3), 0}, c.facing, [&](Data_单位主属性& d) {
      d.攻击_范围 = c.range;
      d.属性修正_尺寸 = c.size;
    });
    auto e = lawn.enemy({px + c.enemy_dx, row_y(3) + c.enemy_dy, 0}, c.enemy);
    lawn.f.seconds(0.3f);
    // Rows are checked first so that a missed target in the vertical offset cases is due to
    // distance, not to the enemy having landed in another row.
    ASSERT_EQ(e->判断_行, 3);
    // A lost target and a vanished enemy would both be null and compare equal, so this needs the
    // enemy to exist still, even in the case with no hit points.
    EXPECT_EQ(p->判断_当前目标.get() == e.get(), c.targeted);
  }
}

TEST(PlantTemplate, TakesTheEnemyThatJoinedTheRowFirstNotTheNearest) {
  Lawn lawn;
  auto far = lawn.enemy({6, row_y(3), 0});
  lawn.f.frames(2);  // the far one joins the row first
  auto near = lawn.enemy({2, row_y(3), 0});
  lawn.f.frames(2);
  auto p = lawn.plant({0, row_y(3), 0});
  lawn.f.seconds(0.3f);
  ASSERT_EQ(near->判断_行, 3);
  EXPECT_EQ(p->判断_当前目标.get(), far.get());
}

TEST(PlantTemplate, AnEnemyInAnotherRowIsNeverTargeted) {
  Lawn lawn;
  auto e = lawn.enemy({3, 0.2f, 0});  // row 2
  // A range of 20 rules out distance as the reason: the enemy is only hypot(3, 1.4), about 3.3,
  // away.
  auto p = lawn.plant({0, row_y(3), 0}, 1, [](Data_单位主属性& d) { d.攻击_范围 = 20; });
  lawn.f.seconds(1.0f);
  ASSERT_EQ(e->判断_行, 2);
  EXPECT_EQ(p->判断_当前目标.get(), nullptr);
  EXPECT_EQ(p->状态机_状态, "stand");
  EXPECT_TRUE(lawn.peas().empty());
}

TEST(PlantTemplate, FirstScansOfASecondSpreadAndWrap) {
  Lawn lawn;
  lawn.enemy({3, row_y(3), 0});
  lawn.f.frames(2);
  // Set just before the plant is made, because a new plant takes its first scan delay from this
  // shared time point. The enemy is already in the row, so only that delay can hold back the
  // target.
  lawn.gm->检测_时间点 = 0.95f;
  auto p = lawn.plant({0, row_y(3), 0});
  lawn.f.frames(1, 0.1f);  // creation step in a 0.1 s frame
  EXPECT_EQ(lawn.gm->检测_时间点, 0.f) << "1.05 passes the 1 s limit and wraps";
  // These 8 frames bring the time since creation to 0.9 s at most, short of 0.95; the 2 after them
  // take it to at least 1.0 s, past it.
  lawn.f.frames(8, 0.1f);
  EXPECT_EQ(p->判断_当前目标.get(), nullptr) << "the first scan waits 0.95 s";
  lawn.f.frames(2, 0.1f);
  EXPECT_NE(p->判断_当前目标.get(), nullptr);
}

// ---- the shot -----------------------------------------------------------------------------

TEST(PlantTemplate, APeaCarriesTheShotValues) {
  struct Case {
    const char* what;
    float facing, size;
  };
  for (const Case& c : {Case{"facing right", 1, 1}, Case{"facing left, size 1.5", -1, 1.5f}}) {
    SCOPED_TRACE(c.what);
    Lawn lawn;
    const float px = 1;
    lawn.enemy({px + 4 * c.facing, row_y(3), 0});
    auto p = lawn.plant({px, row_y(3), 0}, c.facing, [&](Data_单位主属性& d) {
      d.属性修正_尺寸 = c.size;
      d.状态_吃了宅宅萝卜 = 1;  // doubles 属性修正_伤害值, which the pea shooter ignores
    });
    ASSERT_TRUE(lawn.until_pea(2));
    // Shows that the doubling really took effect; otherwise the damage comparison below would
    // prove nothing.
    ASSERT_EQ(p->属性修正_伤害值, 2.f);
    const auto peas = lawn.peas();
    ASSERT_EQ(peas.size(), 1u);
    const Data_子弹主属性& pea = *peas[0];
    const hr::GameObject& o = pea.game_object();
    EXPECT_EQ(pea.攻击_伤害值, p->攻击_伤害值);
    EXPECT_EQ(pea.生命值_上限值, 1.f);
    EXPECT_EQ(pea.生命值_当前值, 1.f);
    EXPECT_EQ(pea.判断_阵营, 1);
    EXPECT_EQ(pea.判断_行, 3);
    EXPECT_EQ(pea.移动_方向.x, c.facing);
    EXPECT_EQ(pea.移动_方向.y, 0.f);
    EXPECT_EQ(pea.移动_移动速度, 12.f);
    EXPECT_FLOAT_EQ(pea.判断_高度, 1.2f);
    // Holds only in the frame the pea appears: at speed 12 it covers 0.24 in one 0.02 s frame. The
    // two cases give x = 2 and x = 0.
    EXPECT_FLOAT_EQ(o.position().x, px + c.facing) << "one unit ahead";
    EXPECT_FLOAT_EQ(o.position().y, row_y(3));
    EXPECT_FLOAT_EQ(pea.碰撞_碰撞箱上位置, o.position().x);
    EXPECT_FLOAT_EQ(o.local_scale().x, c.size * c.facing);
    EXPECT_FLOAT_EQ(o.local_scale().y, c.size);
    // The reload restarts from about zero at the shot.
    EXPECT_GE(p->攻击_间隔, -0.1f);
    EXPECT_LE(p->攻击_间隔, 0.1f);
  }
}

TEST(PlantTemplate, ShotsComeOneCoolDownApartAndHurtTheTarget) {
  Lawn lawn;
  // Hit points to spare keep the target alive through all 250 frames, 5 s, so the shots never stop
  // for want of an enemy.
  auto e = lawn.enemy({4, row_y(3), 0}, [](Data_单位主属性& d) { d.生命值_上限值 = d.生命值_当前值 = 1000; });
  auto p = lawn.plant({0, row_y(3), 0});
  std::vector<double> shot_times;
  float last_interval = p->攻击_间隔;
  for (int i = 0; i < 250; ++i) {
    lawn.f.frames(1);
    // A shot writes a value near zero into the full cool-down.
    if (p->攻击_间隔 < last_interval - 0.5f) shot_times.push_back(lawn.f.engine.time());
    last_interval = p->攻击_间隔;
  }
  ASSERT_GE(shot_times.size(), 3u);
  for (size_t i = 1; i < shot_times.size(); ++i) {
    const double gap = shot_times[i] - shot_times[i - 1];
    // The refill, then the wind-up of the next attack up to its "ATTACK" (random time scale).
    EXPECT_GE(gap, p->攻击_间隔上限 - 0.1);
    // 0.6 / 0.8 is 0.75 s, so a gap may exceed the cool-down by 0.9 s at most.
    EXPECT_LE(gap, p->攻击_间隔上限 + 0.1 + 0.6 / 0.8 + 0.05);  // 0.6 s: the whole attack animation
  }
  // The last pea may still be in flight, so one shot fewer is counted. With 3 shots of 20 damage
  // the target must be below 960.01, the 0.01 letting exactly 960 pass.
  EXPECT_LT(e->生命值_当前值, 1000 - p->攻击_伤害值 * (shot_times.size() - 1) + 0.01f);
}

TEST(PlantTemplate, ATargetLostDuringTheWindUpIsStillFiredAt) {
  Lawn lawn;
  auto e = lawn.enemy({4, row_y(3), 0});
  auto p = lawn.plant({0, row_y(3), 0});
  // Stops in the first frame of the attack, before its pea is out, and gives up after 50 frames, 1
  // s; the ASSERT then reports a plant that never attacked.
  for (int i = 0; i < 50 && p->状态机_状态 != "attack"; ++i) lawn.f.frames(1);
  ASSERT_EQ(p->状态机_状态, "attack");
  e->生命值_当前值 = 0;
  lawn.f.frames(1);
  EXPECT_EQ(p->判断_当前目标.get(), nullptr);
  EXPECT_EQ(p->状态机_状态, "attack") << "losing the target does not end the attack";
  EXPECT_TRUE(lawn.until_pea(1));
}

// ---- pause and the attack ban -------------------------------------------------------------

TEST(PlantTemplate, WhilePausedItMayAimButFiresOnlyAfterResuming) {
  Lawn lawn;
  lawn.enemy({4, row_y(3), 0});
  lawn.f.frames(2);
  // Paused before the plant exists, so no part of its attack can have run at normal speed.
  lawn.gm->游戏属性_游戏速度 = 0;
  auto p = lawn.plant({0, row_y(3), 0});
  lawn.f.seconds(1.5f);
  EXPECT_NE(p->判断_当前目标.get(), nullptr) << "the scan runs on engine time";
  EXPECT_EQ(p->状态机_状态, "attack");
  EXPECT_TRUE(lawn.peas().empty());
  lawn.gm->游戏属性_游戏速度 = 1;
  EXPECT_TRUE(lawn.until_pea(1));
}

TEST(PlantTemplate, AnAttackBanCutsTheWindUpAndKeepsTheCoolDownFull) {
  Lawn lawn;
  lawn.enemy({4, row_y(3), 0});
  auto p = lawn.plant({0, row_y(3), 0});
  for (int i = 0; i < 50 && p->状态机_状态 != "attack"; ++i) lawn.f.frames(1);
  ASSERT_EQ(p->状态机_状态, "attack");
  p->状态_无法攻击 = true;
  lawn.f.seconds(1.0f);
  EXPECT_EQ(p->状态机_状态, "stand");
  EXPECT_TRUE(lawn.peas().empty());
  // The cut attack never reached its shot, so nothing reset the cool-down. That is why two frames
  // are enough below to start the next attack.
  EXPECT_GE(p->攻击_间隔, p->攻击_间隔上限);
  p->状态_无法攻击 = false;
  lawn.f.frames(2);
  EXPECT_EQ(p->状态机_状态, "attack") << "attacks again as soon as the ban lifts";
  EXPECT_TRUE(lawn.until_pea(1));
}

// ---- health and drawing -------------------------------------------------------------------

TEST(PlantTemplate, IsRemovedAtOnceWhenItsHitPointsRunOut) {
  Lawn lawn;
  auto p = lawn.plant({0, row_y(3), 0});
  lawn.f.frames(2);
  p->生命值_当前值 = 0;
  lawn.f.frames(1);
  EXPECT_EQ(p.get(), nullptr);
}

TEST(PlantTemplate, BodyFollowsSizeFacingAndHeightAndDrawsByItsY) {
  Lawn lawn;
  auto p = lawn.plant({0, row_y(3), 0}, -1, [](Data_单位主属性& d) {
    d.属性修正_尺寸 = 1.5f;
    d.判断_高度 = 0.4f;
  });
  lawn.f.frames(1);
  const hr::GameObject& o = p->game_object();
  EXPECT_FLOAT_EQ(o.local_scale().x, -1.5f);
  EXPECT_FLOAT_EQ(o.local_scale().y, 1.5f);
  hr::Armature* arm = p->Data_Arm.get();
  ASSERT_NE(arm, nullptr);
  // Height lifts the armature inside the unit, not the unit itself, and drawing order ignores it:
  // with the 0.4 counted, y would be -0.8 and the order 80 instead of 120.
  EXPECT_FLOAT_EQ(arm->game_object().local_position().y, 0.4f);
  EXPECT_EQ(arm->get_sorting_order(), 120);  // (int)(-100 × -1.2)
  EXPECT_EQ(arm->current_animation(), "stand0");
}

}  // namespace
