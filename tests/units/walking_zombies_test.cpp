// The war-map zombie, the pole vaulter, the miner, the caravan and the trash-can zombie on the
// test lawn, against test units and pea shooters.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "support/lawn.h"
#include "support/run_binary.h"
#include "support/runner_spawn.h"
#include "units/zombies/walking/AI_垃圾桶僵尸ai.h"
#include "units/zombies/walking/AI_撑杆僵尸ai.h"

namespace hr::test {
namespace {

// The helpers below spawn in this lane. The pole vaulter's speed check puts its plain zombie in
// lane 1 instead, so the two can run side by side without sharing a plant.
constexpr int kRow = 3;

float x(const Data_单位主属性* u) { return u->game_object().position().x; }

// Adds spawners and shortcuts to the shared test lawn. Zombies are spawned with 2 and facing -1,
// plants with 1 and facing 1, so a zombie advances towards smaller x and a plant in its way has
// the lower x.
struct Lawn : TestLawn {
  Data_单位主属性* zombie(const std::string& kind, float x, float facing = -1) {
    return spawn("Obj_" + kind, x, kRow, 2, facing);
  }
  Data_单位主属性* plant(float x) { return spawn("Obj_测试单位", x, kRow, 1, 1); }
  // Moves a unit along its lane only; y and z are read back and kept, so it stays in the same row.
  static void place(Data_单位主属性* u, float x) {
    Vec3 p = u->game_object().position();
    p.x = x;
    u->game_object().set_position(p);
  }
  // Deals damage directly, without a projectile in flight. Attack kind and element are fixed, so a
  // test that varies the ammo sees the effect of the ammo alone.
  static void hit(Data_单位主属性* from, Data_单位主属性* to, float damage, 伤害_弹药类型 ammo) {
    输出::输出_伤害(&from->game_object(), &to->game_object(), damage, 伤害_攻击类型::切割, 伤害_属性类型::物理, ammo, false);
  }
  // Read from the manager at the time of the call, so a test that moves the line gets the moved
  // value.
  static float left_line() { return Mannger_游戏管理器::GetMannger->地图左底线; }
};

// ---- war-map zombie --------------------------------------------------------------------------

// A war-map zombie held in place (speed 0) without its map, enraged and ready.
Data_单位主属性* enraged_gunner(Lawn& f, float x) {
  Data_单位主属性* z = f.zombie("军图僵尸", x);
  // With speed 0 the gunner stays at the x it was given, so callers can place plants at exact
  // multiples of its range from that x.
  z->移动_移动速度 = 0;
  f.frames(2);
  // Zero armour is what takes the map away; the zombie then needs some time before it reaches
  // walk_fn. The wait uses EXPECT because ASSERT macros cannot be used in a function that returns
  // a value.
  z->防具_当前值 = 0;
  EXPECT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk_fn"; }, 5));
  return z;
}

TEST(WarMap, WithItsMapItBitesOnlyWhatIsInOrdinaryReach) {
  Lawn f;
  Data_单位主属性* z = f.zombie("军图僵尸", 4);
  z->移动_移动速度 = 0;
  // One and a half ranges away is out of biting reach, yet well within the distance at which an
  // enraged gunner would open fire, so this tells the two behaviours apart.
  Data_单位主属性* far = f.plant(4 - z->攻击_范围 * 1.5f);
  f.seconds(1);
  EXPECT_EQ(z->判断_当前目标.get(), nullptr);
  EXPECT_EQ(z->状态机_状态, "walk");
  f.place(far, 4 - z->攻击_范围 * 0.5f);
  f.seconds(1);
  EXPECT_EQ(z->状态机_状态, "attack");
  // Accepts 0.6 to 1.0 of the attack value after one second: biting is spread over time, and part
  // of the second may pass before the first bite.
  EXPECT_NEAR(far->生命值_上限值 - far->生命值_当前值, z->攻击_伤害值 * 0.8f, z->攻击_伤害值 * 0.2f);
}

TEST(WarMap, EnragedItTracksFromFiveRangesWalksAndFiresWithinTwo) {
  struct Case {
    float size;
    float ranges;  // the plant's distance in unscaled ranges
    bool target;
    const char* state;
  };
  // A bigger gunner sees further (five ranges scaled by its size) but stops at the same two.
  for (const Case c : {Case{1, 4.8f, true, "walk_fn"}, Case{1, 5.2f, false, "walk_fn"},
                       Case{1, 2.2f, true, "walk_fn"}, Case{1, 1.8f, true, "attack_fn"},
                       Case{2, 9.5f, true, "walk_fn"}, Case{2, 2.2f, true, "walk_fn"},
                       Case{2, 1.8f, true, "attack_fn"}}) {
    SCOPED_TRACE(std::to_string(c.size) + " at " + std::to_string(c.ranges));
    Lawn f;
    Data_单位主属性* z = enraged_gunner(f, 5);
    // Size is changed after the rage has set in. Sight is five ranges times size, so at size 2 it
    // reaches ten ranges and a plant at 9.5 is tracked. The firing distance does not scale: at 2.2
    // ranges the big gunner still walks.
    z->属性修正_尺寸 = c.size;
    Data_单位主属性* p = f.plant(5 - z->攻击_范围 * c.ranges);
    f.seconds(0.5f);
    // The two results are checked apart because a tracked plant does not imply firing: between two
    // and five ranges the gunner has a target but stays in walk_fn.
    EXPECT_EQ(z->判断_当前目标.get() == p, c.target);
    EXPECT_EQ(z->状态机_状态, c.state);
  }
}

TEST(WarMap, EachShotLandsWholeAndFiringGoesOnAsTheTargetBacksAway) {
  Lawn f;
  Data_单位主属性* z = enraged_gunner(f, 5);
  Data_单位主属性* p = f.plant(4);
  // Enough hit points to outlast the whole test, with a round number to subtract from.
  p->生命值_上限值 = p->生命值_当前值 = 5000;
  ASSERT_TRUE(f.run_until([&] { return p->生命值_当前值 < 5000; }, 3));
  // One shot is worth five times the attack value. The wait above ends at the first loss, so the
  // exact comparison shows that the damage arrives in one piece and not spread over frames.
  const float shot = z->攻击_伤害值 * 5;
  EXPECT_FLOAT_EQ(5000 - p->生命值_当前值, shot);
  EXPECT_GE(f.count_sounds("zombie/gunfire.wav"), 1);
  // Beyond two ranges but within five: it keeps standing and firing.
  f.place(p, 5 - z->攻击_范围 * 4);
  const float before = p->生命值_当前值;
  f.seconds(2);
  EXPECT_EQ(z->状态机_状态, "attack_fn");
  EXPECT_LT(p->生命值_当前值, before);
  // The loss must be a whole number of shots: after three shots it is 3 * shot and the remainder
  // is 0, while a partial hit would leave something over.
  EXPECT_FLOAT_EQ(std::fmod(5000 - p->生命值_当前值, shot), 0);
}

TEST(WarMap, WithoutItsArmItStillFiresUntilTheHeadFalls) {
  Lawn f;
  Data_单位主属性* z = enraged_gunner(f, 5);
  Data_单位主属性* p = f.plant(4.5f);
  p->生命值_上限值 = p->生命值_当前值 = 50000;
  z->生命值_当前值 = z->生命值_临界值 + 1;  // the arm goes, the head stays
  f.frames(1);
  // An index of -1 means the part shows no image. Gun and muzzle flash both vanish with the arm,
  // although the shooting itself goes on.
  EXPECT_EQ(z->Data_Arm->display_index("枪"), -1);
  EXPECT_EQ(z->Data_Arm->display_index("火光1"), -1);
  EXPECT_EQ(f.count_named("掉落物_枪"), 1);
  float before = p->生命值_当前值;
  f.seconds(2);
  EXPECT_LT(p->生命值_当前值, before);
  // Exactly the critical value already counts as the head stage, where one point more, as set
  // above, took off just the arm.
  z->生命值_当前值 = z->生命值_临界值;
  f.frames(1);
  ASSERT_EQ(z->生命值_临界状态, 2);
  before = p->生命值_当前值;
  f.seconds(2);
  EXPECT_FLOAT_EQ(p->生命值_当前值, before);
}

TEST(WarMap, PeasTakeTheMapAndTheGunnerHurtsTheShooterFromAfar) {
  Lawn f;
  Data_单位主属性* s = f.pea_shooter(-3, kRow);
  Data_单位主属性* z = f.zombie("军图僵尸", 3);
  // The long limit leaves time for the peas to wear the map away while the zombie walks in;
  // nothing here sets the armour by hand.
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack_fn"; }, 40));
  const float gap = x(z) - x(s);
  // The shooter's thickness is subtracted because reach is measured to its front face and not to
  // its centre.
  EXPECT_GT(gap - s->判断_厚度, z->攻击_范围 * 1.5f);  // well out of biting reach
  const float hp = s->生命值_当前值;
  f.seconds(1.5f);
  EXPECT_LT(s->生命值_当前值, hp);
  EXPECT_NEAR(x(z) - x(s), gap, 0.01f);  // it stands while it fires
}

// ---- pole vaulter --------------------------------------------------------------------------

AI_撑杆僵尸ai* pole_of(Data_单位主属性* z) { return z->game_object().get_component<AI_撑杆僵尸ai>(); }

TEST(PoleVaulter, RunsThreeTimesAsFastVaultsTheFirstPlantOnceThenWalksAndEats) {
  Lawn f;
  Data_单位主属性* first = f.plant(-1);
  Data_单位主属性* z = f.zombie("撑杆僵尸", 4);
  // A plain zombie from the same x serves as the yardstick, so the test does not depend on
  // absolute walking distances.
  Data_单位主属性* plain = f.spawn("Obj_普通僵尸", 4, 1, 2, -1);
  f.seconds(1.6f);  // one run cycle against one walk cycle
  const float run = 4 - x(z), walk = 4 - x(plain);
  // Dividing out the configured speeds leaves the factor of the run. With equal speeds the
  // expected ratio is 3, and anything from 2.4 to 3.6 passes, which allows for uneven steps within
  // a cycle.
  EXPECT_NEAR(run / walk, 3 * z->移动_移动速度 / plain->移动_移动速度, 0.6f);
  // Both flags are latched inside the polling loop, since the flying class is gone again by the
  // time walk_ty is reached.
  bool flew = false, cried = false;
  ASSERT_TRUE(f.run_until(
      [&] {
        if (z->状态机_状态 == "ty" && z->判断_碰撞类型 == 单位_碰撞类型::飞行) flew = true;
        if (f.count_sounds("zombie/vault.wav") > 0) cried = true;
        return z->状态机_状态 == "walk_ty";
      },
      20));
  EXPECT_TRUE(flew);
  EXPECT_FALSE(pole_of(z)->撑杆模式);
  EXPECT_EQ(z->判断_碰撞类型, 单位_碰撞类型::地面);
  EXPECT_LT(x(z), x(first));                              // over it
  EXPECT_FLOAT_EQ(first->生命值_当前值, first->生命值_上限值);  // untouched
  EXPECT_TRUE(cried);
  // Now at walking pace, and the next plant is eaten, not vaulted.
  const float x0 = x(z);
  f.seconds(1.6f);
  // The plain zombie's distance over the same 1.6 seconds, scaled by the speed ratio, is the
  // expected walk; the threefold factor must have disappeared with the pole.
  EXPECT_NEAR(x0 - x(z), walk * z->移动_移动速度 / plain->移动_移动速度, 0.15f);
  Data_单位主属性* second = f.plant(x(z) - 0.6f);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack_ty"; }, 5));
  EXPECT_EQ(z->判断_当前目标.get(), second);
  f.seconds(0.5f);
  EXPECT_LT(second->生命值_当前值, second->生命值_上限值);
}

TEST(PoleVaulter, APlantThatCannotBeJumpedStopsTheVaultAndBreaksThePole) {
  Lawn f;
  Data_单位主属性* wall = f.plant(0);
  // This trait is what blocks the vault. The thickness is set as well so that the stopping point
  // below can be worked out.
  wall->特性_跨越阻挡 = true;
  wall->判断_厚度 = 0.3f;
  Data_单位主属性* z = f.zombie("撑杆僵尸", 3);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "ty"; }, 10));
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 != "ty"; }, 2));
  EXPECT_EQ(z->状态机_状态, "stand");
  // Plant at 0, front face at 0.3, then the half unit of clearance: the zombie must stand at
  // exactly 0.8.
  EXPECT_FLOAT_EQ(x(z), 0 + 0.3f + 0.5f);  // half a unit short of its front face
  EXPECT_EQ(z->判断_碰撞类型, 单位_碰撞类型::地面);
  EXPECT_FALSE(pole_of(z)->撑杆模式);
  EXPECT_EQ(z->Data_Arm->display_index("撑杆"), -1);
  EXPECT_EQ(z->Data_Arm->display_index("撑杆1"), -1);
  // It walks up to the plant and eats it.
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack_ty"; }, 8));
  f.seconds(0.5f);
  EXPECT_LT(wall->生命值_当前值, wall->生命值_上限值);
}

