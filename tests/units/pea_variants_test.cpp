// The pea shooter's variants on the test lawn: the machine gun's rate, the split pod's two mouths,
// the godfather's blessing; and the frost and piercing shots against real zombies.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/Data_单位主属性.h"
#include "level/cells_world.h"
#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"
#include "support/lawn.h"
#include "support/run_binary.h"
#include "support/runner_spawn.h"
#include "shooter_lawn.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

struct PeaLawn : ShooterLawn {
  // Runs `secs` seconds and returns how many distinct projectiles were seen.
  int shots_fired(float secs, std::set<float>* directions = nullptr) {
    std::set<const void*> seen;
    for (int i = 0; i < static_cast<int>(secs / 0.02f); ++i) {
      frames(1);
      for (Data_子弹主属性* d : shots()) {
        seen.insert(d);
        if (directions) directions->insert(d->移动_方向.x);
      }
    }
    return static_cast<int>(seen.size());
  }
  Data_子弹主属性* fire(const char* tmpl, float x, int row, int hits, float damage) {
    GameObject* o = engine.instantiate(tmpl);
    o->set_position({x, row_y(row), 0});
    auto* d = o->get_component<Data_子弹主属性>();
    d->攻击_伤害值 = damage;
    d->生命值_上限值 = d->生命值_当前值 = static_cast<float>(hits);
    d->判断_阵营 = 1;
    d->判断_行 = row;
    d->移动_方向 = {1, 0};
    d->移动_移动速度 = 12;
    d->判断_高度 = 1.2f;
    d->碰撞_碰撞箱上位置 = x;
    return d;
  }
};

// Its rate is the attack animation's alone: two peas a second whatever the cool-down says.
TEST(PeaVariants, MachineGunFiresOncePerAttackCycleWhateverItsCoolDown) {
  for (float full : {0.1f, 100.0f}) {
    SCOPED_TRACE(full);
    PeaLawn w;
    Data_单位主属性* g = w.spawn("Obj_机枪豌豆", -4, kRow, 1, 1);
    g->攻击_间隔 = 0;
    g->攻击_间隔上限 = full;
    Data_单位主属性* z = w.zombie(8, kRow);
    z->生命值_上限值 = z->生命值_当前值 = 100000;  // stays a target throughout
    ASSERT_TRUE(w.run_until([&] { return z->生命值_当前值 < z->生命值_上限值; }, 3));
    // Peas that land over 3 s, 20 each: the 0.75 s attack at 1.5 times is one pea every 0.5 s.
    const float before = z->生命值_当前值;
    w.seconds(3);
    const float peas = (before - z->生命值_当前值) / 20;
    EXPECT_GE(peas, 5);
    EXPECT_LE(peas, 7);
  }
}

TEST(PeaVariants, SplitPeaWithAnEnemyOnlyBehindShootsBothWays) {
  PeaLawn w;
  w.spawn("Obj_裂荚豌豆", 0, kRow, 1, 1);
  Data_单位主属性* z = w.zombie(-4, kRow);
  std::set<float> dirs;
  EXPECT_GT(w.shots_fired(3, &dirs), 0);
  EXPECT_TRUE(dirs.count(1.0f)) << "the front mouth fires ahead, away from the enemy";
  EXPECT_TRUE(dirs.count(-1.0f)) << "the back mouth fires at it";
  EXPECT_LT(z->生命值_当前值, z->生命值_上限值);
}

// A pea plant planted within 4 units across and up of a godfather gets its blessing for good:
// the +20 is in its base damage and stays after the godfather is gone.
TEST(PeaVariants, GodfatherBlessesPeasPlantedNearIt) {
  struct Case {
    const char* name;
    float dx;
    bool buffed;
    int camp = 1;  // the godfather's; the pea is camp 1's
  };
  for (const Case& c : {Case{"3.5 to the right, a row up", 3.5f, true}, Case{"4.5 away", 4.5f, false},
                        Case{"the other camp's, 3.5 away", 3.5f, false, 2}}) {
    SCOPED_TRACE(c.name);
    CellLawn w;
    auto* cell = w.cell(3, 4);
    const Ref<Data_单位主属性> g(w.spawn("Obj_豌豆教父", CellLawn::col_x(4) + c.dx, 2, c.camp, c.camp == 1 ? 1 : -1));
    w.frames(5);
    w.card(w.engine.assets().prototype("Obj_豌豆射手"), 100);
    cell->点击();
    w.frames(3);
    Data_单位主属性* pea = w.unit_of(cell, "豌豆射手");
    ASSERT_NE(pea, nullptr);
    EXPECT_EQ(g->状态机_状态, c.buffed ? "spell" : "stand");
    EXPECT_EQ(pea->状态_豌豆教父BUFF > 0, c.buffed);
    EXPECT_FLOAT_EQ(pea->生命值_上限值, c.buffed ? 600 : 300);
    EXPECT_FLOAT_EQ(pea->属性修正_尺寸, c.buffed ? 1.15f : 1);
    if (!c.buffed) continue;
    EXPECT_GT(pea->颜色_当前颜色.g, pea->颜色_当前颜色.r) << "the blessing's green tint";

    g->生命值_当前值 = 0;
    w.seconds(2);
    EXPECT_FALSE(g.get());
    EXPECT_FLOAT_EQ(pea->攻击_伤害值, 40);
    EXPECT_GT(pea->状态_豌豆教父BUFF, 0);
  }
}

