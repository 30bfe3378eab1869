// The boxer, the glutton, the slime zombie, the ninja and the disco zombie with its dancers, on
// the test lawn against real opponents.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/Data_单位主属性.h"
#include "core/cells/Data_地图格子.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "support/lawn.h"
#include "support/run_binary.h"
#include "support/runner_spawn.h"
#include "units/zombies/walking/AI_史莱姆僵尸ai.h"
#include "units/zombies/walking/AI_忍者僵尸ai.h"
#include "units/zombies/walking/AI_舞者僵尸ai.h"
#include "units/zombies/walking/AI_迪斯科僵尸ai.h"

namespace hr::test {
namespace {

// Fixture that fixes the two camps: zombies spawn in camp 2 facing left, plants in camp 1 facing
// right, both in row 3 unless told otherwise. Tests that loop over cases build a new Lawn inside
// the loop, so units of one case cannot stand in the reach of the next.
struct Lawn : TestLawn {
  // `kind` is the bare name: "Obj_" is put in front of it to get the prototype's name. Facing -1
  // means that walking lowers x, so a plant ahead has a smaller x than the zombie.
  Data_单位主属性* zombie(const std::string& kind, float x = 5, int row = 3, float facing = -1) {
    return spawn("Obj_" + kind, x, row, 2, facing);
  }
  // A test plant of the other camp: 200 hit points, critical value 50, no thickness.
  Data_单位主属性* plant(float x, int row = 3) { return spawn("Obj_测试单位", x, row, 1, 1); }
  static std::string clip(Data_单位主属性* z) { return std::string(z->Data_Arm->current_animation()); }
  static float x(Data_单位主属性* u) { return u->game_object().position().x; }
  static bool gone(const Ref<Data_单位主属性>& r) { return r.get() == nullptr; }
  // Damage sent here goes through 输出_伤害 and can set off reactions such as the slime's ignition or
  // the ninja's smoke bomb. Tests that only need a certain amount of hit points write 生命值_当前值
  // directly instead and let the next frame react.
  static void hit(Data_单位主属性* from, Data_单位主属性* z, float damage,
                  伤害_属性类型 attr = 伤害_属性类型::物理) {
    输出::输出_伤害(&from->game_object(), &z->game_object(), damage, 伤害_攻击类型::切割, attr,
                 伤害_弹药类型::直线弹药, false);
  }
  // Lawn cells along a row, as the battle scenes have them (centre 0.4 above the row line).
  void cells(int row, bool water = false) {
    // The centres run from -5.5 in steps of 1.6 up to 7.3, nine cells; the next one, 8.9, is past
    // the limit.
    for (float cx = -5.5f; cx < 8.5f; cx += 1.6f) {
      GameObject* c = engine.instantiate("地图格子");
      c->set_position({cx, row_y(row) + 0.4f, 0});
      c->get_component<Data_地图格子>()->格子类型_水中可放置 = water;
    }
  }
  // Gives a test access to the fields of a kind's own AI component, such as 烟雾弹 or 主人, which the
  // shared unit data does not hold.
  template <class C>
  C* ai(Data_单位主属性* u) {
    return u->game_object().get_component<C>();
  }
};

// ---- boxer and glutton: the shared HP step ---------------------------------------------------

TEST(HeavyZombies, HeadLooksFollowHitPointsBothWaysThenTheHeadComesOffForGood) {
  for (const char* kind : {"搏击手僵尸", "胖墩僵尸"}) {
    SCOPED_TRACE(kind);
    Lawn f;
    Data_单位主属性* z = f.zombie(kind, 6);
    f.frames(2);
    const float c = z->生命值_临界值, m = z->生命值_上限值;
    // Turns a fraction of the band between the critical value and the maximum into hit points.
    // With a critical value of 50 and a maximum of 200, T(0.5) is 50 + 150 * 0.5 = 125. The steps
    // below so fit both kinds, whatever their hit points.
    const auto T = [&](float k) { return c + (m - c) * k; };
    struct Step {
      float hp;
      int stage, look;
    };
    // The steps go down, back up and down again, so a look must also be taken back: from 0.33 to
    // 0.7 it returns from 2 to 0. The first two values lie just under two thirds and one third of
    // the band. The last is the critical value itself, which already counts as headless; look -1
    // means that nothing is shown.
    for (const Step s : {Step{T(0.66f), 1, 1}, Step{T(0.33f), 2, 2}, Step{T(0.7f), 0, 0}, Step{T(0.5f), 1, 1},
                         Step{c, 3, -1}}) {
      // The hit points are only written here; stage and look follow in the next frame, so exactly
      // one frame runs before they are read.
      z->生命值_当前值 = s.hp;
      f.frames(1);
      EXPECT_EQ(z->生命值_临界状态, s.stage) << s.hp;
      EXPECT_EQ(z->Data_Arm->display_index("头部"), s.look) << s.hp;
    }
    EXPECT_EQ(z->Data_Arm->display_index("嘴"), -1);
    // One piece after five steps: the changes of look drop nothing, only the loss of the head
    // does.
    EXPECT_EQ(f.count_debris(), 1);
    // A heal into the hurt band after the loss brings no head back.
    z->生命值_当前值 = T(0.2f);
    f.frames(1);
    // T(0.2) lies in the band that gave stage 2 on the way down. Stage 3 has to hold all the same,
    // as the head's loss is final for these two kinds.
    EXPECT_EQ(z->生命值_临界状态, 3);
    EXPECT_EQ(z->Data_Arm->display_index("头部"), -1);
    // Headless, it bleeds 60 a second.
    const float before = z->生命值_当前值;
    f.seconds(1);
    // A frame is 0.02 s, so a frame bleeds 1.2 points; the tolerance of 2 allows for one frame
    // more or less.
    EXPECT_NEAR(before - z->生命值_当前值, 60, 2);
  }
}

// Stages 0 to 2 are the head's looks, 3 is headless and 4 is dead. One point below the critical
// value has to lead from 0 straight to 3 within a single frame, and zero hit points then to 4
// along with the "death" state.
TEST(HeavyZombies, FromFullToBelowTheCriticalValueInOneHitShowsNoLookInBetween) {
  Lawn f;
  Data_单位主属性* z = f.zombie("搏击手僵尸", 6);
  f.frames(2);
  z->生命值_当前值 = z->生命值_临界值 - 1;
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 3);
  EXPECT_EQ(z->Data_Arm->display_index("头部"), -1);
  z->生命值_当前值 = 0;
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 4);
  EXPECT_EQ(z->状态机_状态, "death");
}