TEST(PoleVaulter, PoleRunEndsAtTheFarBaseLineAndItWalksOnWithoutVaulting) {
  // The line is moved into the lawn, away from the mowers.
  Lawn f;
  // The zombie starts just 0.3 to the right of the moved line and crosses it soon, with no plant
  // on the lawn that could trigger a vault first.
  Mannger_游戏管理器::GetMannger->地图左底线 = 0;
  Data_单位主属性* z = f.zombie("撑杆僵尸", 0.3f);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk_ty"; }, 5));
  EXPECT_FALSE(pole_of(z)->撑杆模式);
  EXPECT_LT(x(z), f.left_line());
  // Index 0 means the pole is still drawn, unlike the blocked vault, which sets it to -1. The mode
  // flag, not the picture, decides whether it can vault again.
  EXPECT_EQ(z->Data_Arm->display_index("撑杆"), 0);  // the pole is kept, unused
  Data_单位主属性* p = f.plant(x(z) - 0.3f);
  EXPECT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack_ty" && z->判断_当前目标.get() == p; }, 3));
}

TEST(PoleVaulter, RunsPastWhatThePoleCannotTakeOrWhileItCannotAttack) {
  struct Case {
    const char* name;
    bool high;     // the plant floats in the low-air class
    bool no_hits;  // the vaulter may not attack
  };
  for (const Case c : {Case{"low-air plant", true, false}, Case{"attacks barred", false, true}}) {
    SCOPED_TRACE(c.name);
    Lawn f;
    Data_单位主属性* p = f.plant(1);
    if (c.high) p->判断_碰撞类型 = 单位_碰撞类型::低空;
    Data_单位主属性* z = f.zombie("撑杆僵尸", 3);
    bool vaulted = false;
    ASSERT_TRUE(f.run_until(
        [&] {
          // Set again on each poll, so the bar is in force throughout the run and not just at the
          // start.
          z->状态_无法攻击 = c.no_hits;
          const hr::Name& st = z->状态机_状态;
          // Any state besides walking and standing counts as a vault or an attack. An empty name
          // is let through because the state may not have been set yet in the first frames.
          if (!st.empty() && st != "walk" && st != "stand") vaulted = true;
          // The plant stands at 1, so x below 0 means the zombie has gone past it.
          return x(z) < 0;
        },
        10));
    EXPECT_FALSE(vaulted);
    EXPECT_TRUE(pole_of(z)->撑杆模式);
    EXPECT_FLOAT_EQ(p->生命值_当前值, p->生命值_上限值);
  }
}