// A blessing cuts a running attack: the wind-up's pea is lost, and "spell" runs to its end.
TEST(PeaVariants, GodfatherBlessingMidAttackLosesThePendingShot) {
  PeaLawn w;
  Data_单位主属性* g = w.spawn("Obj_豌豆教父", -4, kRow, 1, 1);
  w.zombie(6, kRow);
  ASSERT_TRUE(w.run_until([&] { return g->状态机_状态 == "attack"; }, 3));
  Data_单位主属性* pea = w.spawn("Obj_豌豆射手", -2.4f, 1, 1, 1);  // no enemy in its row
  w.engine.send_message(g->game_object(), "Buff", Value(pea->game_object().handle()));
  EXPECT_EQ(g->状态机_状态, "spell");
  EXPECT_FLOAT_EQ(pea->攻击_伤害值, 40);
  w.seconds(0.7f);
  EXPECT_TRUE(w.shots().empty()) << "the cut attack fired nothing";
  EXPECT_EQ(g->状态机_状态, "spell") << "no attack starts from spell";
  ASSERT_TRUE(w.run_until([&] { return !w.shots().empty(); }, 3)) << "back to shooting after SPELL_END";
}

TEST(PeaVariants, FrostPeaSlowsAZombieWithTheStatusAndATint) {
  float walked[2];
  for (int chill = 0; chill < 2; ++chill) {
    PeaLawn w;
    Data_单位主属性* z = w.zombie(2, kRow);
    w.frames(5);
    if (chill) w.fire("BT_子弹_寒冰豌豆", -1, kRow, 1, 20);
    w.seconds(0.5f);
    const float x0 = z->game_object().position().x;
    if (chill) {
      EXPECT_GT(z->状态_冰冻, 0);
      EXPECT_FLOAT_EQ(z->属性修正_全局速度, 0.5f);
      EXPECT_GT(z->颜色_当前颜色.b, z->颜色_当前颜色.r) << "a blue tint";
    }
    w.seconds(3);
    walked[chill] = x0 - z->game_object().position().x;
  }
  EXPECT_GT(walked[0], 0);
  EXPECT_LT(walked[1], walked[0] * 0.8f);
}

// Three zombies standing apart, one shot with hits to spare: each is hit exactly once.
TEST(PeaVariants, APiercingShotHitsEachZombieInItsPathOnce) {
  for (const char* tmpl : {"BT_子弹_荆棘剑龙", "BT_子弹_豌豆射手"}) {
    SCOPED_TRACE(tmpl);
    PeaLawn w;
    Data_单位主属性* z[3];
    for (int i = 0; i < 3; ++i) z[i] = w.zombie(1.0f + 2.0f * static_cast<float>(i), kRow);
    w.frames(2);
    w.fire(tmpl, -2, kRow, 5, 20);
    w.seconds(1);
    for (Data_单位主属性* u : z) EXPECT_FLOAT_EQ(u->生命值_上限值 - u->生命值_当前值, 20);
  }
}

// The runner spawns each kind from a script; each logs nothing wrong and shows attacking in the trace.
TEST(PeaVariants, EachKindSpawnsCleanlyWithTheRunner) {
  const SpawnRun r = spawn_on_lawn({{"机枪豌豆", -5.5f, 2.0f, 1, 1},
                                    {"裂荚豌豆", -2.3f, 0.4f, 1, 1},
                                    {"豌豆教父", -5.5f, -1.2f, 1, 1},
                                    {"普通僵尸", 4, 2.0f, 2, -1},
                                    {"普通僵尸", -6, 0.4f, 2, 1},
                                    {"普通僵尸", 5, -1.2f, 2, -1}},
                                   4, "peas");
  EXPECT_EQ(r.run.code, 0) << r.run.output;
  EXPECT_EQ(r.run.output.find("[error]"), std::string::npos) << r.run.output;
  EXPECT_EQ(r.run.output.find("[warning]"), std::string::npos) << r.run.output;
  for (const char* kind : {"机枪豌豆", "裂荚豌豆", "豌豆教父"}) EXPECT_TRUE(r.ever(kind, "attack")) << kind;
}

}  // namespace
}  // namespace hr::test
