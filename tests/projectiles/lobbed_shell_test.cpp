// The melon shell: its arc, what it comes down on, its direct hit and its splash over three rows.
#include <gtest/gtest.h>

#include "lobbed_world.h"
#include "platform/render_components.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

// Height under gravity comes back to 0 after about 1/f game seconds, whatever the release height,
// and about 0.95 of the way to the aim point since the launcher scales the speed by f itself.
TEST(LobbedShell, ArcLastsOneOverTheSpeedFactorAndLandsShortOfTheAim) {
  struct Case {
    float factor, height, game_speed;
    float seconds;  // in frames of 0.02 s
  };
  const Case cases[] = {{1, 2.2f, 1, 1.0f}, {1.25f, 2.2f, 1, 0.8f}, {0.8f, 3.3f, 1, 1.25f}, {1, 2.2f, 2, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "f=" << c.factor << " h=" << c.height << " gs=" << c.game_speed);
    LobbedWorld w;
    w.gm->游戏属性_游戏速度 = c.game_speed;
    const float y = w.row_y(kRow);
    Data_子弹主属性* d = w.lob({-6, y, 0}, {.factor = c.factor, .height = c.height, .row = kRow, .aim_x = 4});
    const Ref<Data_子弹主属性> r(d);
    const int n = w.frames_to_impact(d);
    ASSERT_GT(n, 0);
    EXPECT_NEAR(n * 0.02f, c.seconds, 0.06f);
    ASSERT_TRUE(r.get());
    // Steps of 0.02 s come down a step or two late (the low re-test step does not land).
    EXPECT_NEAR(r->game_object().position().x, -6 + 0.95f * 10, 2.5f * 0.02f * 9.5f * c.factor * c.game_speed);
    EXPECT_FLOAT_EQ(r->判断_高度, 0);
    w.f.frames(1);
    ASSERT_TRUE(r.get());
    EXPECT_EQ(r->Data_Arm->current_animation(), "zd_death");
    w.f.seconds(0.6f);
    EXPECT_FALSE(r.get()) << "removed at the landing's DEATH";
  }
}

// The direct hit and the splash: the target takes the full damage and no splash; units within
// 2.5 (beyond their thickness) of the impact in its row and the rows beside it take 0.4; a row two
// away, a unit too far off, an ally and a unit underground take nothing. The shell strikes as it
// comes down into the target's body (height 2.1, within 1.5 across): at x 1.66 here.
TEST(LobbedShell, DirectHitAndSplashOverThreeRows) {
  LobbedWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* target = w.unit({2, y, 0});
  Data_单位主属性* beside = w.unit({3.9f, y, 0});
  Data_单位主属性* above = w.unit({4.5f, w.row_y(kRow - 1), 0}, 2, [](Data_单位主属性& d) { d.判断_厚度 = 0.5f; });
  Data_单位主属性* below = w.unit({0.0f, w.row_y(kRow + 1), 0});
  Data_单位主属性* far_row = w.unit({1.66f, w.row_y(kRow + 2), 0});
  Data_单位主属性* too_far = w.unit({4.5f, y, 0});
  Data_单位主属性* ally = w.unit({2.5f, y, 0}, 1);
  Data_单位主属性* under = w.unit({1.8f, y, 0}, 2, [](Data_单位主属性& d) { d.判断_碰撞类型 = 单位_碰撞类型::地底; });
  w.f.frames(2);
  w.lob({-6, y, 0}, {.damage = 40, .row = kRow, .aim_x = 2.4f, .target = target});
  w.f.seconds(1.3f);
  EXPECT_FLOAT_EQ(target->生命值_当前值, 160);
  EXPECT_FLOAT_EQ(beside->生命值_当前值, 184);
  EXPECT_FLOAT_EQ(above->生命值_当前值, 184);
  EXPECT_FLOAT_EQ(below->生命值_当前值, 184);
  for (Data_单位主属性* u : {far_row, too_far, ally, under}) EXPECT_FLOAT_EQ(u->生命值_当前值, 200);
}