// ---- boxer ------------------------------------------------------------------------------------

TEST(Boxer, GuardsPunchesInSingleBlowsThenLowersTheGuardAndWalksOn) {
  // The plant stands 0.3 ahead, near enough to be fought from the start. The waits then follow the
  // states in order: attack_redy, attack, stand_redy, walk.
  Lawn f;
  Data_单位主属性* p = f.plant(4.7f);
  Data_单位主属性* z = f.zombie("搏击手僵尸", 5);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack_redy"; }, 2));
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack"; }, 2));
  EXPECT_FLOAT_EQ(p->生命值_当前值, 200);  // raising the guard lands nothing
  // Every change of the plant's hit points is one whole blow.
  float last = p->生命值_当前值;
  int blows = 0;
  // The predicate also does the measuring: at each check it compares the plant's hit points with
  // the last known ones. Two blows between two checks would show as a double difference and fail,
  // as would damage spread thinly like a bite's.
  ASSERT_TRUE(f.run_until([&] {
    if (p->生命值_当前值 != last) {
      EXPECT_NEAR(last - p->生命值_当前值, z->攻击_伤害值, 0.01f);
      last = p->生命值_当前值;
      ++blows;
    }
    return last <= 0;
  }, 10));
  // 200 falls to 120, to 40 and to -40. The last blow must take its full 80 as well, so the hit
  // points are expected to go below zero and not to stop there.
  EXPECT_EQ(blows, 3);  // 200 hit points, 80 a blow
  // Either of the two punch sounds will do, so only their sum is checked.
  EXPECT_GE(f.count_sounds("zombie/punch1.wav") + f.count_sounds("zombie/punch2.wav"), 1);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "stand_redy"; }, 2));
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk"; }, 2));
  const float x0 = Lawn::x(z);
  f.seconds(1);
  EXPECT_LT(Lawn::x(z), x0);
}

TEST(Boxer, GoesForGroundAndLowFlyingPlantsButWalksPastLowOnes) {
  struct Case {
    单位_碰撞类型 type;
    bool attacked;
  };
  // The three cases differ in nothing but the collision type of the plant, which stands 0.6 ahead.
  // Three seconds are enough to reach it and either strike it or walk past.
  for (const Case c : {Case{单位_碰撞类型::地面, true}, Case{单位_碰撞类型::低空, true},
                       Case{单位_碰撞类型::低矮, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Lawn f;
    Data_单位主属性* p = f.plant(4.4f);
    p->判断_碰撞类型 = c.type;
    Data_单位主属性* z = f.zombie("搏击手僵尸", 5);
    f.seconds(3);
    EXPECT_EQ(p->生命值_当前值 < 200, c.attacked);
    if (!c.attacked) {
      // Undamaged alone would also fit a boxer that stopped in front of the plant. Being left of
      // 4.3, with the plant at 4.4, shows that it went on.
      EXPECT_LT(Lawn::x(z), 4.3f);
    }
  }
}

TEST(HeavyZombies, HeadlessTheyNeitherPunchBiteNorSwallow) {
  for (const char* kind : {"搏击手僵尸", "胖墩僵尸"}) {
    SCOPED_TRACE(kind);
    Lawn f;
    Data_单位主属性* z = f.zombie(kind, 5);
    f.frames(2);
    // The head is lost before the plant exists, so no blow or bite can have landed earlier and the
    // 200 checked at the end is conclusive.
    z->生命值_当前值 = z->生命值_临界值 - 1;
    f.frames(1);
    Data_单位主属性* p = f.plant(4.7f);  // small and worn down: a glutton with a head would swallow it
    // A swallowed plant is destroyed and `p` would then dangle. The handle turns null instead,
    // which is why it is asserted before `p` is read.
    const ObjectHandle plant = p->game_object().handle();
    f.seconds(2);
    // Two seconds of bleeding cost about 120 points. Stage 3 shows that the zombie is still alive
    // and only headless; a corpse, stage 4, would spare the plant for the wrong reason.
    EXPECT_EQ(z->生命值_临界状态, 3);
    ASSERT_NE(plant.get(), nullptr);
    EXPECT_FLOAT_EQ(p->生命值_当前值, 200);
  }
}

// ---- glutton ----------------------------------------------------------------------------------

TEST(Glutton, BitesASmallPlantDownThenSwallowsItWholeAndHeals) {
  Lawn f;
  Data_单位主属性* p = f.plant(4.7f);
  // A full 1000 is too much to swallow at once, so the glutton has to bite first. It may swallow
  // from half of the maximum down, here 500.
  p->生命值_上限值 = p->生命值_当前值 = 1000;
  p->生命值_临界值 = 0;
  Data_单位主属性* z = f.zombie("胖墩僵尸", 5);
  z->生命值_当前值 = 300;
  const ObjectHandle plant = p->game_object().handle();
  // "ts" is the swallowing state. The plant is still there when it begins and disappears only
  // later in it, so its hit points can be read here.
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "ts"; }, 10));
  EXPECT_LE(p->生命值_当前值, 500);
  EXPECT_GT(p->生命值_当前值, 400);  // swallowed as soon as it qualified
  ASSERT_TRUE(f.run_until([&] { return !plant.get(); }, 3));
  // The swallow gives 600: 300 becomes 900. The tolerance of 1 leaves no room for bleeding
  // meanwhile, which would take more than that in a single frame.
  EXPECT_NEAR(z->生命值_当前值, 900, 1);
  EXPECT_EQ(f.count_sounds("zombie/swallow.wav"), 1);
  EXPECT_EQ(f.count_sounds("zombie/heal.wav"), 1);
  EXPECT_EQ(f.count_named("TX_特效_治疗"), 1);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk"; }, 3));
}

