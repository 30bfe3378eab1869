// The armoured zombies on the test lawn: armour stages and their looks, the piece's fall and
// clank, the rugby arm, the door-shield zombie's door and the newspaper zombie's rage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/Data_单位主属性.h"
#include "core/debris/Data_掉落物主属性.h"
#include "core/输出.h"
#include "platform/engine.h"
#include "platform/armature.h"
#include "platform/render_components.h"
#include "platform/sound_object.h"
#include "support/lawn.h"
#include "support/run_binary.h"
#include "support/runner_spawn.h"
#include "units/zombies/walking/AI_读报僵尸ai.h"

namespace hr::test {
namespace {

// Builds a fresh lawn for each case, spawns zombies on it, then either writes health and armour
// fields directly or sends a hit through the damage output. A written field has no effect until
// the unit's next step, so tests advance one or more frames before they read the state machine,
// slot looks, sounds and debris. A hit acts at once and can be read without a frame. Sounds and
// debris are counted over the whole lawn, which is why cases don't share one. The later tests
// replace the direct writes with real shooters, and the last goes through the runner.
struct Lawn : TestLawn {
  // Zombies are camp 2 facing left and plants camp 1 facing right, both in row 3, so a plant at a
  // smaller x stands in front of the zombie.
  Data_单位主属性* zombie(const std::string& kind, float x = 5) { return spawn("Obj_" + kind, x, 3, 2, -1); }
  Data_单位主属性* plant(float x) { return spawn("Obj_测试单位", x, 3, 1, 1); }
  static std::string clip(Data_单位主属性* z) { return std::string(z->Data_Arm->current_animation()); }
  // One hit from `from` (a plant on the lawn) with the given ammunition.
  static void hit(Data_单位主属性* from, Data_单位主属性* z, float damage, 伤害_弹药类型 ammo,
                  伤害_属性类型 attr = 伤害_属性类型::物理) {
    输出::输出_伤害(&from->game_object(), &z->game_object(), damage, 伤害_攻击类型::切割, attr, ammo, false);
  }
};

// One armoured kind with the armature slot that shows its piece and the clip a weapon hit on it
// plays.
struct ArmourKind {
  const char* kind;
  const char* slot;
  const char* hit_clip;
};
constexpr ArmourKind kArmoured[] = {
    {"路障僵尸", "路障", "projectile/hit_cone.wav"},
    {"铁桶僵尸", "铁桶", "projectile/hit_bucket.wav"},
    {"橄榄球僵尸", "头盔", "projectile/hit_helmet.wav"},
};

TEST(ArmourStages, LooksChangeAtTwoThirdsAndOneThirdThenThePieceFalls) {
  for (const ArmourKind& k : kArmoured) {
    SCOPED_TRACE(k.kind);
    Lawn f;
    Data_单位主属性* z = f.zombie(k.kind);
    f.frames(2);
    const float max = z->防具_上限值;
    // With a maximum of 0 every fraction below would give the same armour value, and the steps
    // would prove nothing.
    ASSERT_GT(max, 0);
    struct Step {
      float fraction;
      // A display of -1 means the slot shows nothing.
      int stage, display;
    };
    // 0.66 and 0.33 exactly: just above each point keeps the look.
    for (const Step s : {Step{0.661f, 0, 0}, Step{0.66f, 1, 1}, Step{0.331f, 1, 1}, Step{0.33f, 2, 2},
                         Step{0.01f, 2, 2}, Step{0, 3, -1}}) {
      // The steps run downwards on one zombie, each with its own frame, so every stage is reached
      // from the one before it.
      z->防具_当前值 = max * s.fraction;
      f.frames(1);
      EXPECT_EQ(z->防具_临界状态, s.stage) << s.fraction;
      EXPECT_EQ(z->Data_Arm->display_index(k.slot), s.display) << s.fraction;
    }
    // Counted after all six steps: the changes to looks 1 and 2 drop nothing and make no limb
    // sound, only the loss of the piece does.
    EXPECT_EQ(f.count_debris(), 1);
    EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), 1);
    // Refilling checks that the stage is kept rather than worked out afresh: a full piece would
    // otherwise give stage 0 and look 0 again.
    z->防具_当前值 = max;  // the stage only goes forward
    f.frames(1);
    EXPECT_EQ(z->防具_临界状态, 3);
    EXPECT_EQ(z->Data_Arm->display_index(k.slot), -1);
  }
}

