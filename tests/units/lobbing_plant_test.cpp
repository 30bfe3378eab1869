// The lobbing plants: whom they pick (nearest first, obstacles last, flyers too), the arc they
// give a shell, and a melon pitcher defending a row against real zombies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "lobbing_world.h"
#include "support/lawn.h"
#include "support/run_binary.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;
// The durian pitcher and the winter and demon pitchers share the watermelon pitcher's choices.
const char* const kLobbers[] = {"西瓜投手", "榴莲投手", "冰西瓜投手", "恶魔西瓜投手"};

TEST(LobbingPlant, ReachesFlyersButNotGroundHuggers) {
  struct Case {
    单位_碰撞类型 cls;
    bool taken;
  };
  const Case cases[] = {{单位_碰撞类型::地面, true},  {单位_碰撞类型::低矮, true}, {单位_碰撞类型::低空, true},
                        {单位_碰撞类型::飞行, true},  {单位_碰撞类型::伏地, false}, {单位_碰撞类型::地底, false},
                        {单位_碰撞类型::无, false}};
  for (const char* kind : kLobbers)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << kind << " class " << static_cast<int>(c.cls));
      LobbingWorld w;
      const float y = w.row_y(kRow);
      Data_单位主属性* p = w.plant(kind, -6, kRow);
      Data_单位主属性* z = w.unit({0, y, 0}, 2, [&](Data_单位主属性& d) { d.判断_碰撞类型 = c.cls; });
      w.f.frames(2);
      EXPECT_EQ(w.scan(p) == z, c.taken);
    }
}

// Nearness by distance less thickness, whatever the list order; a tie keeps the held target; an
// ordinary enemy beats a nearer obstacle; with obstacles alone the nearest obstacle is taken.
TEST(LobbingPlant, PicksTheNearestOrdinaryEnemyBeforeAnyObstacle) {
  for (const char* kind : kLobbers) {
    SCOPED_TRACE(kind);
    {
      LobbingWorld w;
      const float y = w.row_y(kRow);
      Data_单位主属性* p = w.plant(kind, -6, kRow);
      Data_单位主属性* far = w.unit({2, y, 0});
      Data_单位主属性* near_thick = w.unit({2.5f, y, 0}, 2, [](Data_单位主属性& d) { d.判断_厚度 = 1; });
      w.f.frames(2);
      EXPECT_EQ(w.scan(p), near_thick) << "8.5 away less 1 beats 8 away, though it joined later";
      w.unit({1.5f, y, 0});  // 7.5 away, no thickness: a tie
      w.f.frames(1);
      EXPECT_EQ(w.scan(p), near_thick) << "equal distance: the held target stays";
      (void)far;
    }
    {
      LobbingWorld w;
      const float y = w.row_y(kRow);
      Data_单位主属性* p = w.plant(kind, -6, kRow);
      const auto obstacle = [](Data_单位主属性& d) { d.判断_障碍物 = true; };
      Data_单位主属性* wall_far = w.unit({-2, y, 0}, 2, obstacle);
      Data_单位主属性* wall_near = w.unit({-4, y, 0}, 2, obstacle);
      w.f.frames(2);
      EXPECT_EQ(w.scan(p), wall_near) << "only obstacles: the nearest";
      (void)wall_far;
      Data_单位主属性* zombie = w.unit({-1, y, 0});
      w.f.frames(1);
      EXPECT_EQ(w.scan(p), zombie) << "an ordinary enemy 5 away over an obstacle 2 away";
      zombie->生命值_当前值 = 0;
      w.f.frames(1);
      EXPECT_EQ(w.scan(p), wall_near);
    }
  }
}

// The scan only runs with a full cool-down: a nearer enemy takes over at the next scan after it.
TEST(LobbingPlant, TargetChangesOnlyWhileTheCoolDownIsFull) {
  LobbingWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* p = w.plant("西瓜投手", -6, kRow);
  Data_单位主属性* far = w.unit({4, y, 0});
  w.f.frames(2);
  EXPECT_EQ(w.scan(p), far);
  Data_单位主属性* near = w.unit({0, y, 0});
  w.f.frames(1);
  p->攻击_间隔 = 0;
  w.ai(p)->行动_目标集判断();
  EXPECT_EQ(p->判断_当前目标.get(), far);
  EXPECT_EQ(w.scan(p), near);
}