TEST(PoleVaulter, AHoldOnTheFeetDoesNotStopAVaultInTheAir) {
  Lawn f;
  f.plant(0);
  Data_单位主属性* z = f.zombie("撑杆僵尸", 3);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "ty"; }, 10));
  const float x0 = x(z);
  ASSERT_TRUE(f.run_until(
      [&] {
        // The hold starts only once the vault is under way and is renewed on each poll until the
        // state changes; the landing must still be more than one unit further on.
        z->状态_无法移动 = true;
        return z->状态机_状态 != "ty";
      },
      3));
  EXPECT_LT(x(z), x0 - 1);
}

// ---- miner ---------------------------------------------------------------------------------

TEST(Miner, DigsUnderThePlantsSurfacesOnTheBaseLineTurnsAndEatsFromBehind) {
  Lawn f;
  Data_单位主属性* s = f.pea_shooter(-2, kRow);
  Data_单位主属性* z = f.zombie("矿工僵尸", 4);
  f.frames(1);
  EXPECT_EQ(z->状态机_状态, "wj");
  EXPECT_EQ(z->判断_碰撞类型, 单位_碰撞类型::地底);
  // Stops on the first frame of the surfacing state, so the exact position and the sound count
  // below describe the moment it comes up.
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "ct"; }, 20));
  EXPECT_FLOAT_EQ(x(z), f.left_line());
  EXPECT_FLOAT_EQ(z->生命值_当前值, z->生命值_上限值);  // the shooter's peas never reached it
  EXPECT_FLOAT_EQ(s->生命值_当前值, s->生命值_上限值);  // and it bit nothing on the way
  EXPECT_EQ(z->判断_碰撞类型, 单位_碰撞类型::地面);
  // Direction 1 points towards larger x, back at the plants. The mirrored scale is checked one
  // frame later, because the picture follows the direction change.
  EXPECT_EQ(z->判断_前进方向, 1);
  EXPECT_EQ(f.count_sounds("zombie/surface.wav"), 1);
  f.frames(1);
  EXPECT_GT(z->game_object().local_scale().x, 0);  // turned about
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk"; }, 3));
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack"; }, 20));
  EXPECT_EQ(z->判断_当前目标.get(), s);
  EXPECT_LT(x(z), x(s));  // from behind
  f.seconds(0.5f);
  EXPECT_LT(s->生命值_当前值, s->生命值_上限值);
}

