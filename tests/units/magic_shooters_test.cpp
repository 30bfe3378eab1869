// The magic shooters on the test lawn: the lemon's mark, the shot heights, the rose's big shot
// and the lotus pod's wind-up, bursts and reload.
#include <gtest/gtest.h>

#include "shooter_lawn.h"
#include "units/plants/ranged/AI_魔法莲蓬ai.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

// The first lemon shot marks the zombie; while marked, magic hurts it 1.75 times as much.
TEST(MagicShooters, LemonMarkMakesMagicHurtMore) {
  ShooterLawn w;
  Data_单位主属性* lemon = w.spawn("Obj_魔法柠檬", -5, kRow, 1, 1);
  Data_单位主属性* z = w.dummy(2, kRow, 1000);
  lemon->攻击_间隔 = lemon->攻击_间隔上限;
  ASSERT_TRUE(w.run_until([&] { return z->生命值_当前值 < 1000; }, 3));
  EXPECT_FLOAT_EQ(1000 - z->生命值_当前值, 20) << "the first hit lands before its mark";
  EXPECT_GT(z->状态_魔法柠檬BUFF, 0);
  EXPECT_EQ(w.count_named("Tx_特效_魔法柠檬Buff"), 1) << "the mark shows on it";
  ASSERT_TRUE(w.run_until([&] { return z->生命值_当前值 < 980; }, 3));
  EXPECT_FLOAT_EQ(980 - z->生命值_当前值, 35);
}

// Heights and speeds of each camp-only magic shot; none carries the row.
TEST(MagicShooters, ShotValues) {
  struct Case {
    const char* kind;
    float height, speed;
  };
  for (const Case& c : {Case{"Obj_魔法柠檬", 0.5f, 12}, Case{"Obj_魔法闪耀根", 1.4f, 18}, Case{"Obj_魔法玫瑰", 0.9f, 12}}) {
    SCOPED_TRACE(c.kind);
    ShooterLawn w;
    Data_单位主属性* p = w.spawn(c.kind, -5, kRow, 1, 1);
    w.frames(3);
    ShooterLawn::event(p, "ATTACK");
    ASSERT_EQ(w.shots().size(), 1u);
    Data_子弹主属性* s = w.shots()[0];
    EXPECT_FLOAT_EQ(s->判断_高度, c.height);
    if (s->攻击_伤害值 == p->攻击_伤害值) {
      EXPECT_FLOAT_EQ(s->移动_移动速度, c.speed);
    }
    EXPECT_EQ(s->判断_行, 0) << "camp only";
  }
}

// About a quarter of the rose's shots are big: triple damage at speed 15.
TEST(MagicShooters, RoseFiresABigShotOneTimeInFour) {
  ShooterLawn w;
  Data_单位主属性* rose = w.spawn("Obj_魔法玫瑰", -5, kRow, 1, 1);
  w.frames(3);
  int big = 0;
  constexpr int kShots = 400;
  for (int i = 0; i < kShots; ++i) {
    ShooterLawn::event(rose, "ATTACK");
    Data_子弹主属性* s = w.shots().back();
    if (s->攻击_伤害值 == rose->攻击_伤害值 * 3) {
      ++big;
      EXPECT_FLOAT_EQ(s->移动_移动速度, 15);
    } else {
      EXPECT_FLOAT_EQ(s->攻击_伤害值, rose->攻击_伤害值);
    }
    w.engine.destroy(&s->game_object());
    w.frames(1);
  }
  EXPECT_GT(big, kShots / 4 - 40);
  EXPECT_LT(big, kShots / 4 + 40);
}

struct LotusLawn : ShooterLawn {
  Data_单位主属性* lotus;
  Data_单位主属性* target;
  LotusLawn() {
    lotus = spawn("Obj_魔法莲蓬", -5, kRow, 1, 1);
    target = dummy(0, kRow);
    lotus->攻击_间隔 = lotus->攻击_间隔上限;
  }
  // Seconds until the state is `s`, by frames.
  float time_until(const char* s, float limit = 20) {
    int n = 0;
    while (lotus->状态机_状态 != s && n < static_cast<int>(limit / 0.02f)) {
      frames(1);
      ++n;
    }
    return static_cast<float>(n) * 0.02f;
  }
};

// Two seconds of wind-up at unit speed, one at double; forty shots, a reload of half the wind-up.
TEST(MagicShooters, LotusWindsUpThenFiresBurstsOfForty) {
  for (float gs : {1.f, 2.f}) {
    SCOPED_TRACE(gs);
    LotusLawn w;
    TestLawn::speed(gs);
    ASSERT_LT(w.time_until("attack_redy", 1), 1);
    EXPECT_NEAR(w.time_until("attack"), 2 / gs, 0.05f);
    // Each of the burst's shots lands on the target: 40 × 10.
    const float hp0 = w.target->生命值_当前值;
    while (w.lotus->状态机_状态 == "attack") w.frames(1);
    Data_子弹主属性* s = w.shots().back();
    EXPECT_GT(s->生命周期, 0);
    EXPECT_LE(s->生命周期, 0.75f) << "short-lived shots";
    EXPECT_EQ(s->判断_行, kRow);
    w.seconds(0.4f / gs);
    EXPECT_FLOAT_EQ(hp0 - w.target->生命值_当前值, 400) << "one burst of 40";
    EXPECT_EQ(w.lotus->状态机_状态, "attack_redy");
    EXPECT_NEAR(w.time_until("attack") + 0.4f / gs, 1 / gs, 0.05f) << "the reload";
  }
}

// A target lost in the wind-up: the lotus still fires one attack cycle, then stands.
TEST(MagicShooters, LotusWithoutATargetStopsAfterOneCycle) {
  LotusLawn w;
  ASSERT_LT(w.time_until("attack_redy", 1), 1);
  w.engine.destroy(&w.target->game_object());
  w.time_until("attack", 3);
  const auto* ai = w.lotus->game_object().get_component<AI_魔法莲蓬ai>();
  EXPECT_LT(w.time_until("stand", 2), 2);
  EXPECT_GE(ai->子弹, 39) << "at most one shot";
  EXPECT_LT(ai->子弹, 40) << "at least one shot";
}

}  // namespace
}  // namespace hr::test
