// The sun producers on the test lawn: what they drop, when they stop, and their own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "level/economy_world.h"
#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "support/lawn.h"
#include "units/plants/support/AI_燃爆向日葵ai.h"
#include "units/plants/support/AI_阳光菇ai.h"

namespace {

using Fill = std::function<void(Data_单位主属性&)>;

using hr::test::row_y;

// The scene behind the sun tests: spawn places a unit and applies a test's own settings, ready
// does the same with a full cooldown, and suns reads back what was dropped. Each instance is a
// lawn of its own, so rules and totals set in one case do not reach the next.
struct Garden : hr::test::EconomyLawn {
  Mannger_游戏管理器* gm = Mannger_游戏管理器::GetMannger;

  // Camp 1 faces right and other camps left. The fill runs last, so it can override camp and
  // facing, and its values are in place before the test runs another frame.
  Data_单位主属性* spawn(const char* name, hr::Vec3 at, int camp = 1, const Fill& fill = {}) {
    hr::GameObject* o = e().instantiate(name);
    o->set_position(at);
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = camp;
    d->判断_前进方向 = camp == 1 ? 1.f : -1.f;
    if (fill) fill(*d);
    return d;
  }
  // A producer whose cooldown is full, so it produces at once.
  Data_单位主属性* ready(const char* name, hr::Vec3 at, int camp = 1, const Fill& more = {}) {
    // The extra fill runs after the cooldown is set, so it can still change it.
    return spawn(name, at, camp, [&](Data_单位主属性& d) {
      d.攻击_间隔 = d.攻击_间隔上限;
      if (more) more(d);
    });
  }
  std::vector<Data_阳光*> suns() const {
    std::vector<Data_阳光*> out;
    // Handles that no longer resolve and objects awaiting destruction are skipped, so a collected
    // sun is not counted twice.
    for (hr::ObjectHandle h : f.engine.scene_objects())
      if (hr::GameObject* o = h.get(); o && !o->is_destroy_pending())
        if (auto* s = o->get_component<Data_阳光>()) out.push_back(s);
    return out;
  }
  // A unit awaiting destruction still resolves, so both states count as gone.
  static bool gone(const hr::Ref<Data_单位主属性>& u) { return !u.get() || u->game_object().is_destroy_pending(); }
};

// Marks the coffee bean as used; without it the sun mushroom stays in its sleep state by day and
// neither produces nor grows.
const Fill awake = [](Data_单位主属性& d) { d.特性_使用咖啡豆 = true; };

TEST(SunProducers, WhatEachProducerDrops) {
  struct Case {
    const char* what;
    const char* unit;
    int camp;
    bool day;
    Fill fill;
    std::vector<int> values;
  } cases[] = {
      {"sunflower", "Obj_向日葵", 1, true, {}, {25}},
      {"sunflower of camp 2", "Obj_向日葵", 2, true, {}, {25}},
      {"twin sunflower", "Obj_双子向日葵", 1, true, {}, {25, 25}},
      {"burst sunflower", "Obj_燃爆向日葵", 1, true, {}, {50}},
      {"sun mushroom, woken", "Obj_阳光菇", 1, true, awake, {15}},
      {"radish by day", "Obj_宅宅萝卜", 1, true, {}, {100}},
      {"radish by night", "Obj_宅宅萝卜", 1, false, {}, {50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Garden g;
    g.add_counter(1);
    g.add_counter(2);  // collected suns fly there instead of vanishing
    g.gm->游戏属性_白天 = c.day;
    const Data_单位主属性* p = g.ready(c.unit, {0, row_y(3), 0}, c.camp, c.fill);
    // Long enough to produce, short enough that the suns are still in the scene to be read. The
    // totals are checked 2 s later, once they have been collected.
    g.f.seconds(1.2f);
    std::vector<int> got;
    for (const Data_阳光* s : g.suns()) {
      got.push_back(s->阳光值);
      EXPECT_EQ(s->阵营, c.camp);
      EXPECT_FLOAT_EQ(s->Y落点, row_y(3)) << "falls back to the producer's height";
    }
    // Compares number and order as well as worth: a twin sunflower dropping one sun of 50 would
    // fail here, though the total of 50 would match.
    EXPECT_EQ(got, c.values);
    g.f.seconds(2);
    int total = 0;
    for (int v : c.values) total += v;
    EXPECT_EQ(c.camp == 1 ? g.ui->资源_阳光 : g.ui->资源_阳光2, total) << "counted where it lands";
    // About 3.2 s have passed since the spawn and part of that went on producing, so a cooldown
    // restarted from 0 is still below 3.
    if (c.unit != std::string("Obj_宅宅萝卜")) {
      EXPECT_LT(p->攻击_间隔, 3) << "the cooldown started again at 0";
    }
  }
}

TEST(SunProducers, SandboxProducesNothing) {
  Garden g;
  g.ui->沙盒模式 = true;
  const char* cycle[] = {"Obj_向日葵", "Obj_双子向日葵", "Obj_燃爆向日葵", "Obj_阳光菇"};
  std::vector<Data_单位主属性*> ps;
  // Full cooldowns mean that the sandbox alone holds production back, and waking them rules out
  // sleep as the mushroom's reason. They stand at x = -4, -2, 0 and 2, with the radish at 4.
  for (int k = 0; k < 4; ++k) ps.push_back(g.ready(cycle[k], {-4.f + 2 * k, row_y(3), 0}, 1, awake));
  Data_单位主属性* radish = g.spawn("Obj_宅宅萝卜", {4, row_y(3), 0});
  g.f.seconds(2);
  for (const Data_单位主属性* p : ps) {
    SCOPED_TRACE(p->标签);
    EXPECT_NE(p->状态机_状态, "attack");
    EXPECT_GE(p->攻击_间隔, p->攻击_间隔上限) << "the cooldown fills and stays full";
  }
  EXPECT_TRUE(g.suns().empty());
  EXPECT_FALSE(radish->特性_不能被铲掉) << "a sandbox radish can be shovelled";
}

TEST(SunProducers, NoSunRuleHoldsCooldownsAndGrowth) {
  Garden g;
  // Set before planting, because the radish must stay unpaid even after the rule is lifted below.
  g.gm->游戏规则_植物不生产阳光 = true;
  Data_单位主属性* flower = g.spawn("Obj_向日葵", {-3, row_y(3), 0}, 1, [](Data_单位主属性& d) { d.攻击_间隔 = 5; });
  Data_单位主属性* mush = g.spawn("Obj_阳光菇", {-1, row_y(3), 0}, 1, awake);
  g.spawn("Obj_宅宅萝卜", {1, row_y(3), 0});
  g.f.seconds(2);
  EXPECT_EQ(flower->攻击_间隔, 5);
  auto* grow = mush->game_object().get_component<AI_阳光菇ai>();
  EXPECT_EQ(grow->成长时间, 180);
  g.gm->游戏规则_植物不生产阳光 = false;
  g.f.seconds(1);
  // One second takes the cooldown from 5 to about 6, so 5.5 leaves some slack.
  EXPECT_GT(flower->攻击_间隔, 5.5f) << "resumes when the rule is lifted";
  EXPECT_LT(grow->成长时间, 180);
  EXPECT_TRUE(g.suns().empty()) << "a radish planted under the rule never pays";
  // The empty scene alone could hide a sun already collected, so the total is checked as well.
  EXPECT_EQ(g.ui->资源_阳光, 0);
}

TEST(SunProducers, TwinBuffsTheOtherSunflowersOfItsCamp) {
  Garden g;
  Data_单位主属性* twin = g.ready("Obj_双子向日葵", {-4, row_y(1), 0});
  // The receivers start at cooldown 0 so that the twin is the one producing. The enemy sunflower
  // tests the camp condition and the pea shooter the kind.
  Data_单位主属性* friendly = g.spawn("Obj_向日葵", {4, row_y(3), 0}, 1, [](Data_单位主属性& d) { d.攻击_间隔 = 0; });
  Data_单位主属性* enemy = g.spawn("Obj_向日葵", {6, row_y(3), 0}, 2, [](Data_单位主属性& d) { d.攻击_间隔 = 0; });
  Data_单位主属性* pea = g.spawn("Obj_豌豆射手", {0, row_y(1), 0});
  g.f.seconds(1.2f);
  EXPECT_GT(friendly->状态_双子向日葵BUFF, 10) << "any row, any distance";
  EXPECT_LE(enemy->状态_双子向日葵BUFF, 0);
  EXPECT_LE(pea->状态_双子向日葵BUFF, 0);
  EXPECT_LE(twin->状态_双子向日葵BUFF, 0) << "never itself";
}

TEST(SunProducers, SunMushroomSleepsByDayAndGrowsTwice) {
  Garden g;
  Data_单位主属性* asleep = g.spawn("Obj_阳光菇", {-3, row_y(3), 0}, 1, [](Data_单位主属性& d) { d.攻击_间隔 = 3; });
  Data_单位主属性* m = g.spawn("Obj_阳光菇", {0, row_y(3), 0}, 1, awake);
  auto* ai = m->game_object().get_component<AI_阳光菇ai>();
  g.f.frames(1);
  EXPECT_EQ(asleep->状态机_状态, "sj");
  for (int stage = 1; stage <= 2; ++stage) {
    SCOPED_TRACE(stage);
    // Cuts the 180 s wait short; the 1.6 s then cover the growth animation, so the unit must be
    // back in its standing state. The clock has to be cut again for the second stage.
    ai->成长时间 = 0.01f;
    g.f.seconds(1.6f);
    EXPECT_EQ(ai->成长层数, stage);
    EXPECT_EQ(m->状态机_状态, "stand");
    EXPECT_EQ(m->判断_碰撞类型, 单位_碰撞类型::地面);
  }
  EXPECT_NEAR(m->属性修正_尺寸, 1.69f, 0.01f) << "1.3 times, twice";
  // An expired clock and a full cooldown together: a fully grown mushroom must ignore the first
  // and still pay, now 50 instead of 15.
  ai->成长时间 = 0;
  m->攻击_间隔 = m->攻击_间隔上限;
  g.f.seconds(1.2f);
  EXPECT_EQ(ai->成长层数, 2) << "no third growth";
  std::vector<int> got;
  for (const Data_阳光* s : g.suns()) got.push_back(s->阳光值);
  EXPECT_EQ(got, std::vector<int>{50});
  EXPECT_EQ(asleep->攻击_间隔, 3) << "asleep: no cooldown";
  EXPECT_EQ(asleep->game_object().get_component<AI_阳光菇ai>()->成长时间, 180) << "and no growth clock";
}

TEST(SunProducers, SunMushroomGrowsByGameTime) {
  Garden g;
  Data_单位主属性* m = g.spawn("Obj_阳光菇", {0, row_y(3), 0}, 1, awake);
  auto* ai = m->game_object().get_component<AI_阳光菇ai>();
  g.f.frames(1);
  // Puts the mushroom in mid-growth by hand. The target size of 5 is far off, so it cannot cap the
  // growth measured here.
  m->状态机_状态 = "cz";
  ai->开始成长 = true;
  ai->成长体型 = 5;
  g.gm->游戏属性_游戏速度 = 0;
  g.f.seconds(0.5f);
  EXPECT_EQ(m->属性修正_尺寸, 1) << "no growth while paused";
  g.gm->游戏属性_游戏速度 = 1;
  g.f.frames(5);  // before the animation's own "CZ" re-aims the growth
  // Five frames are 0.1 s of game time: 1 + 2 × 0.1 = 1.2.
  EXPECT_NEAR(m->属性修正_尺寸, 1.2f, 0.01f) << "two size units a game second";
}

TEST(SunProducers, BurstSunflowerPaceLookAndBlast) {
  for (bool day : {true, false}) {
    SCOPED_TRACE(day);
    Garden g;
    g.gm->游戏属性_白天 = day;
    Data_单位主属性* b = g.spawn("Obj_燃爆向日葵", {0, row_y(3), 0}, 1, [](Data_单位主属性& d) { d.攻击_间隔 = 0; });
    g.f.seconds(2);
    // Two seconds from 0 give 2 by day and 2 × 0.75 = 1.5 by night.
    EXPECT_NEAR(b->攻击_间隔, day ? 2.f : 1.5f, 0.05f) << "three quarters by night";
  }

  Garden g;
  Data_单位主属性* b = g.spawn("Obj_燃爆向日葵", {0, row_y(3), 0}, 1, [](Data_单位主属性& d) { d.攻击_间隔 = 0; });
  auto* ai = b->game_object().get_component<AI_燃爆向日葵ai>();
  ai->次数 = 2;
  g.f.frames(2);
  EXPECT_EQ(b->状态机_状态, "stand_bz") << "two suns or fewer left";

  // Ally and enemy stand equally far from the blast, one unit to either side, so distance cannot
  // explain why the enemy is spared. The references allow a check after a unit has been removed.
  const hr::Ref<Data_单位主属性> ally(g.spawn("Obj_测试单位", {1, row_y(3), 0}, 1));
  const hr::Ref<Data_单位主属性> far_ally(g.spawn("Obj_测试单位", {5, row_y(3), 0}, 1));
  const hr::Ref<Data_单位主属性> enemy(g.spawn("Obj_测试单位", {-1, row_y(3), 0}, 2));
  const hr::Ref<Data_单位主属性> self(b);
  g.f.frames(5);
  // A spark of fire is enough.
  输出::输出_伤害(&enemy->game_object(), &b->game_object(), 1, 伤害_攻击类型::元素, 伤害_属性类型::火焰,
                  伤害_弹药类型::直线弹药, false);
  // One point of fire damage empties all its hit points at once, before another frame runs; the
  // blast needs the time that follows.
  EXPECT_EQ(b->生命值_当前值, 0);
  g.f.seconds(1.5f);
  EXPECT_TRUE(Garden::gone(self));
  EXPECT_LT(ally->生命值_当前值, ally->生命值_上限值) << "its blast hurts its own side";
  EXPECT_EQ(far_ally->生命值_当前值, far_ally->生命值_上限值) << "only close by";
  EXPECT_EQ(enemy->生命值_当前值, enemy->生命值_上限值) << "and never the enemy";
}

TEST(SunProducers, RadishPowersUpOnlyItsFirstFinishingEater) {
  Garden g;
  Data_单位主属性* r = g.spawn("Obj_宅宅萝卜", {0, row_y(3), 0});
  // The raw pointer must not be used once the radish is removed, so its end is checked through
  // this reference.
  const hr::Ref<Data_单位主属性> radish(r);
  Data_单位主属性* a = g.spawn("Obj_测试单位", {1, row_y(3), 0}, 2);
  Data_单位主属性* b = g.spawn("Obj_测试单位", {1.2f, row_y(3), 0}, 2);
  g.f.frames(2);
  const auto bite = [&](Data_单位主属性* who, float dmg) {
    输出::输出_伤害(&who->game_object(), &r->game_object(), dmg, 伤害_攻击类型::切割, 伤害_属性类型::物理,
                    伤害_弹药类型::啃食近战, false);
  };
  bite(a, 10);
  EXPECT_EQ(a->状态_吃了宅宅萝卜, 0) << "a bite that leaves it standing";
  g.f.frames(1);
  EXPECT_EQ(r->生命值_临界状态, 1) << "the first scratch shows the hurt face";
  // Both bites land with no frame between them, so the radish still exists for the second one and
  // must itself refuse to reward it.
  bite(b, 1000);
  bite(a, 1000);
  EXPECT_EQ(b->状态_吃了宅宅萝卜, 1) << "the finishing bite counts";
  EXPECT_EQ(a->状态_吃了宅宅萝卜, 0) << "later bites do not";
  g.f.frames(1);
  EXPECT_TRUE(Garden::gone(radish));
}

TEST(SunProducers, RestoredRadishGivesNoSun) {
  Garden g;
  // The flag is set before the first frame runs; an ordinary radish would have paid soon after
  // planting.
  g.spawn("Obj_宅宅萝卜", {0, row_y(3), 0}, 1, [](Data_单位主属性& d) { d.无尽创建 = true; });
  g.f.seconds(1);
  EXPECT_TRUE(g.suns().empty());
}

}  // namespace