// Covers surfacing away from the base line. Unlike at the line, the miner keeps its direction of
// -1, and the surfacing sound is expected only when it was held, not when it was worn down.
TEST(Miner, SurfacesEarlyWhereItIsWhenHeldOrWornDown) {
  struct Case {
    const char* name;
    bool hold;       // held in place
    float hp;        // else its hit points are set to this (fraction of the critical value)
    bool clip;
    const char* next;  // state one frame after the surfacing frame
  };
  // Hit points are a multiple of the critical value: 1 puts it exactly on the threshold, 0 kills
  // it. Even the killed miner passes through "ct" for one frame before it goes to "death".
  for (const Case c : {Case{"held", true, 0, true, "ct"}, Case{"worn to critical", false, 1, false, "ct"},
                       Case{"killed outright", false, 0, false, "death"}}) {
    SCOPED_TRACE(c.name);
    Lawn f;
    Data_单位主属性* z = f.zombie("矿工僵尸", 4);
    f.seconds(0.3f);
    const float x0 = x(z);
    if (c.hold) z->状态_无法移动 = true;
    else z->生命值_当前值 = z->生命值_临界值 * c.hp;
    ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "ct"; }, 0.1f));
    // The short wait lets it dig a little further before it reacts, hence a tolerance of 0.2 and
    // not equality.
    EXPECT_NEAR(x(z), x0, 0.2f);
    EXPECT_EQ(z->判断_前进方向, -1);
    // Out of the ground in every case: it can be shot and bitten again.
    EXPECT_EQ(z->判断_碰撞类型, 单位_碰撞类型::地面);
    EXPECT_EQ(f.count_sounds("zombie/surface.wav"), c.clip ? 1 : 0);
    f.frames(1);
    EXPECT_EQ(z->状态机_状态, c.next);
    if (!c.hold) {
      EXPECT_GE(z->生命值_临界状态, 2);  // arm and head together
    }
  }
}

