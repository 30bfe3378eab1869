// The guard mushroom, the scorpion weed, the ice flower and the mangosteen flower on the test lawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Data_单位主属性.h"
#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"
#include "support/lawn.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

struct StrikeLawn : TestLawn {
  Data_单位主属性* dummy(float x, int row = kRow, float facing = -1) {
    Data_单位主属性* z = spawn("Obj_普通僵尸", x, row, 2, facing);
    z->移动_移动速度 = 0;
    z->生命值_上限值 = z->生命值_当前值 = 100000;
    return z;
  }
  static float lost(const Data_单位主属性* z) { return z->生命值_上限值 - z->生命值_当前值; }
  int shots() {
    return count_objects([](GameObject& o) { return !o.is_destroy_pending() && o.get_component<Data_子弹主属性>(); });
  }
};

// Within 3.5 it strikes for twice its damage, turning to face an enemy behind; farther ahead it
// puffs spores; 4 behind is ignored. With its target gone it faces the way it was planted.
TEST(CloseStrike, GuardMushroomStrikesCloseAndShootsFar) {
  struct Case {
    const char* name;
    float dx;
    bool struck, shot;
    float facing;
  };
  const Case cases[] = {{"3 ahead", 3, true, false, 1},
                        {"5 ahead", 5, false, true, 1},
                        {"3 behind", -3, true, false, -1},
                        {"4 behind", -4, false, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StrikeLawn w;
    Data_单位主属性* g = w.spawn("Obj_侍卫菇", -1, kRow, 1, 1);
    g->攻击_范围 = 6;
    Data_单位主属性* z = w.dummy(-1 + c.dx, kRow, c.dx > 0 ? -1 : 1);
    z->判断_厚度 = 0;
    int shots = 0;
    const bool attacked = w.run_until([&] {
      shots = std::max(shots, w.shots());
      return StrikeLawn::lost(z) > 0 || shots > 0;
    }, 3);
    EXPECT_EQ(attacked, c.struck || c.shot);
    EXPECT_EQ(shots > 0, c.shot);
    if (c.struck) {
      EXPECT_FLOAT_EQ(StrikeLawn::lost(z), 2 * g->攻击_伤害值);
    }
    EXPECT_EQ(g->判断_当前方向, c.facing);
    w.engine.destroy(&z->game_object());
    w.frames(3);
    EXPECT_EQ(g->判断_当前方向, 1);
  }
}

// The sting below 4 (less thickness), the shot from 4 on. The sting reaches every enemy within 4
// ahead, poisons the living only, and never a zombie at its threshold.
TEST(CloseStrike, ScorpionWeedStingsBelowFourAndPoisonsTheLiving) {
  for (float dx : {3.9f, 4.0f}) {
    SCOPED_TRACE(dx);
    StrikeLawn w;
    w.spawn("Obj_毒蝎草", -2, kRow, 1, 1);
    Data_单位主属性* z = w.dummy(-2 + dx);
    z->判断_厚度 = 0;
    int shots = 0;
    w.run_until([&] {
      shots = std::max(shots, w.shots());
      return StrikeLawn::lost(z) > 0 || shots > 0;
    }, 3);
    EXPECT_EQ(shots > 0, dx >= 4);
  }
  StrikeLawn w;
  w.spawn("Obj_毒蝎草", -2, kRow, 1, 1);
  Data_单位主属性* target = w.dummy(0);
  Data_单位主属性* machine = w.dummy(1);
  machine->判断_生物 = false;
  Data_单位主属性* finished = w.dummy(1.5f);
  finished->生命值_临界值 = finished->生命值_当前值;
  ASSERT_TRUE(w.run_until([&] { return StrikeLawn::lost(target) > 0; }, 3));
  EXPECT_GT(target->状态_毒蝎草毒素, 4);
  EXPECT_GT(StrikeLawn::lost(machine), 0);
  EXPECT_EQ(machine->状态_毒蝎草毒素, 0);
  EXPECT_EQ(finished->状态_毒蝎草毒素, 0) << "at its threshold it is neither stung nor poisoned";
}

// Every second the pulse chills the enemies around it; its own camp, the immune and the ghosts
// are left alone. The pulse runs on engine time, also while the game is paused.
TEST(CloseStrike, IceFlowerChillsEnemiesAroundItNeverItsOwnSide) {
  StrikeLawn w;
  Data_单位主属性* f = w.spawn("Obj_冰花", -2, kRow, 1, 1);
  Data_单位主属性* enemy = w.dummy(1, kRow + 1);
  Data_单位主属性* friendly = w.spawn("Obj_豌豆射手", -0.5f, kRow - 1, 1, 1);
  Data_单位主属性* immune = w.dummy(0);
  immune->特性_免疫冰冻 = true;
  Data_单位主属性* far = w.dummy(3);
  StrikeLawn::speed(0);
  w.seconds(1.3f);
  EXPECT_GT(enemy->状态_冰冻, 4.5f) << "chilled while paused";
  for (Data_单位主属性* u : {f, friendly, immune, far}) EXPECT_EQ(u->状态_冰冻, 0) << u->标签;
}

// With 攻击_范围 8 a target at distance 1.9 takes 5 × the damage, at 3 2.5 ×, at 6 1 ×; the two
// zombies standing by it take a quarter-strength hit graded by their own distance; a third not.
TEST(CloseStrike, MangosteenDealsItsDistanceBandsAndSplashesTwo) {
  struct Case {
    float d, factor;
  };
  for (const Case& c : {Case{1.9f, 5}, Case{3, 2.5f}, Case{6, 1}}) {
    SCOPED_TRACE(c.d);
    StrikeLawn w;
    Data_单位主属性* m = w.spawn("Obj_山竹花", -3, kRow, 1, 1);
    m->攻击_范围 = 8;
    Data_单位主属性* t = w.dummy(-3 + c.d);
    t->判断_厚度 = 0;
    ASSERT_TRUE(w.run_until([&] { return StrikeLawn::lost(t) > 0; }, 5));
    w.frames(1);
    EXPECT_NEAR(StrikeLawn::lost(t), c.factor * m->攻击_伤害值, 0.01f);
  }
  StrikeLawn w;
  Data_单位主属性* m = w.spawn("Obj_山竹花", -3, kRow, 1, 1);
  m->攻击_范围 = 8;
  Data_单位主属性* t = w.dummy(0);
  std::vector<Data_单位主属性*> by = {w.dummy(0.2f), w.dummy(0.3f), w.dummy(0.4f)};
  for (Data_单位主属性* z : by) z->判断_厚度 = 0;
  t->判断_厚度 = 0;
  ASSERT_TRUE(w.run_until([&] { return StrikeLawn::lost(t) > 0; }, 5));
  w.frames(1);
  int splashed = 0;
  for (Data_单位主属性* z : by)
    if (StrikeLawn::lost(z) > 0) {
      ++splashed;
      EXPECT_NEAR(StrikeLawn::lost(z), 0.25f * 2.5f * m->攻击_伤害值 * 2, 0.01f);
    }
  EXPECT_EQ(splashed, 2);
}

}  // namespace
}  // namespace hr::test
