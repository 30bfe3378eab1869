// The cosmic-energy shooters on the test lawn: the apple's energy shots and their cost, shot
// heights relative to their templates, the lamps, and the energy count that never goes below 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/关卡状态.h"
#include "platform/assets.h"
#include "platform/input.h"
#include "platform/presentation.h"
#include "platform/render_components.h"
#include "shooter_lawn.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

struct CosmicLawn : ShooterLawn {
  Data_单位主属性* apple(int energy) {
    Data_单位主属性* a = spawn("Obj_宇宙苹果", -5, kRow, 1, 1);
    a->宇宙能量_当前值 = energy;
    a->攻击_间隔 = a->攻击_间隔上限;
    return a;
  }
  // The next projectile fired, waiting up to `limit` seconds; with the apple's state when it came.
  Data_子弹主属性* next_shot(std::string* state, Data_单位主属性* from, float limit = 4) {
    std::vector<ObjectHandle> old;
    for (Data_子弹主属性* s : shots()) old.push_back(s->game_object().handle());
    Data_子弹主属性* found = nullptr;
    run_until([&] {
      for (Data_子弹主属性* s : shots())
        if (std::find(old.begin(), old.end(), s->game_object().handle()) == old.end()) found = s;
      return found != nullptr;
    }, limit);
    if (found && state) *state = from->状态机_状态;
    return found;
  }
};

// With 2 energy: two energy shots (5 × damage, 8 hits, speed 18), each reloading from half an
// interval, then plain shots.
TEST(CosmicShooters, AppleSpendsItsEnergyOnFiveFoldShots) {
  CosmicLawn w;
  Data_单位主属性* a = w.apple(2);
  w.dummy(4, kRow);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    std::string state;
    Data_子弹主属性* s = w.next_shot(&state, a);
    ASSERT_NE(s, nullptr);
    const bool spell = i < 2;
    EXPECT_EQ(state, spell ? "attack_spell" : "attack");
    EXPECT_FLOAT_EQ(s->攻击_伤害值, a->攻击_伤害值 * (spell ? 5 : 1));
    EXPECT_FLOAT_EQ(s->生命值_当前值, spell ? 8 : 1);
    EXPECT_FLOAT_EQ(s->移动_移动速度, spell ? 18 : 15);
    EXPECT_EQ(s->判断_行, kRow);
    EXPECT_EQ(a->宇宙能量_当前值, spell ? 1 - i : 0);
    if (spell) {
      EXPECT_NEAR(a->攻击_间隔, a->攻击_间隔上限 * 0.5f, 0.021f);
    }
    w.engine.destroy(&s->game_object());
  }
}

// The energy is spent at "ATTACK_SPELL": an attack cut before it costs nothing, and a spell
// event with no energy left takes the count no lower than 0.
TEST(CosmicShooters, AppleEnergyIsSpentAtTheEventOnly) {
  CosmicLawn w;
  Data_单位主属性* a = w.apple(1);
  w.dummy(4, kRow);
  ASSERT_TRUE(w.run_until([&] { return a->状态机_状态 == "attack_spell"; }, 2));
  a->状态_无法攻击 = true;
  w.frames(1);
  EXPECT_EQ(a->状态机_状态, "stand");
  EXPECT_EQ(a->宇宙能量_当前值, 1);
  a->宇宙能量_当前值 = 0;
  ShooterLawn::event(a, "ATTACK_SPELL");
  EXPECT_EQ(a->宇宙能量_当前值, 0);
}

// Shot heights add to the template's own: a template at 0.3 flies at 1.5 from the apple.
TEST(CosmicShooters, ShotHeightsAreRelativeToTheTemplate) {
  for (const char* tmpl : {"BT_子弹_宇宙苹果", "BT_子弹_宇宙苹果大"}) {
    SCOPED_TRACE(tmpl);
    CosmicLawn w;
    w.engine.assets().prototype(tmpl).get()->get_component<Data_子弹主属性>()->判断_高度 = 0.3f;
    Data_单位主属性* a = w.apple(1);
    w.frames(2);
    ShooterLawn::event(a, tmpl == std::string("BT_子弹_宇宙苹果") ? "ATTACK" : "ATTACK_SPELL");
    ASSERT_EQ(w.shots().size(), 1u);
    EXPECT_FLOAT_EQ(w.shots()[0]->判断_高度, 1.5f);
  }
}