TEST(Miner, WornDownUndergroundItCanBeShotAfterItSurfaces) {
  Lawn f;
  f.pea_shooter(-4, kRow);
  Data_单位主属性* z = f.zombie("矿工僵尸", 4);
  z->生命值_当前值 = z->生命值_临界值;
  f.frames(2);
  ASSERT_EQ(z->生命值_临界状态, 2);
  z->生命值_当前值 = 100;  // a little left to bleed: the peas must finish it first
  const float before = z->生命值_当前值;
  f.seconds(1.5f);
  // Bleeding takes about 30 a second, so 45 in 1.5 seconds. From 100, the result must be under 100
  // - 45 - 1 = 54, which needs at least one pea to have hit.
  EXPECT_LT(z->生命值_当前值, before - 30 * 1.5f - 1);  // more than the bleeding alone
}

// ---- caravan -------------------------------------------------------------------------------

TEST(Caravan, RamsThePlantInItsWayUntilItIsCrushedThenDrivesOn) {
  Lawn f;
  Data_单位主属性* p = f.plant(0);
  p->生命值_上限值 = p->生命值_当前值 = 600;
  Data_单位主属性* z = f.zombie("大篷车僵尸", 3);
  ASSERT_TRUE(f.run_until([&] { return p->生命值_当前值 < 600; }, 15));
  const float x0 = x(z), hp = p->生命值_当前值;
  f.seconds(1);
  EXPECT_FLOAT_EQ(x(z), x0);  // stands against it
  // Ramming drains the plant steadily at about the attack value per second, hence the narrow band
  // of five percent. The state stays "walk" meanwhile, since the caravan has no separate attack
  // state.
  EXPECT_NEAR(hp - p->生命值_当前值, z->攻击_伤害值, z->攻击_伤害值 * 0.05f);
  EXPECT_EQ(z->状态机_状态, "walk");
  bool crushed = false;
  ASSERT_TRUE(f.run_until(
      [&] {
        if (f.count_sounds("zombie/crush.wav") > 0) crushed = true;
        return p->生命值_当前值 <= 0;
      },
      5));
  f.frames(1);
  // Checked once more a frame later, as the sound may come just after the frame in which the
  // plant's hit points reach zero.
  EXPECT_TRUE(crushed || f.count_sounds("zombie/crush.wav") > 0);
  f.frames(2);
  EXPECT_LT(x(z), x0);
}