// The shot: from the plant's own position, its damage × 属性修正_伤害值, the arc of the plant's
// size, a speed factor in [0.8, 1.2] and a ground speed to 0.95 of the way to the aim; a target
// lost in the wind-up sends the shell 10 ahead with no target.
TEST(LobbingPlant, ShotValuesFollowSizeDamageModifierAndAim) {
  struct Case {
    float size, damage_mod;
    bool target_alive;
  };
  const Case cases[] = {{1, 1, true}, {1.5f, 1, true}, {1, 2, true}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " mod " << c.damage_mod << " alive " << c.target_alive);
    LobbingWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* p = w.plant("西瓜投手", -6, kRow, c.size);
    Data_单位主属性* z = w.unit({2, y, 0});
    w.f.frames(2);
    p->属性修正_伤害值 = c.damage_mod;
    ASSERT_EQ(w.scan(p), z);
    if (!c.target_alive) {
      z->生命值_当前值 = 0;
      w.f.frames(1);
      ASSERT_FALSE(p->判断_当前目标.get());
    }
    std::vector<Data_子弹主属性*> s = w.attack(p);
    ASSERT_EQ(s.size(), 1u);
    Data_子弹主属性* d = s[0];
    EXPECT_FLOAT_EQ(d->game_object().position().x, -6);
    EXPECT_FLOAT_EQ(d->攻击_伤害值, p->攻击_伤害值 * c.damage_mod);
    EXPECT_FLOAT_EQ(d->生命值_当前值, 1);
    EXPECT_EQ(d->判断_行, kRow);
    EXPECT_EQ(d->判断_阵营, 1);
    const float f = d->判断_速度倍率;
    EXPECT_GE(f, 0.8f);
    EXPECT_LE(f, 1.2f);
    EXPECT_FLOAT_EQ(d->判断_高度, 2.2f * c.size);
    EXPECT_FLOAT_EQ(d->移动_高度速度, 30 - 2.2f * c.size);
    EXPECT_FLOAT_EQ(d->判断_当前方向, 1);
    const float aim = c.target_alive ? 2 : -6 + 10;
    EXPECT_NEAR(d->移动_移动速度, f * std::fabs(-6 - aim) * 0.95f, 1e-3f);
    EXPECT_EQ(d->判断_当前目标.get(), c.target_alive ? z : nullptr);
    EXPECT_LE(std::fabs(p->攻击_间隔), 0.2f) << "cool-down restarted in [-0.2, 0.2]";
  }
}

// End to end: a melon pitcher's shell arcs onto the nearest zombie of its row and splashes the
// zombies beside it in the rows above and below.
TEST(LobbingPlant, MelonPitcherArcsOntoTheNearestZombieAndSplashesTheRowsBeside) {
  TestLawn lawn;
  Data_单位主属性* p = lawn.spawn("Obj_西瓜投手", -6, kRow, 1, 1);
  p->攻击_间隔 = p->攻击_间隔上限;
  Data_单位主属性* near = lawn.zombie(2, kRow);
  Data_单位主属性* far = lawn.zombie(6, kRow);
  Data_单位主属性* above = lawn.zombie(2.6f, kRow - 1);
  Data_单位主属性* below = lawn.zombie(1.4f, kRow + 1);
  Data_单位主属性* two_rows = lawn.zombie(2, kRow + 2);
  for (Data_单位主属性* z : {near, far, above, below, two_rows}) z->状态_无法移动 = true;
  const float hp = near->生命值_当前值;
  ASSERT_TRUE(lawn.run_until([&] { return near->生命值_当前值 < hp; }, 3));
  lawn.frames(1);
  const float dmg = p->攻击_伤害值;
  EXPECT_NEAR(hp - near->生命值_当前值, dmg, 1);
  EXPECT_NEAR(hp - above->生命值_当前值, 0.4f * dmg, 1);
  EXPECT_NEAR(hp - below->生命值_当前值, 0.4f * dmg, 1);
  EXPECT_NEAR(far->生命值_当前值, hp, 0.5f);
  EXPECT_NEAR(two_rows->生命值_当前值, hp, 0.5f);
}

// The runner spawns each lobbing kind from a script; none logs anything wrong and each shows
// attacking in the trace.
TEST(LobbingPlant, EachKindSpawnsCleanlyWithTheRunner) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("hedgerow-lobbers-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const char* const kinds[] = {"西瓜投手", "冰西瓜投手", "恶魔西瓜投手", "榴莲投手", "西瓜迫击炮"};
  {
    std::ofstream s(dir / "s.jsonl");
    for (int row = 1; row <= 5; ++row) {
      s << "{\"t\":0.1,\"spawn\":\"Obj_" << kinds[row - 1] << "\",\"at\":[-5.5," << row_y(row)
        << "],\"camp\":1,\"facing\":1}\n";
      s << "{\"t\":0.1,\"spawn\":\"Obj_普通僵尸\",\"at\":[4," << row_y(row) << "],\"camp\":2,\"facing\":-1}\n";
    }
  }
  const BinaryResult r = run_headless("--scene 场景_测试_草坪 --seconds 5 --data-dir " + dir.string() + " --script " +
                                      (dir / "s.jsonl").string() + " --trace " + (dir / "t.jsonl").string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("[warning]"), std::string::npos) << r.output;
  std::stringstream trace;
  trace << std::ifstream(dir / "t.jsonl").rdbuf();
  fs::remove_all(dir);
  for (const char* kind : kinds) {
    const std::string attacking = std::string("\"标签\":\"") + kind + "\",\"状态机_状态\":\"attack\"";
    EXPECT_NE(trace.str().find(attacking), std::string::npos) << kind;
  }
}

}  // namespace
}  // namespace hr::test