TEST(Glutton, TheHealStopsAtItsMaximum) {
  Lawn f;
  Data_单位主属性* p = f.plant(4.7f);
  p->生命值_当前值 = 100;  // already small enough
  Data_单位主属性* z = f.zombie("胖墩僵尸", 5);
  // Only 100 points are missing, so the full 600 would end 500 above the maximum; the heal has to
  // be cut to what fits.
  z->生命值_当前值 = z->生命值_上限值 - 100;
  const ObjectHandle plant = p->game_object().handle();
  ASSERT_TRUE(f.run_until([&] { return !plant.get(); }, 5));
  EXPECT_FLOAT_EQ(z->生命值_当前值, z->生命值_上限值);
}

// Each case changes a single property of a plant that would otherwise be swallowed once bitten
// down to 100 of its 200. The lambdas capture nothing, which lets them convert to the plain
// function pointer in Case.
TEST(Glutton, PlantsItMustNotSwallowAreBittenToDeathInstead) {
  struct Case {
    const char* name;
    void (*set)(Data_单位主属性&);
  };
  const Case cases[] = {
      {"size class 2", [](Data_单位主属性& p) { p.判断_体型 = 2; }},
      {"immune to crush kills", [](Data_单位主属性& p) { p.特性_免疫碾压秒杀 = true; }},
      {"under a guard", [](Data_单位主属性& p) { p.状态_美须藤守护 = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lawn f;
    Data_单位主属性* p = f.plant(4.7f);
    c.set(*p);
    Data_单位主属性* z = f.zombie("胖墩僵尸", 5);
    const float hp = z->生命值_当前值;
    bool swallowed = false;
    ASSERT_TRUE(f.run_until([&] {
      // Remembered across checks, because the swallowing state could come and go before the
      // plant's hit points run out. It is updated before the return value is worked out, so the
      // last check counts too.
      swallowed = swallowed || z->状态机_状态 == "ts";
      return p->生命值_当前值 <= 0;
    }, 10));
    EXPECT_FALSE(swallowed);
    // No swallow, no heal: plain bites leave the glutton's own hit points alone.
    EXPECT_FLOAT_EQ(z->生命值_当前值, hp);
  }
}

TEST(Glutton, TheHomebodyRadishGrowsItOnceAndOnlyHealsItAfter) {
  Lawn f;
  Data_单位主属性* z = f.zombie("胖墩僵尸", 5);
  // Taken before the first meal and used for both. A second growth would make the maximum 1.5 *
  // 1.5 = 2.25 times the first value and fail in the second round.
  const float max = z->生命值_上限值, size = z->属性修正_尺寸;
  for (int meal = 1; meal <= 2; ++meal) {
    SCOPED_TRACE(meal);
    // Well short of the maximum but 200 above the critical value, so the zombie keeps its head and
    // the meal has something to heal.
    z->生命值_当前值 = 200 + z->生命值_临界值;
    // Placed by the zombie's present position, since it may have moved during the first meal.
    Data_单位主属性* p = f.plant(Lawn::x(z) - 0.3f);
    // This is the plain test plant in all but its label, so the label alone makes it a radish.
    p->标签 = "宅宅萝卜";
    const ObjectHandle radish = p->game_object().handle();
    ASSERT_TRUE(f.run_until([&] { return !radish.get(); }, 5));
    EXPECT_FLOAT_EQ(z->生命值_上限值, max * 1.5f);
    EXPECT_FLOAT_EQ(z->属性修正_尺寸, size * 1.25f);
    EXPECT_FLOAT_EQ(z->生命值_当前值, z->生命值_上限值);
    EXPECT_GT(z->状态_吃了宅宅萝卜, 0);
  }
}

// ---- slime ------------------------------------------------------------------------------------

TEST(SlimeZombie, RisesTwiceWithFullHitPointsThenItsThirdCollapseIsFinal) {
  Lawn f;
  Data_单位主属性* z = f.zombie("史莱姆僵尸", 6);
  f.frames(2);
  // Kept for the very end: once the zombie has been destroyed, `z` may no longer be read, while
  // the handle can still be asked.
  const ObjectHandle self = z->game_object().handle();
  // For this zombie the stage counts the collapses so far, 1 and then 2, and the head's look
  // follows the same number. The collapse after the second goes straight to 4, dead.
  for (int life = 1; life <= 2; ++life) {
    SCOPED_TRACE(life);
    z->生命值_当前值 = 0;
    ASSERT_TRUE(f.run_until([&] { return z->生命值_临界状态 == life; }, 3));
    EXPECT_EQ(z->状态机_状态, "death_fh");
    EXPECT_EQ(z->Data_Arm->display_index("头部"), life);  // the lives used
    float lying = 0;
    ASSERT_TRUE(f.run_until([&] {
      // Each check stands for one frame of 0.02 s, so six seconds are 300 checks, and the
      // tolerance of 0.1 is five of them.
      lying += 0.02f;
      return z->状态机_状态 == "fh";
    }, 10));
    EXPECT_NEAR(lying, 6, 0.1f);  // six seconds from the collapse
    // The hit points are full at the moment the rising state "fh" begins, not only when the zombie
    // walks again.
    EXPECT_FLOAT_EQ(z->生命值_当前值, z->生命值_上限值);
    ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk"; }, 3));
  }
  z->生命值_当前值 = 0;
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "death"; }, 3));
  EXPECT_EQ(z->生命值_临界状态, 4);
  // The third look asked for does not exist: the head keeps its last one until death hides it.
  EXPECT_EQ(z->Data_Arm->display_index("头部"), -1);
  ASSERT_TRUE(f.run_until([&] { return !self.get(); }, 3));
}