TEST(Caravan, AfterAHoldItStandsWhileItHoldsATargetAndDrivesOnWhenTheTargetIsGone) {
  Lawn f;
  Data_单位主属性* p = f.plant(0);
  p->生命值_上限值 = p->生命值_当前值 = 5000;
  Data_单位主属性* z = f.zombie("大篷车僵尸", 3);
  ASSERT_TRUE(f.run_until([&] { return p->生命值_当前值 < 5000; }, 15));
  z->状态_无法移动 = true;
  f.frames(3);
  ASSERT_EQ(z->状态机_状态, "stand");
  z->状态_无法移动 = false;
  const float hp = p->生命值_当前值, x0 = x(z);
  f.seconds(0.5f);
  // Only a caravan without a target drives off; with no attack state it rams nothing from here.
  EXPECT_EQ(z->状态机_状态, "stand");
  EXPECT_EQ(z->判断_当前目标.get(), p);
  EXPECT_FLOAT_EQ(p->生命值_当前值, hp);
  EXPECT_FLOAT_EQ(x(z), x0);
  // Emptying the plant is how the target is made to go away; the caravan's own state is left for
  // it to change.
  p->生命值_当前值 = 0;
  f.frames(3);
  EXPECT_EQ(z->状态机_状态, "walk");
  f.seconds(0.5f);
  EXPECT_LT(x(z), x0);
}

TEST(Caravan, BodyLooksFollowItsHitPointsBothWays) {
  struct Step {
    float fraction;
    int stage, display;
  };
  Lawn f;
  Data_单位主属性* z = f.zombie("大篷车僵尸", 5);
  z->移动_移动速度 = 0;
  f.frames(2);
  const float max = z->生命值_上限值;
  // The pairs close around 0.75 and 0.45 pin those thresholds from both sides. Later steps go back
  // up, then jump from 0.9 straight to 0.2, so stages must follow the current value and not the
  // order of damage. Stage 3 keeps the look of stage 2.
  for (const Step s : {Step{0.76f, 0, 0}, Step{0.74f, 1, 1}, Step{0.46f, 1, 1}, Step{0.44f, 2, 2},
                       Step{0.26f, 2, 2}, Step{0.6f, 1, 1}, Step{0.9f, 0, 0}, Step{0.2f, 3, 2}, Step{0.5f, 1, 1}}) {
    z->生命值_当前值 = max * s.fraction;
    f.frames(1);
    EXPECT_EQ(z->生命值_临界状态, s.stage) << s.fraction;
    EXPECT_EQ(z->Data_Arm->display_index("车身"), s.display) << s.fraction;
    EXPECT_EQ(z->Data_Arm->display_index("车顶"), s.display) << s.fraction;
  }
}

TEST(Caravan, AWreckBurnsDownWhileItDrivesAndASpikedPlantCostsItFiveHundred) {
  Lawn f;
  Data_单位主属性* z = f.zombie("大篷车僵尸", 4);
  z->生命值_上限值 = z->生命值_当前值 = 4000;  // a wreck that lasts long enough to meet the spikes
  f.frames(2);
  // Exactly a fifth already counts as a wreck, and the jump skips the two stages between.
  z->生命值_当前值 = z->生命值_上限值 * 0.2f;  // full to a fifth in one hit
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 3);
  EXPECT_EQ(z->Data_Arm->display_index("车身"), 2);
  EXPECT_LT(z->生命值_当前值, z->生命值_上限值 * 0.2f);  // burning from that frame
  f.frames(1);
  EXPECT_EQ(z->状态机_状态, "walk_death");
  float hp = z->生命值_当前值, x0 = x(z);
  f.seconds(1);
  EXPECT_NEAR(hp - z->生命值_当前值, 100, 2);
  EXPECT_LT(x(z), x0);
  // Placed 0.3 beyond the caravan's reach, so it has to drive on and the contact happens inside
  // the loop below.
  Data_单位主属性* spikes = f.plant(x(z) - z->攻击_范围 - 0.3f);
  spikes->特性_扎破轮胎 = true;
  spikes->判断_碰撞类型 = 单位_碰撞类型::伏地;
  spikes->生命值_上限值 = spikes->生命值_当前值 = 5000;
  hp = z->生命值_当前值;
  ASSERT_TRUE(f.run_until([&] { return z->状态_无法移动; }, 5));
  // More than 500, because burning has also been taking hit points on the way to the spikes.
  EXPECT_GT(hp - z->生命值_当前值, 500);
  EXPECT_FLOAT_EQ(5000 - spikes->生命值_当前值, z->攻击_伤害值);  // one blow, not per frame
  EXPECT_EQ(f.count_sounds("zombie/tyre_burst.wav"), 1);
  hp = z->生命值_当前值;
  f.frames(1);
  // Burning costs 100 a second, which comes to 2 in a frame of 0.02 seconds. A second 500 would
  // show here if the tyre could burst again on the next frame.
  EXPECT_NEAR(hp - z->生命值_当前值, 2, 0.1f);  // burning only: the 500 came off the frame before
}

