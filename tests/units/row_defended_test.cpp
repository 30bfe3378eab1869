// A row defended, end to end on the test lawn: pea shooters, plain zombies, mowers and the lose line.
#include <gtest/gtest.h>

#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"
#include "support/lawn.h"

namespace hr::test {
namespace {

TEST(RowDefended, PeaShooterKillsAZombieThatLosesArmThenHeadAndBleedsOut) {
  TestLawn f;
  Data_单位主属性* plant = f.pea_shooter(-4);
  Data_单位主属性* z = f.zombie(6);
  const ObjectHandle zh = z->game_object().handle();
  std::vector<int> stages;
  const bool dead = f.run_until([&] {
    if (!zh) return true;
    if (stages.empty() || stages.back() != z->生命值_临界状态) stages.push_back(z->生命值_临界状态);
    return false;
  }, 40);
  ASSERT_TRUE(dead) << "the zombie still stands after 40 s";
  EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3}));  // arm, head, bleeding, death in that order
  ASSERT_TRUE(plant->game_object().handle());
  EXPECT_FLOAT_EQ(plant->生命值_当前值, plant->生命值_上限值);  // it never got close
}

TEST(RowDefended, ZombieWithoutDefenceOrMowerCrossesTheLineAndEndsTheGame) {
  TestLawn f;
  f.engine.destroy(f.engine.find("割草机3"));
  f.frames(1);
  f.zombie(-5);
  auto* ui = Mannger_UI管理器::GetMannger;
  ASSERT_TRUE(ui);
  EXPECT_TRUE(f.run_until([&] { return ui->游戏结束; }, 30));
  EXPECT_EQ(Mannger_游戏管理器::GetMannger->游戏属性_游戏速度, 0);
}

TEST(RowDefended, ZombieEatsAnUndefendedPlantAndWalksOn) {
  TestLawn f;
  Data_单位主属性* plant = f.pea_shooter(2);
  plant->game_object().get_component<Data_单位主属性>()->判断_前进方向 = -1;  // looks the other way
  Data_单位主属性* z = f.zombie(2.6f);
  const ObjectHandle ph = plant->game_object().handle();
  EXPECT_TRUE(f.run_until([&] { return !ph; }, 10));  // eaten: the plant removes itself at 0
  const float x = z->game_object().position().x;
  f.seconds(3);
  EXPECT_EQ(z->状态机_状态, "walk");
  EXPECT_LT(z->game_object().position().x, x - 0.3f);
}

// The pea starts a unit ahead of the shooter, past the spot where its eater stands: the boxes must
// still overlap there, whichever way the row runs.
TEST(RowDefended, AShooterBeingEatenHitsItsEater) {
  for (const float facing : {1.0f, -1.0f}) {
    SCOPED_TRACE(facing);
    TestLawn f;
    Data_单位主属性* plant = f.spawn("Obj_豌豆射手", 0, 3, 1, facing);
    Data_单位主属性* z = f.spawn("Obj_普通僵尸", facing * 1.5f, 3, 2, -facing);
    const ObjectHandle ph = plant->game_object().handle();
    ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "attack"; }, 5));
    const float at_bite = z->生命值_当前值;
    EXPECT_TRUE(f.run_until([&] { return !ph; }, 10));
    EXPECT_LE(z->生命值_当前值, at_bite - 20) << "no pea reached the eater";
  }
}

TEST(RowDefended, MowerClearsItsRow) {
  TestLawn f;
  Data_单位主属性* a = f.zombie(-5.5f);
  Data_单位主属性* b = f.zombie(-3);
  Data_单位主属性* c = f.zombie(0);
  Data_单位主属性* other_row = f.zombie(-3, 4);
  const ObjectHandle ha = a->game_object().handle(), hb = b->game_object().handle(), hc = c->game_object().handle();
  EXPECT_TRUE(f.run_until([&] { return !ha && !hb && !hc; }, 20));
  EXPECT_TRUE(other_row->game_object().handle());
  EXPECT_GT(other_row->生命值_当前值, 0);
}

TEST(RowDefended, ZombieInAnotherRowIsNeverTargeted) {
  TestLawn f;
  Data_单位主属性* plant = f.pea_shooter(-4, 3);
  Data_单位主属性* z = f.zombie(4, 2);
  f.seconds(6);
  EXPECT_EQ(plant->判断_当前目标.get(), nullptr);
  EXPECT_EQ(z->生命值_当前值, z->生命值_上限值);
}

}  // namespace
}  // namespace hr::test