TEST(ArmourStages, FromFullToNothingInOneFrameIsOneSoundAndOnePiece) {
  Lawn f;
  Data_单位主属性* z = f.zombie("铁桶僵尸");
  f.frames(2);
  // Jumps from stage 0 straight to 3. Stages 1 and 2 are passed over in the same frame and must
  // not add a sound or a piece of their own.
  z->防具_当前值 = 0;
  f.frames(1);
  EXPECT_EQ(z->防具_临界状态, 3);
  EXPECT_EQ(z->Data_Arm->display_index("铁桶"), -1);
  EXPECT_EQ(f.count_named("掉落物_铁桶"), 1);
  EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), 1);
  EXPECT_FLOAT_EQ(z->生命值_当前值, z->生命值_上限值);  // the body is untouched
}

TEST(ArmourStages, LostHeadTakesTheFullArmourWithItOneFrameLater) {
  Lawn f;
  Data_单位主属性* z = f.zombie("路障僵尸");
  f.frames(2);
  z->生命值_当前值 = 80;  // below the critical value: arm and head go this frame
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 2);
  // The lost head empties the armour within this frame, but the stage is still 0 and no piece has
  // fallen: the stage check first sees the empty armour in the next frame.
  EXPECT_FLOAT_EQ(z->防具_当前值, 0);
  EXPECT_EQ(z->防具_临界状态, 0);
  EXPECT_EQ(f.count_named("掉落物_路障"), 0);
  f.frames(1);
  EXPECT_EQ(z->防具_临界状态, 3);
  EXPECT_EQ(f.count_named("掉落物_路障"), 1);
  EXPECT_EQ(z->Data_Arm->display_index("路障"), -1);
}

TEST(ArmourStages, RestoredWithoutArmourHidesItAndSoundsButDropsNothing) {
  for (const ArmourKind& k : kArmoured) {
    SCOPED_TRACE(k.kind);
    Lawn f;
    Data_单位主属性* z = f.zombie(k.kind);
    // Set before the first frame, so the unit's first step already finds it restored and bare. A
    // frame in between would let it start as an ordinary armoured zombie.
    z->无尽创建 = true;
    z->防具_当前值 = 0;
    f.frames(1);
    EXPECT_EQ(z->防具_临界状态, 3);
    EXPECT_EQ(z->Data_Arm->display_index(k.slot), -1);
    EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), 1);
    EXPECT_EQ(f.count_debris(), 0);
  }
}

TEST(ArmourStages, RestoredUnitStillSoundsItsArmButDropsNoArm) {
  Lawn f;
  Data_单位主属性* z = f.zombie("路障僵尸");
  z->无尽创建 = true;
  // 150 costs one limb where 80 in the test above costs two, so exactly one sound is expected.
  z->生命值_当前值 = 150;  // arm only
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 1);
  EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), 1);
  EXPECT_EQ(f.count_debris(), 0);
}

TEST(ArmourClank, OnlyWeaponHitsOnArmourThatHolds) {
  struct Case {
    伤害_弹药类型 ammo;
    bool clank;
  };
  for (const ArmourKind& k : kArmoured)
    for (const Case c : {Case{伤害_弹药类型::直线弹药, true}, Case{伤害_弹药类型::常规近战, true},
                         Case{伤害_弹药类型::投掷弹药, true}, Case{伤害_弹药类型::啃食近战, false},
                         Case{伤害_弹药类型::范围伤害, false}, Case{伤害_弹药类型::特殊弹药, false}}) {
      SCOPED_TRACE(std::string(k.kind) + " ammo " + std::to_string(static_cast<int>(c.ammo)));
      Lawn f;
      Data_单位主属性* p = f.plant(2);
      Data_单位主属性* z = f.zombie(k.kind);
      f.frames(2);
      // No frame follows: both the clank and the armour loss happen inside the hit itself.
      Lawn::hit(p, z, 10, c.ammo);
      EXPECT_EQ(f.count_sounds(k.hit_clip), c.clank ? 1 : 0);
      // Shows that the hit did land on the armour, so a missing clank comes from the ammunition
      // type and not from a miss.
      EXPECT_LT(z->防具_当前值, z->防具_上限值);  // absorbed either way
    }
}