TEST(SlimeZombie, TheLastCollapseNeverAsksForALookTheHeadDoesNotHave) {
  Lawn f;
  Data_单位主属性* z = f.zombie("史莱姆僵尸", 6);
  f.frames(2);
  // Setting the stage by hand stands for two used lives and saves waiting through both collapses
  // and risings.
  z->生命值_临界状态 = 2;
  z->生命值_当前值 = 0;
  int highest = 0;
  ASSERT_TRUE(f.run_until([&] {
    // The highest look is kept over all checks, as a wrong one might show only briefly before
    // death hides the head.
    highest = std::max(highest, z->Data_Arm->display_index("头部"));
    return z->状态机_状态 == "death";
  }, 3));
  EXPECT_LE(highest, 2);
}

TEST(SlimeZombie, KilledByFireOrWhileIgnitedItNeverRises) {
  struct Case {
    const char* name;
    bool fire_kill;
  };
  // Both orders count: fire as the killing hit, and a physical kill on a slime that a small fire
  // hit has already ignited. The second case waits a second in between, so the ignition must last
  // at least that long.
  for (const Case c : {Case{"the killing hit is fire", true}, Case{"a fire hit just before", false}}) {
    SCOPED_TRACE(c.name);
    Lawn f;
    Data_单位主属性* p = f.plant(-3);
    Data_单位主属性* z = f.zombie("史莱姆僵尸", 6);
    f.frames(2);
    if (!c.fire_kill) {
      Lawn::hit(p, z, 10, 伤害_属性类型::火焰);
      f.seconds(1);
    }
    Lawn::hit(p, z, 1000, c.fire_kill ? 伤害_属性类型::火焰 : 伤害_属性类型::物理);
    EXPECT_GT(z->状态_史莱姆点燃, 0);
    // One frame decides it. A slime that could still rise would enter "death_fh" with stage 1
    // here.
    f.frames(1);
    EXPECT_EQ(z->状态机_状态, "death");
    EXPECT_EQ(z->生命值_临界状态, 4);
  }
}

TEST(SlimeZombie, ItRisesInItsOwnPace) {
  struct Case {
    float slow, gs;
    bool risen;  // after 7 seconds of frames
  };
  // Lying takes six seconds of the slime's own time. In seven seconds of frames the pace 1 gets
  // there, 0.5 collects only 3.5 and a global speed of 0 collects none.
  for (const Case c : {Case{1, 1, true}, Case{0.5f, 1, false}, Case{1, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.slow) + " " + std::to_string(c.gs));
    Lawn f;
    Data_单位主属性* z = f.zombie("史莱姆僵尸", 6);
    f.frames(2);
    z->生命值_当前值 = 0;
    ASSERT_TRUE(f.run_until([&] { return z->生命值_临界状态 == 1; }, 3));
    // Both speeds are changed only after the collapse, so they act on the time spent lying and not
    // on the way there.
    z->状态_移动动画 = c.slow;
    Lawn::speed(c.gs);
    f.seconds(7);
    EXPECT_EQ(z->状态机_状态 != "death_fh", c.risen);
  }
}

TEST(SlimeZombie, ItBitesInEveryLife) {
  Lawn f;
  Data_单位主属性* z = f.zombie("史莱姆僵尸", 5);
  f.frames(2);
  z->生命值_临界状态 = 2;  // its last life
  Data_单位主属性* p = f.plant(4.8f);
  f.seconds(1);
  // More than 50 of the plant's 200 points have to go within the second, so a single small bite
  // would not be enough.
  EXPECT_LT(p->生命值_当前值, 150);
}

// ---- ninja ------------------------------------------------------------------------------------

TEST(Ninja, JumpsOverAnObstacleUntouchedAndWalksOn) {
  Lawn f;
  Data_单位主属性* wall = f.plant(4.5f);
  wall->判断_障碍物 = true;
  wall->判断_厚度 = 0.3f;
  Data_单位主属性* z = f.zombie("忍者僵尸", 5);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "jump"; }, 3));
  EXPECT_EQ(f.count_sounds("zombie/ninja_jump.wav"), 0);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 != "jump"; }, 3));
  // The plant's hit points are still full as well, so the ninja went over it and did not eat its
  // way through.
  EXPECT_LT(Lawn::x(z), 4.5f);  // landed beyond it
  EXPECT_FLOAT_EQ(wall->生命值_当前值, 200);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk"; }, 2));
}

