// The spray and thunder mushrooms on the test lawn: row strikes without projectiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Data_单位主属性.h"
#include "platform/engine.h"
#include "support/lawn.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

struct StrikeLawn : TestLawn {
  StrikeLawn() { Mannger_游戏管理器::GetMannger->游戏属性_白天 = false; }
  Data_单位主属性* dummy(float x, int row = kRow) {
    Data_单位主属性* z = zombie(x, row);
    z->移动_移动速度 = 0;
    z->生命值_上限值 = z->生命值_当前值 = 100000;
    return z;
  }
  static bool hit(const Data_单位主属性* z) { return z->生命值_当前值 < z->生命值_上限值; }
  // Runs until the mushroom's first strike lands on `z` (or `limit` passes).
  bool until_hit(Data_单位主属性* z, float limit = 4) { return run_until([&] { return hit(z); }, limit); }
};

// One "ATTACK" hits every zombie in reach ahead in its row once, and nobody behind, beyond reach
// or in another row. Armour that guards only the front takes the hit and lets it through too.
TEST(SprayMushrooms, BigSprayHitsEveryZombieInReachOfItsRowOnce) {
  StrikeLawn w;
  Data_单位主属性* m = w.spawn("Obj_大喷菇", -4, kRow, 1, 1);
  std::vector<Data_单位主属性*> in = {w.dummy(-3), w.dummy(-1.5f), w.dummy(0)};
  Data_单位主属性* behind = w.dummy(-5.5f);
  Data_单位主属性* beyond = w.dummy(2.5f);
  Data_单位主属性* other_row = w.dummy(-2, kRow - 1);
  Data_单位主属性* fronted = w.spawn("Obj_路障僵尸", -2.5f, kRow, 2, -1);
  fronted->移动_移动速度 = 0;
  fronted->防具_特性_仅前端保护 = true;
  const float armour = fronted->防具_当前值, body = fronted->生命值_当前值;
  ASSERT_TRUE(w.until_hit(in[0]));
  const float one = in[0]->生命值_上限值 - in[0]->生命值_当前值;
  EXPECT_FLOAT_EQ(one, m->攻击_伤害值 * m->属性修正_伤害值);
  for (Data_单位主属性* z : in) EXPECT_FLOAT_EQ(z->生命值_上限值 - z->生命值_当前值, one);
  for (Data_单位主属性* z : {behind, beyond, other_row}) EXPECT_FALSE(StrikeLawn::hit(z));
  EXPECT_LT(fronted->防具_当前值, armour);
  EXPECT_LT(fronted->生命值_当前值, body) << "the strike goes through front-only armour";
}

// The slime mushroom's hit leaves goo for 4 s, but not on a unit immune to goo or to negative
// effects; the hit lands on them all the same.
TEST(SprayMushrooms, SlimeGoesOnEveryUnitHitButTheImmune) {
  StrikeLawn w;
  w.spawn("Obj_黏液菇", -4, kRow, 1, 1);
  Data_单位主属性* plain = w.dummy(-2.5f);
  Data_单位主属性* goo_proof = w.dummy(-2);
  goo_proof->特性_免疫黏糊 = true;
  Data_单位主属性* proof = w.dummy(-1.5f);
  proof->特性_免疫负面效果 = true;
  ASSERT_TRUE(w.until_hit(plain));
  EXPECT_GT(plain->状态_黏糊, 3.5f);
  for (Data_单位主属性* z : {goo_proof, proof}) {
    EXPECT_TRUE(StrikeLawn::hit(z));
    EXPECT_EQ(z->状态_黏糊, 0);
  }
}

// The thunder mushroom takes the nearest enemy of three rows, behind it or flying; by day it may
// hold a target but strikes nothing until woken.
TEST(SprayMushrooms, ThunderStrikesTheNearestOfThreeRows) {
  struct Case {
    const char* name;
    float near_x;
    int near_row;
    bool flying, day, struck;
  };
  const Case cases[] = {
      {"behind it", -5.5f, kRow, false, false, true},
      {"flying, next row", -2.5f, kRow + 1, true, false, true},
      {"asleep by day", -2.5f, kRow, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StrikeLawn w;
    Mannger_游戏管理器::GetMannger->游戏属性_白天 = c.day;
    Data_单位主属性* m = w.spawn("Obj_雷蘑菇", -4, kRow, 1, 1);
    Data_单位主属性* near = w.dummy(c.near_x, c.near_row);
    if (c.flying) near->判断_碰撞类型 = 单位_碰撞类型::飞行;
    Data_单位主属性* far = w.dummy(0, kRow);
    w.seconds(5);
    EXPECT_EQ(StrikeLawn::hit(near), c.struck);
    EXPECT_FALSE(StrikeLawn::hit(far)) << "only the nearest is struck";
    if (c.day) {
      EXPECT_EQ(m->状态机_状态, "sj");
    }
  }
}

// A target lost during the wind-up: no damage and no lightning at "ATTACK".
TEST(SprayMushrooms, ThunderWithItsTargetGoneStrikesNothing) {
  StrikeLawn w;
  Data_单位主属性* m = w.spawn("Obj_雷蘑菇", -4, kRow, 1, 1);
  Data_单位主属性* z = w.dummy(-2);
  ASSERT_TRUE(w.run_until([&] { return m->状态机_状态 == "attack"; }, 4));
  w.engine.destroy(&z->game_object());
  Data_单位主属性* later = w.dummy(3);
  int bolts = 0;
  w.run_until([&] {
    bolts += w.count_named("TX_特效_雷蘑菇闪电");
    return m->状态机_状态 != "attack";
  }, 2);
  EXPECT_EQ(bolts, 0);
  EXPECT_FALSE(StrikeLawn::hit(later));
}

}  // namespace
}  // namespace hr::test