TEST(Caravan, ABurstTyreStopsItForGoodAndItBurnsDown) {
  Lawn f;
  Data_单位主属性* z = f.zombie("大篷车僵尸", 4);
  f.seconds(0.5f);
  // Writing the state is enough to start the burst: the caravan must react by itself with the
  // sound, the lasting hold and the burning.
  z->状态机_状态 = "bt";  // as the ground spikes set it
  f.frames(1);
  EXPECT_EQ(f.count_sounds("zombie/tyre_burst.wav"), 1);
  EXPECT_TRUE(z->状态_无法移动);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "stand_bt"; }, 3));
  const float x0 = x(z), hp = z->生命值_当前值;
  f.seconds(2);
  EXPECT_FLOAT_EQ(x(z), x0);
  // Two seconds at 100 a second. It burns here from nearly full hit points, so the burst tyre
  // starts the fire without the wreck stage.
  EXPECT_NEAR(hp - z->生命值_当前值, 200, 3);
  EXPECT_EQ(z->状态机_状态, "stand_bt");
}

TEST(Caravan, DestroyedItDropsThreePiecesOnceUnlessRestored) {
  for (const bool restored : {false, true}) {
    SCOPED_TRACE(restored ? "restored" : "fresh");
    Lawn f;
    Data_单位主属性* z = f.zombie("大篷车僵尸", 4);
    // Marks the caravan as one brought back from a saved game; its wreck still sounds and
    // disappears, but throws no pieces.
    z->无尽创建 = restored;
    z->生命值_当前值 = 0;
    f.frames(3);
    EXPECT_EQ(z->状态机_状态, "death");
    EXPECT_EQ(z->生命值_临界状态, 4);
    EXPECT_EQ(f.count_sounds("zombie/caravan_wreck.wav"), 1);
    EXPECT_EQ(f.count_debris(), restored ? 0 : 3);
    // The handle is taken while the object still exists and turns false once the object is
    // destroyed, so it can be tested afterwards where the raw pointer z could not.
    const ObjectHandle h = z->game_object().handle();
    f.seconds(2);
    EXPECT_FALSE(h);
  }
}

TEST(Caravan, WeaponsClankOnItButBitesBlastsAndSpecialsDoNot) {
  struct Case {
    伤害_弹药类型 ammo;
    bool clank;
  };
  for (const Case c : {Case{伤害_弹药类型::直线弹药, true}, Case{伤害_弹药类型::投掷弹药, true},
                       Case{伤害_弹药类型::常规近战, true}, Case{伤害_弹药类型::啃食近战, false},
                       Case{伤害_弹药类型::特殊弹药, false}, Case{伤害_弹药类型::范围伤害, false}}) {
    SCOPED_TRACE(static_cast<int>(c.ammo));
    Lawn f;
    // Eight units lie between the two, so no contact can add a sound and the count comes from the
    // one direct hit.
    Data_单位主属性* p = f.plant(-4);
    Data_单位主属性* z = f.zombie("大篷车僵尸", 4);
    f.frames(2);
    Lawn::hit(p, z, 10, c.ammo);
    EXPECT_EQ(f.count_sounds("projectile/hit_bucket.wav"), c.clank ? 1 : 0);
  }
}

// ---- trash-can zombie ----------------------------------------------------------------------

TEST(TrashCan, BehindItsCanItOnlyPushesThenWithoutItBitesAsAnArmouredZombie) {
  Lawn f;
  Data_单位主属性* p = f.plant(0);
  Data_单位主属性* z = f.zombie("垃圾桶僵尸", 3);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack_t"; }, 10));
  bool flashed = false;
  // The predicate returns false on purpose: run_until serves here as a two-second sampler, which
  // catches a brief flash that a single look at the end could miss. Its result is therefore
  // ignored.
  f.run_until(
      [&] {
        if (p->状态_受伤 > 0) flashed = true;
        return false;
      },
      2);
  EXPECT_EQ(z->状态机_状态, "attack_t");
  EXPECT_FLOAT_EQ(p->生命值_当前值, p->生命值_上限值);  // no harm done
  EXPECT_TRUE(flashed);                                  // but the push shows
  // A fifth of the armour is the point at which the can falls, and with it the pushing state gives
  // way to ordinary biting.
  z->防具_当前值 = z->防具_上限值 * 0.2f;
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack"; }, 1));
  f.seconds(0.5f);
  EXPECT_LT(p->生命值_当前值, p->生命值_上限值);
}

