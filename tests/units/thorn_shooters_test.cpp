// The thorn shooters on the test lawn: three piercing thorns, the thistle's fans into the rows
// beside it, and the stegosaurus's rear target and tail sweep.
#include <gtest/gtest.h>

#include <set>

#include "shooter_lawn.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

// One volley: three thorns from one spot at three heights, each with 4 hits and 1 s of flight;
// through a line of four zombies every zombie is struck by all three.
TEST(ThornShooters, ThornShooterPiercesALineOfZombies) {
  ShooterLawn w;
  Data_单位主属性* p = w.spawn("Obj_荆棘射手", -5, kRow, 1, 1);
  Data_单位主属性* z[4];
  for (int i = 0; i < 4; ++i) z[i] = w.dummy(-1.0f + 1.5f * static_cast<float>(i), kRow);
  p->攻击_间隔 = p->攻击_间隔上限;
  std::set<float> heights;
  std::set<Data_子弹主属性*> seen;
  ASSERT_TRUE(w.run_until([&] {
    for (Data_子弹主属性* s : w.shots())
      if (seen.insert(s).second) {
        heights.insert(s->判断_高度);
        EXPECT_FLOAT_EQ(s->生命值_当前值, 4);
        EXPECT_FLOAT_EQ(s->生命周期, 1);
        EXPECT_FLOAT_EQ(s->game_object().position().x, -4);
      }
    return seen.size() >= 3;
  }, 3));
  EXPECT_EQ(heights, (std::set<float>{0.6f, 0.75f, 0.9f}));
  EXPECT_LT(p->攻击_间隔, 0.1f) << "the reload restarts from 0 at the last thorn";
  w.seconds(0.8f);
  for (Data_单位主属性* u : z) EXPECT_LT(u->生命值_当前值, u->生命值_上限值);
}

// The first fan starts one unit behind and the side thorns drift 0.3 per unit: zombies a few
// units ahead in the rows beside the thistle are struck too.
TEST(ThornShooters, ThistleFansCoverTheRowsBesideIt) {
  ShooterLawn w;
  Data_单位主属性* t = w.spawn("Obj_荆棘刺王蓟", -4, kRow, 1, 1);
  Data_单位主属性* own = w.dummy(4, kRow);
  Data_单位主属性* above = w.dummy(2, kRow - 1);
  Data_单位主属性* below = w.dummy(2, kRow + 1);
  Data_单位主属性* far = w.dummy(2, kRow + 2);
  t->攻击_间隔 = t->攻击_间隔上限;
  std::set<float> starts;
  for (int i = 0; i < 100; ++i) {
    for (Data_子弹主属性* s : w.shots())
      if (s->生命值_上限值 == 3 && s->生命周期 >= 0.69f) starts.insert(s->game_object().position().x);
    w.frames(1);
  }
  EXPECT_TRUE(starts.count(-5.f)) << "the first fan starts one unit behind";
  for (Data_单位主属性* u : {own, above, below}) EXPECT_LT(u->生命值_当前值, u->生命值_上限值);
  EXPECT_FLOAT_EQ(far->生命值_当前值, far->生命值_上限值) << "two rows away is out of the fans";
}

struct StegoLawn : ShooterLawn {
  Data_单位主属性* stego(float x = 0) {
    Data_单位主属性* s = spawn("Obj_荆棘剑龙", x, kRow, 1, 1);
    s->攻击_间隔 = s->攻击_间隔上限;
    return s;
  }
};