TEST(Ninja, ATallPlantStopsTheJumpHalfAUnitBeforeItsFaceEitherWayAndIsStruckInBlows) {
  for (const float facing : {-1.f, 1.f}) {
    SCOPED_TRACE(facing);
    Lawn f;
    // The stopping point is 0.8 before the plant's centre: its thickness of 0.3 and the half unit
    // of distance. Facing left the ninja starts at 2 and stops at 0.8; facing right it starts at
    // -2 and stops at -0.8.
    const float wx = 0;
    Data_单位主属性* tall = f.plant(wx);
    tall->判断_障碍物 = tall->特性_跨越阻挡 = true;
    tall->判断_厚度 = 0.3f;
    tall->判断_阵营 = 1;
    Data_单位主属性* z = f.zombie("忍者僵尸", wx - facing * 2, 3, facing);
    // It never gets past the stopping point, not even for a frame of the jump.
    ASSERT_TRUE(f.run_until([&] {
      // Multiplying by the facing makes this the distance past the stopping point in either
      // direction. Facing left, x = 0.9 gives -0.1 and passes, x = 0.7 gives 0.1 and fails.
      EXPECT_LE(facing * (Lawn::x(z) - (wx - facing * 0.8f)), 1e-4f);
      return f.ai<AI_忍者僵尸ai>(z)->无法跳跃;
    }, 8));
    EXPECT_NEAR(Lawn::x(z), wx - facing * 0.8f, 1e-4f);
    EXPECT_TRUE(f.ai<AI_忍者僵尸ai>(z)->无法跳跃);
    ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack"; }, 2));
    float last = tall->生命值_当前值;
    ASSERT_TRUE(f.run_until([&] {
      if (tall->生命值_当前值 != last) {
        EXPECT_NEAR(last - tall->生命值_当前值, z->攻击_伤害值, 0.01f);
        last = tall->生命值_当前值;
      }
      // After one blow the plant has exactly 200 less one blow, which is not yet below the bound,
      // so the run ends only with the second.
      return last < 200 - z->攻击_伤害值;
    }, 5));
    EXPECT_NEAR(Lawn::x(z), wx - facing * 0.8f, 1e-4f);
  }
}

TEST(Ninja, TheFirstHitWithoutATargetThrowsItsOnlySmokeBomb) {
  Lawn f;
  // At -5 the plant is 11 units away: it can be named as the source of the hit without becoming
  // the ninja's target.
  Data_单位主属性* p = f.plant(-5);
  Data_单位主属性* z = f.zombie("忍者僵尸", 6);
  f.seconds(0.5f);
  ASSERT_EQ(z->状态机_状态, "walk");
  Lawn::hit(p, z, 10);
  // No frame has run since the hit. The change to "run", the invisibility and the use of the bomb
  // all happen inside the damage call; the puff is counted one frame later.
  EXPECT_EQ(z->状态机_状态, "run");
  EXPECT_GT(z->状态_忍者隐身, 0);
  EXPECT_FALSE(f.ai<AI_忍者僵尸ai>(z)->烟雾弹);
  f.frames(1);
  EXPECT_EQ(f.count_named("TX_特效_忍者烟雾"), 1);
  EXPECT_EQ(f.count_sounds("zombie/smoke_bomb.wav"), 1);
  EXPECT_TRUE(z->特性_无法被单位检测);
  // It runs at four times its walking speed, and 1.5 times that while invisible.
  const float x0 = Lawn::x(z);
  f.seconds(1);
  // Both factors multiply, which makes six times the plain walking speed. The distance fits only
  // if the invisibility lasts the whole second.
  EXPECT_NEAR(x0 - Lawn::x(z), z->移动_移动速度 * 4 * 1.5f, 0.05f);
  // The first puff has cleared; a second hit throws none.
  ASSERT_EQ(f.count_named("TX_特效_忍者烟雾"), 0);
  Lawn::hit(p, z, 10);
  f.frames(1);
  EXPECT_EQ(f.count_named("TX_特效_忍者烟雾"), 0);
  EXPECT_EQ(f.count_sounds("zombie/smoke_bomb.wav"), 0);
  EXPECT_EQ(z->状态机_状态, "run");
}

TEST(Ninja, HitWhileAttackingItKeepsTheBombAndItsFirstAttackEndsTheInvisibility) {
  {
    Lawn f;
    Data_单位主属性* p = f.plant(4.8f);
    Data_单位主属性* z = f.zombie("忍者僵尸", 5);
    ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack"; }, 2));
    Lawn::hit(p, z, 10);
    // True means that the bomb is still held: a ninja that is already attacking does not spend it
    // when hit.
    EXPECT_TRUE(f.ai<AI_忍者僵尸ai>(z)->烟雾弹);
    EXPECT_EQ(z->状态_忍者隐身, 0);
  }
  {
    Lawn f;
    Data_单位主属性* far = f.plant(-5);
    Data_单位主属性* z = f.zombie("忍者僵尸", 5);
    f.frames(2);
    Lawn::hit(far, z, 10);
    ASSERT_GT(z->状态_忍者隐身, 0);
    // Placed only after the hit, so the ninja had no target when it threw the bomb and meets this
    // plant while invisible.
    f.plant(Lawn::x(z) - 1.5f);
    ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack"; }, 2));
    EXPECT_EQ(z->状态_忍者隐身, 0);
  }
}