TEST(ArmourClank, TheHitThatEmptiesTheArmourIsSilent) {
  // The unit record comes first on the object, so the clank sees the armour after the hit.
  Lawn f;
  Data_单位主属性* p = f.plant(2);
  Data_单位主属性* z = f.zombie("路障僵尸");
  f.frames(2);
  // The 10-point hits above leave armour and clank; this one leaves none, so the same kind of shot
  // makes no sound.
  Lawn::hit(p, z, 1000, 伤害_弹药类型::直线弹药);
  EXPECT_FLOAT_EQ(z->防具_当前值, 0);
  EXPECT_EQ(f.count_sounds("projectile/hit_cone.wav"), 0);
}

// Each blow is 500. Without a floor, 100 points of armour would end at -400 and a bare unit at
// -500.
TEST(ArmourFloor, ArmourPointsNeverGoBelowZero) {
  struct Case {
    const char* name;
    float armour;
    bool armour_path;  // the armour-only message instead of the ordinary hit
  };
  for (const Case c : {Case{"armour message past the armour", 100, true},
                       Case{"armour message on a bare unit", 0, true},
                       Case{"ordinary hit past the armour", 100, false}}) {
    SCOPED_TRACE(c.name);
    Lawn f;
    Data_单位主属性* p = f.plant(2);
    Data_单位主属性* z = f.zombie("路障僵尸");
    f.frames(2);
    // Written straight before the blow with no frame between, so the armour is exactly this value
    // when the damage arrives.
    z->防具_当前值 = c.armour;
    if (c.armour_path)
      输出::输出_防具伤害(&p->game_object(), &z->game_object(), 500, 伤害_攻击类型::爆炸, 伤害_属性类型::物理,
                     伤害_弹药类型::范围伤害);
    else
      Lawn::hit(p, z, 500, 伤害_弹药类型::直线弹药);
    EXPECT_FLOAT_EQ(z->防具_当前值, 0);
  }
}

TEST(ArmouredStand, WalkingWhileHeldStandsAndWaitsForTheNextScan) {
  // The stand is entered as the template enters it: the target is found by the next row scan,
  // not re-checked on the spot.
  Lawn f;
  Data_单位主属性* z = f.zombie("路障僵尸", 5);
  f.seconds(0.5f);
  ASSERT_EQ(z->状态机_状态, "walk");
  // Placed relative to where the zombie has walked to, 0.2 in front of it, so the plant is within
  // biting reach at once.
  f.plant(z->game_object().position().x - 0.2f);
  z->状态_无法移动 = true;  // held in place; the status step turns it into 特征_无法移动
  f.frames(1);
  EXPECT_EQ(z->状态机_状态, "stand");
  // Still no target although a plant is in reach: entering the stand does not look for one.
  EXPECT_EQ(z->判断_当前目标.get(), nullptr);
  f.seconds(0.2f);  // one scan later it bites
  EXPECT_EQ(z->状态机_状态, "attack");
}

TEST(RugbyZombie, TheWholeArmGoesAndTheHeadlessBodyBleedsSixtyASecond) {
  Lawn f;
  Data_单位主属性* z = f.zombie("橄榄球僵尸");
  f.frames(2);
  // One point under the threshold is enough to lose arm and head, and leaves health for the
  // bleeding measured below.
  z->生命值_当前值 = z->生命值_临界值 - 1;
  f.frames(1);
  // The upper arm switches to its second look as the stump, while the forearm and the hand are
  // hidden.
  EXPECT_EQ(z->Data_Arm->display_index("右胳膊"), 1);
  EXPECT_EQ(z->Data_Arm->display_index("右小胳膊"), -1);
  EXPECT_EQ(z->Data_Arm->display_index("右手"), -1);
  ArmatureInstance* arm = z->Data_Arm->instance();
  EXPECT_EQ(arm->display_controller(arm->slot_index("右手")), "null");
  // Taken after the frame that removed the head, so the loss at the threshold is not counted as
  // bleeding.
  const float before = z->生命值_当前值;
  f.seconds(1);
  // The margin of 1.5 points is a fortieth of a second of bleeding, enough for the loss coming in
  // frame-sized steps.
  EXPECT_NEAR(before - z->生命值_当前值, 60, 1.5f);
}

// ---- door-shield zombies -------------------------------------------------------------------

constexpr const char* kDoors[] = {"铁栅门僵尸", "玻璃门僵尸"};