// The lamps light one per energy, three at most, and go dark as it is spent.
TEST(CosmicShooters, AppleLampsShowTheEnergy) {
  CosmicLawn w;
  Data_单位主属性* a = w.apple(0);
  Armature* arm = a->game_object().get_component_in_children<Armature>();
  ASSERT_NE(arm, nullptr);
  for (int e : {0, 1, 2, 3, 5}) {
    SCOPED_TRACE(e);
    a->宇宙能量_当前值 = e;
    w.frames(1);
    EXPECT_EQ(arm->display_index("指示灯1"), e >= 1);
    EXPECT_EQ(arm->display_index("指示灯2"), e >= 2);
    EXPECT_EQ(arm->display_index("指示灯"), e >= 3);
  }
}

// Each reload costs one energy: without energy the melon fires once and waits in "stand_tz";
// with 3 it fires four times in a row, the first shot free.
TEST(CosmicShooters, MelonSpendsOneEnergyPerReload) {
  for (int energy : {0, 3}) {
    SCOPED_TRACE(energy);
    CosmicLawn w;
    Data_单位主属性* m = w.spawn("Obj_宇宙西瓜", -5, kRow, 1, 1);
    m->宇宙能量_当前值 = energy;
    m->攻击_间隔 = m->攻击_间隔上限;
    w.dummy(2, kRow);
    int shots = 0;
    for (int i = 0; i < 6; ++i) {
      if (!w.next_shot(nullptr, m, 5)) break;
      ++shots;
      EXPECT_EQ(w.shots().back()->判断_当前目标.get(), nullptr) << "the shell is not told its target";
    }
    EXPECT_EQ(shots, energy + 1);
    EXPECT_EQ(m->状态机_状态, "stand_tz");
    EXPECT_EQ(m->宇宙能量_当前值, 0);
    m->宇宙能量_当前值 = 1;
    EXPECT_NE(w.next_shot(nullptr, m, 6), nullptr) << "energy that arrives later reloads it";
  }
}

// Only 地面 and 低矮 enemies above their death threshold are targets; an obstacle at any
// positive hit points still is one.
TEST(CosmicShooters, MelonTargets) {
  struct Case {
    const char* name;
    单位_碰撞类型 type;
    float hp;
    bool obstacle;
    bool target;
  };
  for (const Case& c : {Case{"walking", 单位_碰撞类型::地面, 500, false, true},
                        Case{"low", 单位_碰撞类型::低矮, 500, false, true},
                        Case{"low-flying", 单位_碰撞类型::低空, 500, false, false},
                        Case{"flying", 单位_碰撞类型::飞行, 500, false, false},
                        Case{"at its threshold", 单位_碰撞类型::地面, 50, false, false},
                        Case{"an obstacle below its threshold", 单位_碰撞类型::地面, 20, true, true}}) {
    SCOPED_TRACE(c.name);
    CosmicLawn w;
    Data_单位主属性* m = w.spawn("Obj_宇宙西瓜", -5, kRow, 1, 1);
    m->攻击_间隔 = m->攻击_间隔上限;
    Data_单位主属性* u = w.unit(2, kRow, 2, c.hp);
    u->生命值_临界值 = 50;
    u->判断_碰撞类型 = c.type;
    u->判断_障碍物 = c.obstacle;
    w.seconds(0.3f);
    EXPECT_EQ(m->判断_当前目标.get() == u, c.target);
  }
}