// Reach behind is 4 sizes for the target and 4.4 for the sweep, both beyond the thickness.
TEST(ThornShooters, StegosaurusSweepsBehindWithItsTail) {
  struct Case {
    const char* name;
    float behind;
    bool targeted;
  };
  for (const Case& c : {Case{"3 behind", 3, true}, Case{"4.5 behind (4.2 after thickness)", 4.5f, false}}) {
    SCOPED_TRACE(c.name);
    StegoLawn w;
    Data_单位主属性* s = w.stego();
    Data_单位主属性* z = w.dummy(-c.behind, kRow);
    z->判断_厚度 = 0.3f;
    w.seconds(0.3f);
    EXPECT_EQ(s->判断_当前目标.get() == z, c.targeted);
    if (!c.targeted) continue;
    EXPECT_EQ(s->状态机_状态, "attack_jz");
    ASSERT_TRUE(w.run_until([&] { return z->生命值_当前值 < z->生命值_上限值; }, 2));
    EXPECT_FLOAT_EQ(z->生命值_上限值 - z->生命值_当前值, s->攻击_伤害值 * 6);
    EXPECT_TRUE(w.shots().empty()) << "the sweep is no projectile";
  }
}

// A sweep started for a nearer enemy reaches 4.4; armour that covers only the front is struck
// and then pierced from behind.
TEST(ThornShooters, SweepReachAndFrontOnlyArmour) {
  StegoLawn w;
  Data_单位主属性* s = w.stego();
  Data_单位主属性* near = w.dummy(-2, kRow);
  Data_单位主属性* edge = w.dummy(-4.5f, kRow);  // 4.2 after its thickness
  edge->判断_厚度 = 0.3f;
  Data_单位主属性* door = w.dummy(-3, kRow);
  door->防具_名称 = "铁栅门";
  door->防具_上限值 = door->防具_当前值 = 1000;
  door->防具_特性_仅前端保护 = true;
  ASSERT_TRUE(w.run_until([&] { return near->生命值_当前值 < near->生命值_上限值; }, 2));
  const float hit = s->攻击_伤害值 * 6;
  EXPECT_FLOAT_EQ(edge->生命值_上限值 - edge->生命值_当前值, hit);
  EXPECT_FLOAT_EQ(1000 - door->防具_当前值, hit) << "the armour is struck";
  EXPECT_FLOAT_EQ(door->生命值_上限值 - door->生命值_当前值, hit) << "and the body behind it";
}

// Forward it fires one thorn of its raw damage, kept to its row, at a height in [1.5, 1.7].
TEST(ThornShooters, StegosaurusForwardThorn) {
  StegoLawn w;
  Data_单位主属性* s = w.stego(-5);
  w.frames(2);
  s->属性修正_伤害值 = 2;  // ignored by this thorn
  for (int i = 0; i < 20; ++i) {
    ShooterLawn::event(s, "ATTACK");
    Data_子弹主属性* t = w.shots().back();
    EXPECT_FLOAT_EQ(t->攻击_伤害值, s->攻击_伤害值);
    EXPECT_FLOAT_EQ(t->生命值_当前值, 1);
    EXPECT_FLOAT_EQ(t->移动_移动速度, 12);
    EXPECT_EQ(t->判断_行, kRow);
    EXPECT_GE(t->判断_高度, 1.5f);
    EXPECT_LE(t->判断_高度, 1.7f);
  }
}

// A front target is kept while a farther rear enemy comes closer, and given up for it once the
// rear one is nearer.
TEST(ThornShooters, StegosaurusTurnsToANearerRearEnemy) {
  StegoLawn w;
  Data_单位主属性* s = w.stego();
  Data_单位主属性* front = w.dummy(3, kRow);
  w.seconds(0.3f);
  ASSERT_EQ(s->判断_当前目标.get(), front);
  Data_单位主属性* rear = w.dummy(-3.8f, kRow);
  for (Data_单位主属性* u : {front, rear}) u->判断_厚度 = 0.3f;
  // Over several full cool-downs, so the scan has looked again and again.
  for (int i = 0; i < 150; ++i) {
    w.frames(1);
    ASSERT_EQ(s->判断_当前目标.get(), front) << "the rear enemy is farther";
  }
  rear->game_object().set_position({-2, row_y(kRow), 0});
  EXPECT_TRUE(w.run_until([&] { return s->判断_当前目标.get() == rear; }, 3));
}

}  // namespace
}  // namespace hr::test
