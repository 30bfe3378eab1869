// The sniper pea on the test lawn: whom it picks across the rows, its aim mark, the direct hit
// and its armour factor, and a target lost between the aim and the shot.
#include <gtest/gtest.h>

#include "core/markers/TX_状态标记.h"
#include "shooter_lawn.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

struct SniperLawn : ShooterLawn {
  Data_单位主属性* sniper(float x = -5, int row = kRow) {
    Data_单位主属性* s = spawn("Obj_狙击豌豆", x, row, 1, 1);
    s->攻击_间隔 = 0;  // aims first; no shot for a while
    return s;
  }
  int markers() {
    return count_objects([](GameObject& o) { return o.get_component<TX_狙击豌豆瞄准标志>() != nullptr; });
  }
};

// The walk is rows 1 to 6 in order; the last unit accepted is the target.
TEST(SniperPea, PicksByItsOrderOfPreference) {
  struct Enemy {
    float x;
    int row;
    float hp;
    bool obstacle;
  };
  struct Case {
    const char* name;
    std::vector<Enemy> enemies;
    int chosen;  // index into enemies; -1: none
  };
  const Case cases[] = {
      {"more hit points wins, across rows", {{2, 5, 900, false}, {7, 1, 300, false}}, 0},
      {"equal sums: the later in the walk", {{2, 4, 500, false}, {7, 2, 500, false}}, 0},
      {"a non-obstacle over an obstacle met first", {{2, 1, 5000, true}, {7, 5, 200, false}}, 1},
      {"a non-obstacle over an obstacle met later", {{7, 1, 200, false}, {2, 5, 5000, true}}, 0},
      {"behind it is no target", {{-7, kRow, 900, false}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SniperLawn w;
    Data_单位主属性* s = w.sniper();
    std::vector<Data_单位主属性*> es;
    for (const Enemy& e : c.enemies) {
      Data_单位主属性* z = w.dummy(e.x, e.row, e.hp);
      z->判断_障碍物 = e.obstacle;
      es.push_back(z);
    }
    w.seconds(0.5f);
    EXPECT_EQ(s->判断_当前目标.get(), c.chosen < 0 ? nullptr : es[static_cast<size_t>(c.chosen)]);
  }
}

// The target it aims at carries the mark; only an enemy after it in the walk can take over.
TEST(SniperPea, TheMarkKeepsTheTargetAgainstEarlierRivals) {
  SniperLawn w;
  Data_单位主属性* s = w.sniper();
  Data_单位主属性* a = w.dummy(6, 4, 500);
  w.seconds(0.5f);
  ASSERT_EQ(s->判断_当前目标.get(), a);
  EXPECT_EQ(s->状态机_状态, "redy_x") << "aiming a row down";
  EXPECT_GT(a->状态_狙击豌豆瞄准标志, 0);
  EXPECT_EQ(w.markers(), 1);

  w.dummy(6, 2, 800);  // earlier in the walk, stronger: the mark still wins
  w.seconds(0.5f);
  EXPECT_EQ(s->判断_当前目标.get(), a);
  Data_单位主属性* later = w.dummy(6, 5, 600);  // later in the walk and stronger
  w.seconds(0.5f);
  EXPECT_EQ(s->判断_当前目标.get(), later);
  EXPECT_EQ(s->状态机_状态, "redy_x");
  w.seconds(0.3f);
  EXPECT_EQ(w.markers(), 1) << "the old mark lapsed, the new target carries one";
  EXPECT_LE(a->状态_狙击豌豆瞄准标志, 0);
}

// No projectile: the hit lands at once, half as much again on plain intact armour; armour that
// covers only the front is pierced for the plain damage.
TEST(SniperPea, HitsDirectlyWithItsArmourFactor) {
  struct Case {
    const char* name;
    float armour;
    bool front_only;
    float body, armour_taken;
  };
  // 120 × 1.5 = 180 on the armour; the pierced shot goes to the body.
  for (const Case& c : {Case{"no armour", 0, false, 120, 0}, Case{"plain armour", 500, false, 0, 180},
                        Case{"front-only armour", 500, true, 120, 0}}) {
    SCOPED_TRACE(c.name);
    SniperLawn w;
    Data_单位主属性* s = w.sniper();
    Data_单位主属性* z = w.dummy(5, 2, 1000);
    z->防具_上限值 = z->防具_当前值 = c.armour;
    if (c.armour > 0) z->防具_名称 = "铁桶";
    z->防具_特性_仅前端保护 = c.front_only;
    w.frames(2);
    s->攻击_间隔 = s->攻击_间隔上限;
    ASSERT_TRUE(w.run_until([&] { return z->生命值_当前值 < 1000 || z->防具_当前值 < c.armour; }, 3));
    EXPECT_TRUE(w.shots().empty()) << "no projectile";
    EXPECT_FLOAT_EQ(1000 - z->生命值_当前值, c.body);
    EXPECT_FLOAT_EQ(c.armour - z->防具_当前值, c.armour_taken);
    EXPECT_FLOAT_EQ(s->攻击_间隔, 1) << "a shot that did not kill reloads from 1";
    EXPECT_EQ(w.count_named("TX_特效_狙击豌豆命中"), 1) << "the hit effect at its head";
  }
}

// The aimed target dies during the wind-up: the shot goes to the next valid enemy, or nowhere,
// and the sniper settles back to "stand" with no target left.
TEST(SniperPea, ATargetLostBeforeTheShot) {
  for (bool other : {true, false}) {
    SCOPED_TRACE(other ? "another enemy" : "alone");
    SniperLawn w;
    Data_单位主属性* s = w.sniper();
    Data_单位主属性* z = w.dummy(5, kRow, 900);
    Data_单位主属性* o = other ? w.dummy(7, 1, 300) : nullptr;
    w.frames(5);
    ASSERT_EQ(s->判断_当前目标.get(), z);
    s->攻击_间隔 = s->攻击_间隔上限;
    ASSERT_TRUE(w.run_until([&] { return s->状态机_状态 == "attack"; }, 1));
    w.engine.destroy(&z->game_object());
    w.frames(1);
    ASSERT_TRUE(w.run_until([&] { return s->状态机_状态 != "attack"; }, 2));
    if (other) {
      EXPECT_FLOAT_EQ(o->生命值_当前值, 180) << "the shot found the other enemy";
    } else {
      EXPECT_EQ(s->判断_当前目标.get(), nullptr);
      w.frames(2);
      EXPECT_EQ(s->状态机_状态, "stand");
    }
  }
}

// A sniper that goes away leaves no marker behind: the mark lapses within 0.1 s.
TEST(SniperPea, NoMarkerOutlivesTheSniper) {
  SniperLawn w;
  Data_单位主属性* s = w.sniper();
  w.dummy(5, 1, 900);
  w.seconds(0.3f);
  ASSERT_EQ(w.markers(), 1);
  w.engine.destroy(&s->game_object());
  w.seconds(0.3f);
  EXPECT_EQ(w.markers(), 0);
}

}  // namespace
}  // namespace hr::test