struct CannonLawn : CosmicLawn {
  Data_单位主属性* cannon;
  CannonLawn() {
    cannon = spawn("Obj_宇宙榛子炮", -5, kRow, 1, 1);
    dummy(4, kRow);
    frames(2);
  }
  void tap(Vec2 at) {
    engine.input().feed_pointer(world_to_screen(engine, at));
    engine.input().feed_button(true);
    frames(1);
    engine.input().feed_button(false);
    frames(1);
  }
  void tap_cannon() { tap(cannon->game_object().position().xy() + Vec2{0, 0.7f}); }
};

// A tap fires one shot of all the energy: up to 3 the small shell at 14, from 4 the large at 18.
TEST(CosmicShooters, CannonFiresOnATap) {
  struct Case {
    int energy;
    const char* shell;
    float speed;
  };
  for (const Case& c : {Case{3, "BT_子弹_宇宙榛子炮", 14}, Case{4, "BT_子弹_宇宙榛子炮大", 18}}) {
    SCOPED_TRACE(c.energy);
    CannonLawn w;
    Armature* arm = w.cannon->game_object().get_component_in_children<Armature>();
    w.cannon->宇宙能量_当前值 = c.energy;
    w.frames(1);
    EXPECT_EQ(arm->display_index("能量槽1"), c.energy);
    w.seconds(2);
    EXPECT_TRUE(w.shots().empty()) << "it never aims by itself";
    w.tap_cannon();
    EXPECT_EQ(w.cannon->状态机_状态, "attack");
    Data_子弹主属性* s = w.next_shot(nullptr, w.cannon, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->game_object().name(), c.shell);
    EXPECT_FLOAT_EQ(s->移动_移动速度, c.speed);
    EXPECT_FLOAT_EQ(s->攻击_伤害值, w.cannon->攻击_伤害值 * static_cast<float>(c.energy));
    EXPECT_EQ(w.cannon->宇宙能量_当前值, 0);
    w.frames(1);
    EXPECT_EQ(arm->display_index("能量槽1"), 0);
  }
}

// Taps that must do nothing: paused, a card held, already attacking, no energy; and an
// "attack" set from elsewhere on an empty cannon fires a small shot of no damage.
TEST(CosmicShooters, CannonIgnoresTapsItCannotAnswer) {
  struct Case {
    const char* name;
    int energy;
    bool paused, card, attacking;
  };
  for (const Case& c : {Case{"paused", 3, true, false, false}, Case{"a card held", 3, false, true, false},
                        Case{"already attacking", 3, false, false, true}, Case{"no energy", 0, false, false, false}}) {
    SCOPED_TRACE(c.name);
    CannonLawn w;
    w.cannon->宇宙能量_当前值 = c.energy;
    if (c.card) 关卡状态::当前->全局_当前选择卡槽 = w.cannon->game_object().handle();
    if (c.attacking) w.cannon->状态机_状态 = "attack";
    if (c.paused) TestLawn::speed(0);
    w.tap_cannon();
    TestLawn::speed(1);
    关卡状态::当前->全局_当前选择卡槽 = {};
    const bool shot = w.next_shot(nullptr, w.cannon, 1.5f) != nullptr;
    EXPECT_EQ(shot, c.attacking) << "only the attack already under way fires";
    EXPECT_EQ(w.cannon->宇宙能量_当前值, c.attacking ? 0 : c.energy);
  }
  CannonLawn w;
  w.cannon->状态机_状态 = "attack";
  Data_子弹主属性* s = w.next_shot(nullptr, w.cannon, 1.5f);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->game_object().name(), "BT_子弹_宇宙榛子炮");
  EXPECT_FLOAT_EQ(s->移动_移动速度, 14);
  EXPECT_FLOAT_EQ(s->攻击_伤害值, 0);
  EXPECT_EQ(w.cannon->宇宙能量_当前值, 0);
  EXPECT_TRUE(w.run_until([&] { return w.cannon->状态机_状态 == "stand"; }, 1.5f));
}

}  // namespace
}  // namespace hr::test