TEST(DoorZombie, CarriesTheDoorInEveryStateItShows) {
  for (const char* kind : kDoors) {
    SCOPED_TRACE(kind);
    Lawn f;
    Data_单位主属性* z = f.zombie(kind);
    f.frames(1);  // creation shows "stand_zl", the frame's own step starts the walk
    EXPECT_EQ(z->状态机_状态, "walk_zl");
    EXPECT_EQ(Lawn::clip(z), "walk_zl0");
    const float x = z->game_object().position().x;
    f.seconds(1);
    EXPECT_LT(z->game_object().position().x, x);  // "walk_zl" walks
  }
}

TEST(DoorZombie, DoorFallsWhileEatingAndTheBiteGoesOnWithoutIt) {
  Lawn f;
  Data_单位主属性* p = f.plant(2);
  Data_单位主属性* z = f.zombie("铁栅门僵尸", 2.4f);
  // Only 0.4 separates zombie and plant, so half a second is enough for the door-carrying bite to
  // have begun.
  f.seconds(0.5f);
  ASSERT_EQ(Lawn::clip(z), "attack_zl0");
  z->防具_当前值 = 0;
  // Read just before the single frame, so any loss after it is a bite made in the frame in which
  // the door fell.
  const float hp = p->生命值_当前值;
  f.frames(1);
  EXPECT_EQ(z->状态机_状态, "attack");
  EXPECT_EQ(Lawn::clip(z), "attack0");
  EXPECT_LT(p->生命值_当前值, hp);  // bitten in that same frame
  EXPECT_EQ(f.count_named("掉落物_铁栅门"), 1);
}

// The door guards the front only: a shot or blow from behind (or level with it) passes it by and
// makes no clank; a lobbed shell is never behind for it.
TEST(DoorZombie, GuardsAndClanksOnlyAtTheFront) {
  struct Door {
    const char* kind;
    const char* clip;
  };
  struct Case {
    const char* name;
    float attacker_x;  // the zombie stands at 5 facing left
    伤害_弹药类型 ammo;
    // Kept apart because a shell lobbed from behind is taken by the door and yet makes no clank.
    bool door, clank;
  };
  for (const Door door : {Door{"铁栅门僵尸", "projectile/hit_bucket.wav"}, Door{"玻璃门僵尸", "projectile/hit_glass.wav"}})
    for (const Case c : {Case{"in front", 2, 伤害_弹药类型::直线弹药, true, true},
                         Case{"behind", 7, 伤害_弹药类型::直线弹药, false, false},
                         Case{"level", 5, 伤害_弹药类型::直线弹药, false, false},
                         Case{"a blow from behind", 7, 伤害_弹药类型::常规近战, false, false},
                         Case{"lobbed from behind", 7, 伤害_弹药类型::投掷弹药, true, false}}) {
      SCOPED_TRACE(std::string(door.kind) + ", " + c.name);
      Lawn f;
      Data_单位主属性* p = f.plant(c.attacker_x);
      Data_单位主属性* z = f.zombie(door.kind, 5);
      f.frames(2);
      // The two frames of walking moved it off 5. Putting it back makes the "level" case exact,
      // with attacker and zombie at the same x.
      z->game_object().set_position({5, Lawn::row_y(3), 0});
      Lawn::hit(p, z, 10, c.ammo);
      EXPECT_EQ(f.count_sounds(door.clip), c.clank ? 1 : 0);
      // The 10 points go wholly to the door or wholly to the body, never split; the two checks
      // together show which.
      EXPECT_FLOAT_EQ(z->防具_当前值, z->防具_上限值 - (c.door ? 10 : 0));
      EXPECT_FLOAT_EQ(z->生命值_当前值, z->生命值_上限值 - (c.door ? 0 : 10));
    }
}

TEST(DoorZombie, RestoredWithoutADoorDropsNothingAndWalksPlain) {
  Lawn f;
  Data_单位主属性* z = f.zombie("玻璃门僵尸");
  z->无尽创建 = true;
  // As with the other restored units, the door is emptied before the first frame, so the zombie
  // never counts as having carried one and goes to "walk" instead of "walk_zl".
  z->防具_当前值 = 0;
  f.frames(2);
  EXPECT_EQ(f.count_debris(), 0);
  EXPECT_EQ(z->状态机_状态, "walk");
  EXPECT_EQ(Lawn::clip(z), "walk0");
}

// ---- newspaper zombies ---------------------------------------------------------------------

struct PaperKind {
  const char* kind;
  float walk, bite;  // rage factors
};
constexpr PaperKind kPapers[] = {{"读报僵尸", 6, 8}, {"周刊僵尸", 4, 20}};