// One blow may cross several thresholds, and the effects of each must still happen in that frame.
// Down to a fifth gives stage 3 with one clip and five pieces; down to zero adds the lid, so stage
// 6 with two clips and six pieces.
TEST(TrashCan, CanAndLidStagesInOneFrame) {
  struct Case {
    const char* name;
    float fraction;  // of the armour left after the hit
    int stage, clips, debris;
    float thickness;
  };
  for (const Case c : {Case{"one dent", 0.7f, 1, 0, 0, 0.4f}, Case{"two dents", 0.3f, 2, 0, 0, 0.4f},
                       Case{"to a fifth", 0.2f, 3, 1, 5, 0}, Case{"to nothing", 0, 6, 2, 6, 0}}) {
    SCOPED_TRACE(c.name);
    Lawn f;
    Data_单位主属性* z = f.zombie("垃圾桶僵尸", 4);
    f.frames(2);
    z->防具_当前值 = z->防具_上限值 * c.fraction;
    f.frames(1);
    EXPECT_EQ(z->防具_临界状态, c.stage);
    EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), c.clips);
    EXPECT_EQ(f.count_debris(), c.debris);
    // Thickness, body size and the block against piercing belong to the can: they hold through the
    // dents and change together from stage 3.
    EXPECT_FLOAT_EQ(z->判断_厚度, c.thickness);
    EXPECT_EQ(z->判断_体型, c.stage >= 3 ? 1 : 2);
    EXPECT_EQ(z->防具_特性_穿透抵挡, c.stage < 3);
  }
}

TEST(TrashCan, RestoredBelowEveryThresholdDropsNothingButPlaysEachClip) {
  Lawn f;
  Data_单位主属性* z = f.zombie("垃圾桶僵尸", 4);
  z->无尽创建 = true;
  z->防具_当前值 = 0;
  z->生命值_当前值 = z->生命值_临界值 - 1;
  f.frames(1);
  EXPECT_EQ(z->防具_临界状态, 6);
  EXPECT_EQ(z->生命值_临界状态, 2);
  EXPECT_EQ(f.count_debris(), 0);
  // Two clips come from the can and the lid, as in the test above, and two more from the arm and
  // the head, which fall together below the critical value.
  EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), 4);
}

TEST(TrashCan, AHoldingTimeKeepsAFreshZombieStillBehindItsCan) {
  Lawn f;
  Data_单位主属性* z = f.zombie("垃圾桶僵尸", 4);
  // The holding time is in seconds. Two frames and 0.8 seconds stay within it, so the zombie must
  // still be in place; it is then let go within the next second.
  z->game_object().get_component<AI_垃圾桶僵尸ai>()->受伤 = 1;
  f.frames(2);
  const float x0 = x(z);
  f.seconds(0.8f);
  // The pushing state doubles as the holding pose, so it appears here although no plant is on the
  // lawn.
  EXPECT_EQ(z->状态机_状态, "attack_t");
  EXPECT_FLOAT_EQ(x(z), x0);
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk_t"; }, 1));
  f.seconds(0.5f);
  EXPECT_LT(x(z), x0);
}

TEST(TrashCan, PeasWearTheCanAwayAndTheBodyIsHurtOnlyAfterTheLidFalls) {
  Lawn f;
  f.pea_shooter(-4, kRow);
  Data_单位主属性* z = f.zombie("垃圾桶僵尸", 6);
  z->移动_移动速度 = 0;
  bool body_hurt_early = false;
  ASSERT_TRUE(f.run_until(
      [&] {
        // Tested before the loop's end condition, so a first wound that arrives while the lid is
        // still on is recorded in the same frame that ends the wait.
        if (z->防具_临界状态 < 6 && z->生命值_当前值 < z->生命值_上限值) body_hurt_early = true;
        return z->生命值_当前值 < z->生命值_上限值;
      },
      200));
  EXPECT_FALSE(body_hurt_early);
  EXPECT_EQ(f.count_named("掉落物_垃圾桶盖子"), 1);
  EXPECT_EQ(z->Data_Arm->display_index("桶身体"), -1);
  EXPECT_EQ(z->Data_Arm->display_index("桶盖"), -1);
}

// ---- through the runner ----------------------------------------------------------------------

TEST(WalkingZombiesRunner, EveryKindSpawnsCleanlyAndShowsItsStateInTheTrace) {
  // States after a second on the lawn.
  const std::vector<KindState> kinds = {{"军图僵尸", "walk"}, {"撑杆僵尸", "walk"}, {"矿工僵尸", "wj"},
                                        {"大篷车僵尸", "walk"}, {"垃圾桶僵尸", "walk_t"}};
  // The same list drives both the spawning and the check, so a new kind needs just one entry. The
  // miner is expected to be digging still, and the trash-can zombie to be walking behind its can.
  expect_last_states(spawn_zombies(kinds, 1, "walking", 6), kinds);
}

}  // namespace
}  // namespace hr::test