TEST(Ninja, AnInvisibleNinjaJumpsAnObstacleStaysInvisibleAndRunsOn) {
  Lawn f;
  Data_单位主属性* far = f.plant(-5);
  Data_单位主属性* z = f.zombie("忍者僵尸", 6);
  f.frames(2);
  Lawn::hit(far, z, 10);
  ASSERT_EQ(z->状态机_状态, "run");
  // The obstacle is put 2 ahead of wherever the ninja has got to, once it is already running, so
  // the jump starts from "run".
  Data_单位主属性* wall = f.plant(Lawn::x(z) - 2);
  wall->判断_障碍物 = true;
  wall->判断_厚度 = 0.3f;
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "jump"; }, 2));
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 != "jump"; }, 3));
  // After the jump it goes back to "run" and not to "walk", since the invisibility has not ended.
  EXPECT_EQ(z->状态机_状态, "run");
  EXPECT_GT(z->状态_忍者隐身, 0);
  EXPECT_LT(Lawn::x(z), Lawn::x(wall));
  EXPECT_FLOAT_EQ(wall->生命值_当前值, 200);
}

TEST(Ninja, APlantLevelWithItIsInFrontOneJustBehindIsNot) {
  struct Case {
    float dx;  // plant x minus ninja x, the ninja facing left
    bool target;
  };
  for (const Case c : {Case{0, true}, Case{0.01f, false}}) {
    SCOPED_TRACE(c.dx);
    Lawn f;
    Data_单位主属性* z = f.zombie("忍者僵尸", 5);
    // Held in place, so the distance under test is still the same after half a second.
    z->状态_无法移动 = true;
    Data_单位主属性* p = f.plant(5 + c.dx);
    // With a thickness of 0.3 the plant at 5.01 still overlaps the ninja's position. It is no
    // target all the same: the centres decide what is in front.
    p->判断_厚度 = 0.3f;
    f.seconds(0.5f);
    EXPECT_EQ(z->判断_当前目标.get() == p, c.target);
  }
}

// ---- disco zombie and dancers -----------------------------------------------------------------

struct Disco : Lawn {
  // Both pointers stay null until cast_in sets them. Tests that lay out their own cells set them
  // by hand, and must do so before they call slot or cast_done.
  Data_单位主属性* disco = nullptr;
  AI_迪斯科僵尸ai* ai_ = nullptr;
  // A disco zombie whose cool-down is full, in `row` of a lawn of dry cells: every row has its
  // cells, as in the battle scenes, so a search that reached two rows away would be seen.
  void cast_in(int row, float at = 5) {
    for (int r = 1; r <= 5; ++r) cells(r);
    disco = zombie("迪斯科僵尸", at, row);
    // With the cool-down at its limit the first cast is due at once, so tests need not wait for
    // it.
    disco->攻击_间隔 = disco->攻击_间隔上限;
    ai_ = ai<AI_迪斯科僵尸ai>(disco);
  }
  Data_单位主属性* slot(int i) {
    // Places are numbered from 1 to 4: ahead, behind, the row with the next higher number and the
    // row with the next lower one. A place is null while no living dancer of the group holds it.
    const Ref<Data_单位主属性>* s[] = {&ai_->舞者僵尸1, &ai_->舞者僵尸2, &ai_->舞者僵尸3, &ai_->舞者僵尸4};
    return s[i - 1]->get();
  }
  // "attack" is not counted as the end of a cast. A test with a plant in reach has to allow for
  // that state itself.
  bool cast_done() { return disco->状态机_状态 == "stand" || disco->状态机_状态 == "walk"; }
};

TEST(DiscoZombie, ACastFillsFourPlacesAndTheDancersJoinTheirRows) {
  Disco f;
  f.cast_in(3);
  ASSERT_TRUE(f.run_until([&] { return f.disco->状态机_状态 == "spell"; }, 1));
  ASSERT_TRUE(f.run_until([&] { return f.disco->攻击_间隔 < 1; }, 2));  // "SPELL" empties the cool-down
  EXPECT_EQ(f.count_sounds("zombie/disco_summon.wav"), 1);
  ASSERT_TRUE(f.run_until([&] { return f.cast_done(); }, 3));
  const float x = Lawn::x(f.disco);
  struct Place {
    int slot;
    float dx;
    int row;
    float dy;  // from the row's line
  };
  // A few frames let the new dancers settle before their positions and rows are read.
  f.frames(3);
  // In the rows beside, a dancer stands where a cell puts a walking unit: 0.8 below the cell's
  // centre, which is 0.4 above the line.
  for (const Place p : {Place{1, -2.5f, 3, 0}, Place{2, 2.5f, 3, 0}, Place{3, 0, 4, -0.4f}, Place{4, 0, 2, -0.4f}}) {
    SCOPED_TRACE(p.slot);
    Data_单位主属性* d = f.slot(p.slot);
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(Lawn::x(d), x + p.dx, 0.3f);
    EXPECT_NEAR(d->game_object().position().y, Lawn::row_y(p.row) + p.dy, 1e-4f);
    EXPECT_EQ(d->判断_行, p.row);
    EXPECT_EQ(d->判断_阵营, 2);
    EXPECT_EQ(d->判断_前进方向, -1);
    EXPECT_EQ(f.ai<AI_舞者僵尸ai>(d)->主人.get(), f.disco);
  }
  EXPECT_EQ(f.count_named("Obj_舞者僵尸"), 4);
}