TEST(NewspaperZombie, FireBurnsThePaperAndTheRageStartsAtTheNextStep) {
  Lawn f;
  Data_单位主属性* p = f.plant(2);
  Data_单位主属性* z = f.zombie("读报僵尸");
  f.frames(2);
  // A single point of damage, so the empty paper below can only come from the fire attribute and
  // not from the size of the hit.
  Lawn::hit(p, z, 1, 伤害_弹药类型::直线弹药, 伤害_属性类型::火焰);
  EXPECT_FLOAT_EQ(z->防具_当前值, 0);
  EXPECT_EQ(f.count_sounds("projectile/hit_cone.wav"), 0);
  f.frames(1);
  EXPECT_EQ(z->防具_临界状态, 3);
  EXPECT_EQ(z->Data_Arm->display_index("报纸"), -1);
  // The hit empties the paper at once, but the outburst "fn" begins only when the unit's own step
  // notices the loss.
  EXPECT_EQ(z->状态机_状态, "fn");
  EXPECT_EQ(Lawn::clip(z), "fn0");
  EXPECT_EQ(f.count_sounds("zombie/paper_rip.wav"), 1);
  EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), 0);  // no limb clip and no debris for a paper
  EXPECT_EQ(f.count_debris(), 0);
  EXPECT_EQ(f.count_named("TX_特效_报纸"), 1);
  EXPECT_TRUE(f.run_until([&] { return f.count_sounds("zombie/rage.wav") == 1; }, 1));  // the cry
  EXPECT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk_fn"; }, 3));
}

TEST(NewspaperZombie, EnragedWalksAndBitesByItsFactors) {
  for (const PaperKind& k : kPapers) {
    SCOPED_TRACE(k.kind);
    Lawn f;
    Data_单位主属性* calm = f.zombie(k.kind, 5);
    // Same x but row 1, so the enraged zombie walks beside the calm one without sharing its row.
    Data_单位主属性* mad = f.spawn(std::string("Obj_") + k.kind, 5, 1, 2, -1);
    f.frames(2);
    mad->防具_当前值 = 0;
    ASSERT_TRUE(f.run_until([&] { return mad->状态机_状态 == "walk_fn"; }, 3));
    // Clears the spell that starts with the weekly zombie's rage, so that it has no part in the
    // measured walk.
    mad->状态_周刊僵尸狂暴 = 0;
    const float cx = calm->game_object().position().x, mx = mad->game_object().position().x;
    f.seconds(3.2f);  // two whole walk cycles of the calm one
    // Both walk left, so the distance is start minus end, and both are measured over the same 3.2
    // seconds.
    const float ratio = (mx - mad->game_object().position().x) / (cx - calm->game_object().position().x);
    // Fifteen percent either way: 5.1 to 6.9 for a factor of 6, and 3.4 to 4.6 for 4.
    EXPECT_NEAR(ratio, k.walk, k.walk * 0.15f);
  }
}

TEST(NewspaperZombie, LosingThePaperWhileEatingPausesTheBiteThenBitesHarder) {
  for (const PaperKind& k : kPapers) {
    SCOPED_TRACE(k.kind);
    Lawn f;
    Data_单位主属性* p = f.plant(2);
    // Enough health to outlast the calm and the enraged second; a plant that died would end the
    // bite and spoil the ratio.
    p->生命值_上限值 = p->生命值_当前值 = 100000;
    Data_单位主属性* z = f.zombie(k.kind, 2.4f);
    f.seconds(0.5f);
    ASSERT_EQ(z->状态机_状态, "attack");
    float hp = p->生命值_当前值;
    f.seconds(1);
    // The loss over one calm second, the measure for the enraged second further down.
    const float calm = hp - p->生命值_当前值;
    z->防具_当前值 = 0;
    f.frames(2);
    ASSERT_EQ(z->状态机_状态, "fn");
    hp = p->生命值_当前值;
    f.seconds(0.5f);
    EXPECT_FLOAT_EQ(p->生命值_当前值, hp);  // no bite during the outburst
    ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack_fn"; }, 3));
    hp = p->生命值_当前值;
    f.seconds(1);
    // Five percent either way: 7.6 to 8.4 for a factor of 8, and 19 to 21 for 20.
    EXPECT_NEAR((hp - p->生命值_当前值) / calm, k.bite, k.bite * 0.05f);
  }
}

