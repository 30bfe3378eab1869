// The two-player flag: looks by hit-point band both ways, shards and a point against its own camp
// when it falls, the hit clip for blows and shots only.
#include <gtest/gtest.h>

#include "core/输出.h"
#include "level/Mannger_UI管理器.h"
#include "platform/render_components.h"
#include "support/lawn.h"

namespace {

// Test lawn with helpers to plant a flag for either camp and read which picture it shows; the
// tests change hit points directly, then step frames so the flag can react.
struct FlagLawn : hr::test::TestLawn {
  Mannger_UI管理器& ui() { return *Mannger_UI管理器::GetMannger; }
  // Camp 1 stands at x -6.7 facing right (1), the other camp at 8.3 facing left (-1), both in row
  // 3.
  Data_单位主属性* flag(int camp) { return spawn("Obj_Z科技旗帜", camp == 1 ? -6.7f : 8.3f, 3, camp, camp == 1 ? 1 : -1); }
  int look(Data_单位主属性* d) { return d->game_object().find_child("身体")->get_component<hr::Armature>()->display_index("身体"); }
};

TEST(ZTechFlag, LookFollowsTheHitPointsBothWays) {
  FlagLawn w;
  Data_单位主属性* d = w.flag(2);
  w.frames(1);
  const float U = d->生命值_上限值;
  struct Step {
    float hp;
    // Expected both as the critical state and as the display index of the body slot.
    int look;
  } steps[] = {{U * 0.9f, 0}, {U * 0.5f, 1}, {U * 0.2f, 2}, {U * 0.9f, 0}, {U * 0.2f, 2}, {U * 0.5f, 1}};
  // One flag goes through all the steps, so order matters: 0.2 to 0.9 heals across two bands at
  // once, and 0.2 to 0.5 climbs just one.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.hp);
    d->生命值_当前值 = s.hp;
    w.frames(1);
    EXPECT_EQ(d->生命值_临界状态, s.look);
    EXPECT_EQ(w.look(d), s.look);
  }
  EXPECT_EQ(d->状态机_状态, "stand") << "a flag never leaves its one state";
}

TEST(ZTechFlag, AFallenFlagScoresOnceAgainstItsCampWithShardsUnlessRestored) {
  struct Case {
    int camp;
    bool restored;
    // A restored flag still scores its point; only the shards and the fall clip are left out.
    int debris, clips;
  } cases[] = {{1, false, 4, 1}, {2, false, 4, 1}, {2, true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "camp " << c.camp << (c.restored ? " restored" : ""));
    FlagLawn w;
    Data_单位主属性* d = w.flag(c.camp);
    w.frames(1);
    d->无尽创建 = c.restored;
    d->生命值_当前值 = 0;
    // The second frame would expose a point counted twice.
    w.frames(2);
    EXPECT_EQ(w.ui().分数, c.camp == 1 ? 1 : 0);
    EXPECT_EQ(w.ui().阵营2分数, c.camp == 2 ? 1 : 0);
    EXPECT_EQ(w.count_debris(), c.debris);
    EXPECT_EQ(w.count_sounds("zombie/flag_fall.wav"), c.clips);
    EXPECT_EQ(w.count_named("Obj_Z科技旗帜"), 0);
  }
}

TEST(ZTechFlag, PeasWearItDownWithAKnockAndABlastMakesNone) {
  FlagLawn w;
  Data_单位主属性* flag = w.flag(2);
  w.pea_shooter(2.0f);
  ASSERT_TRUE(w.run_until([&] { return flag->生命值_当前值 < flag->生命值_上限值; }, 10)) << "a pea shooter shoots the flag";
  w.frames(5);
  EXPECT_GE(w.count_sounds("zombie/flag_hit.wav"), 1);

  // A fresh lawn without a shooter, so no pea can cause the clip counted below.
  FlagLawn q;
  Data_单位主属性* f2 = q.flag(2);
  q.frames(1);
  输出::输出_伤害(nullptr, &f2->game_object(), 10, 伤害_攻击类型::爆炸, 伤害_属性类型::火焰, 伤害_弹药类型::范围伤害,
                 false);
  q.frames(1);
  EXPECT_EQ(q.count_sounds("zombie/flag_hit.wav"), 0) << "a blast is no knock on the pole";
}

}  // namespace