TEST(DiscoZombie, TheEdgeRowsHaveNoDancerBeyondThemAndDoNotCastForOne) {
  struct Case {
    int row;
    int empty;  // the slot that stays empty
  };
  // From row 1 the place in row 0 stays empty, which is slot 4; from row 5 it is row 6, slot 3.
  for (const Case c : {Case{1, 4}, Case{5, 3}}) {
    SCOPED_TRACE(c.row);
    Disco f;
    f.cast_in(c.row);
    ASSERT_TRUE(f.run_until([&] { return f.disco->状态机_状态 == "spell"; }, 1));
    ASSERT_TRUE(f.run_until([&] { return f.cast_done(); }, 3));
    EXPECT_EQ(f.slot(c.empty), nullptr);
    EXPECT_EQ(f.count_named("Obj_舞者僵尸"), 3);
    // Three places are taken and the fourth has no row, so even a full cool-down must not start a
    // cast. A neighbouring row that does exist but holds water is treated differently, as the next
    // test shows.
    f.disco->攻击_间隔 = f.disco->攻击_间隔上限;  // a full cool-down again: nothing to fill
    f.seconds(1);
    EXPECT_NE(f.disco->状态机_状态, "spell");
    EXPECT_EQ(f.count_named("Obj_舞者僵尸"), 3);
  }
}

TEST(DiscoZombie, AWaterRowGetsNoDancerAndEveryFullCoolDownCastsAgain) {
  Disco f;
  // Row 2 gets wet and dry cells at the same positions, the wet ones created first. Slot 4 has to
  // stay empty nevertheless.
  f.cells(2, true);  // row 2 is water; the dry cells of row 2 come after them
  f.cells(4);
  f.cells(1);  // dry, but two rows away from the zombie
  f.disco = f.zombie("迪斯科僵尸", 5, 3);
  f.disco->攻击_间隔 = f.disco->攻击_间隔上限;
  f.ai_ = f.ai<AI_迪斯科僵尸ai>(f.disco);
  ASSERT_TRUE(f.run_until([&] { return f.disco->状态机_状态 == "spell"; }, 1));
  ASSERT_TRUE(f.run_until([&] { return f.cast_done(); }, 3));
  EXPECT_EQ(f.slot(4), nullptr);
  EXPECT_EQ(f.count_named("Obj_舞者僵尸"), 3);
  // Full again in the frame the last cast ended: the cast animation starts over.
  f.disco->攻击_间隔 = f.disco->攻击_间隔上限;
  ASSERT_TRUE(f.run_until([&] { return f.disco->状态机_状态 == "spell"; }, 1));
  ASSERT_TRUE(f.run_until([&] { return f.disco->攻击_间隔 < 1; }, 2));
  EXPECT_EQ(f.count_sounds("zombie/disco_summon.wav"), 1);
  ASSERT_TRUE(f.run_until([&] { return f.cast_done(); }, 3));
  // The second cast had only the water row left to fill, so it runs in full, sound included,
  // without adding a dancer.
  EXPECT_EQ(f.count_named("Obj_舞者僵尸"), 3);
}

TEST(DiscoZombie, RunsInMirroredThenCastsAtTheFirstPlantWhateverItsCoolDown) {
  Disco f;
  f.cells(2);
  f.cells(4);
  // The cool-down is left as spawned here, so it is the plant and not a full cool-down that brings
  // the cast on.
  f.plant(3.5f);
  f.disco = f.zombie("迪斯科僵尸", 5, 3);
  f.ai_ = f.ai<AI_迪斯科僵尸ai>(f.disco);
  f.frames(2);
  EXPECT_EQ(f.disco->状态机_状态, "run");
  EXPECT_GT(f.disco->game_object().local_scale().x, 0);  // facing left, drawn facing right
  ASSERT_TRUE(f.run_until([&] { return f.disco->状态机_状态 == "spell"; }, 5));
  EXPECT_LT(f.disco->攻击_间隔, f.disco->攻击_间隔上限);
  // It stops where the plant comes within its attack range; the tolerance covers the last step of
  // the run.
  EXPECT_NEAR(Lawn::x(f.disco), 3.5f + f.disco->攻击_范围, 0.15f);
  f.frames(1);
  EXPECT_LT(f.disco->game_object().local_scale().x, 0);
  ASSERT_TRUE(f.run_until([&] { return f.cast_done() || f.disco->状态机_状态 == "attack"; }, 3));
  // Cells were laid in rows 2 and 4 only. The two dancers in the zombie's own row appear without
  // any.
  EXPECT_EQ(f.count_named("Obj_舞者僵尸"), 4);
}