TEST(NewspaperZombie, KilledAsThePaperGoesDiesInsteadOfRaging) {
  Lawn f;
  Data_单位主属性* z = f.zombie("读报僵尸");
  f.frames(2);
  z->防具_当前值 = 0;
  // Paper and health run out before the same frame. The armour stage still reaches 3, but death
  // wins over the outburst.
  z->生命值_当前值 = 0;
  f.frames(1);
  EXPECT_EQ(z->防具_临界状态, 3);
  EXPECT_EQ(z->状态机_状态, "death");
}

TEST(NewspaperZombie, DyingDuringTheOutburstStaysDead) {
  Lawn f;
  Data_单位主属性* z = f.zombie("读报僵尸");
  f.frames(2);
  z->防具_当前值 = 0;
  f.frames(1);
  ASSERT_EQ(z->状态机_状态, "fn");
  z->生命值_当前值 = 0;
  f.frames(1);
  // The outburst's last event arrives all the same.
  auto* ai = z->game_object().get_component<AI_读报僵尸ai>();
  // Calls the handler directly, as the animation event would. It must not lead a zombie that is
  // already in "death" back to walking or eating.
  ai->响应_事件响应("FN_END");
  EXPECT_EQ(z->状态机_状态, "death");
}

TEST(NewspaperZombie, HeadlossTakesTheGlassesAndEmptiesThePaper) {
  Lawn f;
  Data_单位主属性* z = f.zombie("读报僵尸");
  f.frames(2);
  // Low enough to lose arm and head in one frame; the lost head also takes the glasses and empties
  // the paper.
  z->生命值_当前值 = 80;
  f.frames(1);
  EXPECT_EQ(z->Data_Arm->display_index("右手"), 1);
  EXPECT_EQ(z->Data_Arm->display_index("报纸手1"), -1);
  EXPECT_EQ(z->Data_Arm->display_index("眼镜"), -1);
  EXPECT_EQ(f.count_named("掉落物_眼镜"), 1);
  EXPECT_EQ(f.count_debris(), 3);  // arm, head, glasses
  f.frames(1);
  // The same delay as with the cone: the armour emptied by the lost head is acted on one frame
  // later.
  EXPECT_EQ(z->状态机_状态, "fn");  // the headless zombie rages next frame
}

TEST(WeeklyZombie, RageStartsWithAShortSpellWithoutDamageButNotOnARestoredUnit) {
  struct Case {
    bool restored;
    float status;
  };
  for (const Case c : {Case{false, 5}, Case{true, 0}}) {
    SCOPED_TRACE(c.restored ? "restored" : "fresh");
    Lawn f;
    Data_单位主属性* z = f.zombie("周刊僵尸");
    z->无尽创建 = c.restored;
    // A restored unit has to be bare at its first step, so only the fresh one gets frames with its
    // paper intact.
    if (!c.restored) f.frames(2);
    z->防具_当前值 = 0;
    f.frames(1);
    EXPECT_EQ(z->状态机_状态, "fn");  // the outburst either way
    // The margin allows for the little that may already have run off the 5 within this frame.
    EXPECT_NEAR(z->状态_周刊僵尸狂暴, c.status, 0.05f);
    EXPECT_EQ(f.count_named("TX_特效_报纸"), c.restored ? 0 : 1);
  }
}

// ---- against a pea shooter -----------------------------------------------------------------

TEST(ArmouredEndToEnd, PeasWearTheBucketThroughItsLooksBeforeTheBodyIsHurt) {
  Lawn f;
  f.pea_shooter(-4);
  Data_单位主属性* z = f.zombie("铁桶僵尸", 6);
  z->移动_移动速度 = 0;  // it would reach the shooter long before the bucket is gone
  std::string looks;
  // Not a value the slot can have, since hidden is -1, so the first look is always recorded.
  int last = -2;
  bool body_hurt_with_armour = false, piece_before_body = false;
  ASSERT_TRUE(f.run_until(
      [&] {
        const int shown = z->Data_Arm->display_index("铁桶");
        // Notes a look only when it changes, which turns many frames into a short sequence such as
        // "0 1 2 -1 ".
        if (shown != last) looks += std::to_string(shown) + " ";
        last = shown;
        // Both flags are set before the stop condition is returned, so the frame in which the body
        // is first hurt is checked too.
        if (z->防具_临界状态 < 3 && z->生命值_当前值 < z->生命值_上限值) body_hurt_with_armour = true;
        if (f.count_named("掉落物_铁桶") == 1 && z->生命值_当前值 == z->生命值_上限值) piece_before_body = true;
        return z->生命值_当前值 < z->生命值_上限值;
      },
      120));
  EXPECT_EQ(looks, "0 1 2 -1 ");
  EXPECT_TRUE(piece_before_body);
  EXPECT_FALSE(body_hurt_with_armour);
}