// A target that dies in flight is dropped; the shell then catches on the first enemy it falls
// onto, or lands and splashes where it falls.
TEST(LobbedShell, TargetDiedInFlightCatchesAnotherOrSplashesWhereItLands) {
  for (bool other_below : {true, false}) {
    SCOPED_TRACE(other_below ? "another enemy under the arc" : "open ground");
    LobbedWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* target = w.unit({4, y, 0});
    Data_单位主属性* other = other_below ? w.unit({2.2f, y, 0}) : nullptr;
    Data_单位主属性* near_landing = w.unit({0.5f, w.row_y(kRow - 1), 0});
    w.f.frames(2);
    Data_子弹主属性* d = w.lob({-6, y, 0}, {.damage = 40, .row = kRow, .aim_x = 2.4f, .target = target});
    const Ref<Data_子弹主属性> r(d);
    w.f.seconds(0.3f);
    target->生命值_当前值 = 0;
    w.f.frames(1);
    EXPECT_FALSE(r->判断_当前目标.get()) << "dropped";
    w.f.seconds(1.2f);
    if (other) {
      EXPECT_FLOAT_EQ(other->生命值_当前值, 160) << "caught on the way down: the direct hit";
    }
    EXPECT_FLOAT_EQ(near_landing->生命值_当前值, 184) << "splashed around the point of impact";
  }
}

// Throw blockers: one the shell falls onto before its target catches it (full hit, no splash);
// one met by the splash takes its share and ends the walk (row r, then r + 1, then r − 1).
TEST(LobbedShell, ThrowBlockersCatchTheShellOrEndTheSplash) {
  {
    LobbedWorld w;
    const float y = w.row_y(kRow);
    // The shell enters the wall's box low enough to be inside its body, on the way to the target.
    Data_单位主属性* target = w.unit({5, y, 0});
    Data_单位主属性* wall = w.unit({3.0f, y, 0}, 2, [](Data_单位主属性& d) { d.特性_投掷阻挡 = true; });
    Data_单位主属性* beside = w.unit({4.0f, y, 0});
    w.f.frames(2);
    w.lob({-6, y, 0}, {.damage = 40, .row = kRow, .aim_x = 3.0f, .target = target});
    w.f.seconds(1.3f);
    EXPECT_FLOAT_EQ(wall->生命值_当前值, 160);
    EXPECT_FLOAT_EQ(beside->生命值_当前值, 200) << "no splash from a caught shell";
    EXPECT_FLOAT_EQ(target->生命值_当前值, 200);
  }
  {
    LobbedWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* target = w.unit({2.4f, y, 0});
    // Raised units are never in contact with the shell; the splash does not look at height.
    Data_单位主属性* first = w.unit({2.0f, y, 0}, 2, [](Data_单位主属性& d) { d.判断_高度 = 5; });
    Data_单位主属性* blocker = w.unit({1.6f, w.row_y(kRow + 1), 0}, 2, [](Data_单位主属性& d) {
      d.特性_投掷阻挡 = true;
      d.判断_高度 = 5;
    });
    Data_单位主属性* spared_below = w.unit({3.0f, w.row_y(kRow + 1), 0});
    Data_单位主属性* spared_above = w.unit({3.0f, w.row_y(kRow - 1), 0});
    w.f.frames(2);
    w.lob({-6, y, 0}, {.damage = 40, .row = kRow, .aim_x = 2.4f, .target = target});
    w.f.seconds(1.3f);
    EXPECT_FLOAT_EQ(target->生命值_当前值, 160);
    EXPECT_FLOAT_EQ(first->生命值_当前值, 184);
    EXPECT_FLOAT_EQ(blocker->生命值_当前值, 184);
    EXPECT_FLOAT_EQ(spared_below->生命值_当前值, 200);
    EXPECT_FLOAT_EQ(spared_above->生命值_当前值, 200);
  }
}

// Front-only armour takes its own hit and the body is hit through it, from either side; partial
// armour gets no such treatment (the armour takes the hit alone).
TEST(LobbedShell, FrontOnlyArmourTakesItsOwnHitAndTheBodyIsHitThroughIt) {
  struct Case {
    const char* name;
    bool front_only;
    float facing;  // the armoured unit's
    float armour_after, body_after;
  };
  const Case cases[] = {
      {"front-only, facing the shell", true, -1, 60, 160},
      {"front-only, back to the shell", true, 1, 60, 160},
      {"partial", false, -1, 60, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LobbedWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* t = w.unit({2.4f, y, 0}, 2, [&](Data_单位主属性& d) {
      d.防具_名称 = "门";
      d.防具_上限值 = d.防具_当前值 = 100;
      d.防具_特性_仅前端保护 = c.front_only;
      d.防具_特性_仅局部保护 = !c.front_only;
      d.判断_前进方向 = c.facing;
    });
    w.f.frames(2);
    w.lob({-6, y, 0}, {.damage = 40, .row = kRow, .aim_x = 2.6f, .target = t});
    w.f.seconds(1.3f);
    EXPECT_FLOAT_EQ(t->防具_当前值, c.armour_after);
    EXPECT_FLOAT_EQ(t->生命值_当前值, c.body_after);
  }
}

}  // namespace
}  // namespace hr::test