TEST(DiscoZombie, OneEatingDancerHoldsTheGroupAndTheGroupWalksOnAfter) {
  Disco f;
  f.cast_in(3, 6);
  ASSERT_TRUE(f.run_until([&] { return f.cast_done(); }, 3));
  ASSERT_TRUE(f.run_until([&] { return f.slot(3)->状态机_状态 == "walk"; }, 4));
  // A plant in the row below, just ahead of that dancer, standing and as thick as the lawn's
  // plants are (0.5 below its cell's centre; the dancer stands 0.3 lower).
  Data_单位主属性* p = f.plant(Lawn::x(f.slot(3)) - 0.3f, 4);
  // Enough hit points to outlast the two seconds of eating, so the dancer stays in "attack" for
  // the whole measurement.
  p->生命值_上限值 = p->生命值_当前值 = 100000;
  p->判断_厚度 = 0.3f;
  // 0.4 - 0.5 puts the plant 0.1 below the row's line. The dancer stands at -0.4, hence the 0.3
  // between them.
  p->game_object().set_position({Lawn::x(p), Lawn::row_y(4) - 0.1f, 0});
  ASSERT_TRUE(f.run_until([&] { return f.slot(3)->状态机_状态 == "attack"; }, 3));
  f.frames(2);
  const float x = Lawn::x(f.disco), ahead = Lawn::x(f.slot(1)), behind = Lawn::x(f.slot(2));
  f.seconds(2);
  EXPECT_FLOAT_EQ(Lawn::x(f.disco), x);
  // The master is held by its movement alone: its position does not change while its state stays
  // "walk".
  EXPECT_EQ(f.disco->状态机_状态, "walk");
  // The walking dancers stay at their places beside the master.
  EXPECT_NEAR(Lawn::x(f.slot(1)), ahead, 0.02f);
  EXPECT_NEAR(Lawn::x(f.slot(2)), behind, 0.02f);
  p->生命值_当前值 = 0;
  ASSERT_TRUE(f.run_until([&] { return f.slot(3)->状态机_状态 == "walk"; }, 3));
  f.seconds(1);
  EXPECT_LT(Lawn::x(f.disco), x - 0.1f);
  // The dancer ahead may lag behind its place 2.5 in front of the master, but may not overtake it;
  // the small term only absorbs rounding.
  EXPECT_GE(Lawn::x(f.slot(1)), Lawn::x(f.disco) - 2.5f - 1e-3f);  // never ahead of its place
}

TEST(DiscoZombie, DeadHeadlessAndConvertedDancersAreReplacedAtTheNextCast) {
  Disco f;
  f.cast_in(3, 6);
  ASSERT_TRUE(f.run_until([&] { return f.cast_done(); }, 3));
  Data_单位主属性* dead = f.slot(1);
  Data_单位主属性* headless = f.slot(2);
  Data_单位主属性* turned = f.slot(3);
  // Three ways to leave the group: no hit points, hit points exactly at the critical value, which
  // already counts as headless, and a change of camp. Slot 4 is left alone and must keep its
  // dancer.
  dead->生命值_当前值 = 0;
  headless->生命值_当前值 = headless->生命值_临界值;
  turned->判断_阵营 = 1;
  f.frames(2);
  EXPECT_EQ(f.slot(1), nullptr);
  EXPECT_EQ(f.slot(2), nullptr);
  EXPECT_EQ(f.slot(3), nullptr);
  EXPECT_NE(f.slot(4), nullptr);
  f.disco->攻击_间隔 = f.disco->攻击_间隔上限;
  ASSERT_TRUE(f.run_until([&] { return f.disco->状态机_状态 == "spell"; }, 1));
  ASSERT_TRUE(f.run_until([&] { return f.cast_done(); }, 3));
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(f.slot(i), nullptr);
    // The old pointers serve only for comparing addresses here, because a dead dancer's object may
    // be gone by now.
    EXPECT_NE(f.slot(i), dead);
    EXPECT_NE(f.slot(i), headless);
    EXPECT_NE(f.slot(i), turned);
  }
  // The converted dancer let go of its master at its next step.
  EXPECT_EQ(f.ai<AI_舞者僵尸ai>(turned)->主人.get(), nullptr);
}

TEST(DiscoZombie, DancersOfADestroyedMasterWalkOnAlone) {
  Disco f;
  f.cast_in(3, 6);
  ASSERT_TRUE(f.run_until([&] { return f.cast_done(); }, 3));
  Data_单位主属性* d = f.slot(1);
  AI_舞者僵尸ai* dancer = f.ai<AI_舞者僵尸ai>(d);
  ASSERT_TRUE(f.run_until([&] { return d->状态机_状态 == "walk"; }, 4));
  // The master is removed outright, without dying first, so the dancer has to notice the missing
  // object by itself within one frame.
  f.engine.destroy(&f.disco->game_object());
  f.frames(1);
  EXPECT_EQ(dancer->主人.get(), nullptr);
  const float x = Lawn::x(d);
  f.seconds(1);
  EXPECT_LT(Lawn::x(d), x - 0.1f);
}

TEST(DiscoZombie, ARestoredDiscoZombieSoundsItsArmButDropsNone) {
  Lawn f;
  Data_单位主属性* z = f.zombie("迪斯科僵尸", 6);
  z->无尽创建 = true;
  // One point above the critical value: low enough to lose the arm, not yet the head.
  z->生命值_当前值 = z->生命值_临界值 + 1;
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 1);
  EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), 1);
  EXPECT_EQ(f.count_debris(), 0);
  // With the flag cleared the same zombie drops its pieces again, so the missing arm above was due
  // to the flag alone.
  z->无尽创建 = false;
  z->生命值_当前值 = z->生命值_临界值;
  f.frames(1);
  EXPECT_EQ(f.count_debris(), 3);  // head, glasses, hair
}

// ---- runner ---------------------------------------------------------------------------------

TEST(WalkingZombiesRunner, EveryKindSpawnsCleanlyAndShowsItsStateInTheTrace) {
  // States after a second on the lawn.
  const std::vector<KindState> kinds = {{"搏击手僵尸", "walk"}, {"胖墩僵尸", "walk"}, {"史莱姆僵尸", "walk"},
                                        {"忍者僵尸", "walk"},   {"迪斯科僵尸", "run"}, {"舞者僵尸", "redy"}};
  // The same list spawns the zombies and holds the states to expect, so an entry there covers
  // both.
  const SpawnRun r = spawn_zombies(kinds, 1, "walking2", 7);
  // The disco zombie casts no dancers in its first second: each kind stands once.
  expect_last_states(r, kinds);
}

}  // namespace
}  // namespace hr::test