TEST(ArmouredEndToEnd, TheDoorSoaksUpPeasUntilItBreaks) {
  Lawn f;
  f.pea_shooter(-4);
  Data_单位主属性* z = f.zombie("玻璃门僵尸", 6);
  z->移动_移动速度 = 0;
  ASSERT_TRUE(f.run_until([&] { return z->防具_当前值 < z->防具_上限值; }, 10));
  EXPECT_FLOAT_EQ(z->生命值_当前值, z->生命值_上限值);
  ASSERT_TRUE(f.run_until([&] { return z->防具_临界状态 == 3; }, 90));
  // Holds in the frame the door breaks as well: what the last pea had beyond the door's remaining
  // points does not reach the body.
  EXPECT_FLOAT_EQ(z->生命值_当前值, z->生命值_上限值);
  EXPECT_EQ(f.count_named("掉落物_玻璃门"), 1);
  EXPECT_TRUE(f.run_until([&] { return z->生命值_当前值 < z->生命值_上限值; }, 5));
}

// The sniper's shot pierces a door for its plain damage, where intact plain armour would take
// half as much again.
TEST(ArmouredEndToEnd, TheSniperShootsThroughTheDoor) {
  for (const char* kind : kDoors) {
    SCOPED_TRACE(kind);
    Lawn f;
    Data_单位主属性* s = f.spawn("Obj_狙击豌豆", -5, 3, 1, 1);
    Data_单位主属性* z = f.zombie(kind, 6);
    z->移动_移动速度 = 0;
    f.frames(2);
    // Fills the cool-down so the sniper can fire without waiting out an interval.
    s->攻击_间隔 = s->攻击_间隔上限;
    ASSERT_TRUE(f.run_until([&] { return z->生命值_当前值 < z->生命值_上限值; }, 4));
    // The run stops at the first loss of health, so this is one shot's damage.
    EXPECT_FLOAT_EQ(z->生命值_上限值 - z->生命值_当前值, s->攻击_伤害值);
    // The door is still full: the shot passes it without wearing it.
    EXPECT_FLOAT_EQ(z->防具_当前值, z->防具_上限值);
  }
}

TEST(ArmouredEndToEnd, PeasTearThePaperAndTheZombieRagesFaster) {
  Lawn f;
  f.pea_shooter(-4);
  Data_单位主属性* z = f.zombie("读报僵尸", 8);
  f.seconds(1);
  float x = z->game_object().position().x;
  // 1.6 seconds is one whole walk cycle, so the uneven pace within a cycle does not distort the
  // calm distance.
  f.seconds(1.6f);
  const float calm = x - z->game_object().position().x;
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "walk_fn"; }, 30));
  x = z->game_object().position().x;
  f.seconds(0.8f);
  // With a factor of 6 over half the time, three times the calm distance is expected; asking for
  // more than twice leaves room for the uneven pace.
  EXPECT_GT(x - z->game_object().position().x, calm * 2);  // half the time, three times as far
}

// ---- through the runner ----------------------------------------------------------------------

TEST(ArmouredRunner, EveryKindSpawnsCleanlyAndShowsItsStateInTheTrace) {
  // States after a second on the lawn.
  const std::vector<KindState> kinds = {{"路障僵尸", "walk"},      {"铁桶僵尸", "walk"},      {"橄榄球僵尸", "walk"},
                                        {"铁栅门僵尸", "walk_zl"}, {"玻璃门僵尸", "walk_zl"}, {"读报僵尸", "walk"},
                                        {"周刊僵尸", "walk"}};
  const SpawnRun r = spawn_zombies(kinds, 1, "armoured", 6);
  // Besides the state listed for each kind, the trace must show armour left, read under the
  // field's own name.
  expect_last_states(r, kinds, [](const nlohmann::json& u) { EXPECT_GT(u["防具_当前值"].get<float>(), 0); });
}

}  // namespace
}  // namespace hr::test
