// Wave spawner: the opening, wave countdowns and spawn ticks, the early next wave, spawn points,
// victory, the endless stage end and the boss.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/ads.h"
#include "platform/settings_store.h"
#include "spawner_world.h"

namespace hr::test {
namespace {

TEST(SpawnerWaves, OpeningRunsAtSpeedZeroThenWaveOneAfterItsTime) {
  SpawnerLawn w;
  w.table({2}, {}, {}, {}, 1.0f);
  w.speed(0);  // card selection
  w.frames(1);
  w.s->开启刷怪器();
  w.seconds(1.7f);
  EXPECT_EQ(Mannger_游戏管理器::GetMannger->游戏属性_游戏速度, 0);
  EXPECT_FALSE(w.ui->开始战斗);
  w.seconds(0.1f);
  EXPECT_EQ(Mannger_游戏管理器::GetMannger->游戏属性_游戏速度, 1);
  EXPECT_TRUE(w.ui->开始战斗);
  EXPECT_EQ(w.s->波数, 0);  // the opening's 1.75 s did not count down the first wave

  ASSERT_TRUE(w.run_until([&] { return w.s->波数 == 1; }, 1.2f));
  EXPECT_NEAR(w.s->时间, 0, 0.021f);
  EXPECT_EQ(w.zombies(), 0);  // the first tick comes in the next frame
  w.frames(1);
  EXPECT_EQ(w.zombies(), 1);
  w.frames(9);
  EXPECT_EQ(w.zombies(), 1);
  w.frames(4);  // a tick every 0.2 game seconds counted after the tick's own frame
  EXPECT_EQ(w.zombies(), 2);
}

TEST(SpawnerWaves, RandomModeSceneStartsTheBattleByItself) {
  SpawnerLawn w;
  w.table({1});
  w.s->模式_随机模式 = true;
  w.speed(0);
  w.seconds(1.9f);
  EXPECT_EQ(Mannger_游戏管理器::GetMannger->游戏属性_游戏速度, 1);
  EXPECT_TRUE(w.ui->开始战斗);
}

TEST(SpawnerWaves, EmptyWaveEndsAtOnceAndLaterWavesTickAfterATick) {
  SpawnerLawn w;
  w.table({1, 0, 1}, {0.5f, 0.7f});
  w.s->时间 = 0.1f;
  ASSERT_TRUE(w.run_until([&] { return w.s->波数 == 2; }, 3));
  EXPECT_EQ(w.zombies(), 1);  // wave 1's zombie is still walking in, so nothing is cut short
  w.frames(1);
  EXPECT_FALSE(w.s->出兵状态);
  EXPECT_FLOAT_EQ(w.s->时间, 0.7f);

  ASSERT_TRUE(w.run_until([&] { return w.s->波数 == 3; }, 1));
  w.frames(9);
  EXPECT_EQ(w.zombies(), 1);  // 出兵时间 still holds the 0.2 set by wave 1's last tick
  w.frames(3);
  EXPECT_EQ(w.zombies(), 2);
}

TEST(SpawnerWaves, NextWaveComesEarlyWhenTooFewAttackersAreLeft) {
  struct Case {
    const char* name;
    int wave;
    int attackers;
    int idle;  // zombie-side units that cannot attack
    bool endless;
    bool cut;
  };
  const Case cases[] = {
      {"three after wave 35", 35, 3, 0, false, true},
      {"three after wave 25", 25, 3, 0, false, false},
      {"one after wave 5", 5, 1, 0, false, false},
      {"only idle ones after wave 5", 5, 0, 2, false, true},
      {"endless, one left", 35, 1, 0, true, false},
      {"endless, none left", 35, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnerLawn w;
    w.table(std::vector<int>(40, 0), std::vector<float>(39, 30));
    w.ui->无尽模式 = c.endless;
    w.frames(1);
    w.s->波数 = c.wave;
    w.s->时间 = 20;
    for (int i = 0; i < c.attackers; ++i) w.zombie(8, 1 + i % 5);
    for (int i = 0; i < c.idle; ++i) {
      Data_单位主属性* u = w.zombie(8, 1 + i % 5);
      u->状态_无法攻击 = u->特征_无法攻击 = true;  // the status step rewrites the feature from the status
    }
    w.frames(2);
    EXPECT_EQ(w.s->时间 <= 1, c.cut) << w.s->时间;
  }
}

TEST(SpawnerWaves, SlotsOfOneRouteShareNoPointUntilAllAreUsed) {
  SpawnerLawn w;
  w.table({1});
  w.s->敌人2 = w.s->敌人3 = w.zombie_template();
  w.s->数量2 = w.s->数量3 = {1};
  w.s->二路敌人1 = w.zombie_template();
  w.s->二路数量1 = {1};
  // Route 1: two points facing opposite ways; route 2: one point of its own.
  std::vector<ObjectHandle> pts = w.s->出怪点配置;
  pts[0].get()->set_local_scale({-1, 1});
  pts[1].get()->set_local_scale({1, 1});
  w.s->出怪点配置 = {pts[0], pts[1]};
  w.s->二路出怪点配置 = {pts[4]};
  w.s->出怪点.clear();
  w.s->二路出怪点.clear();
  w.s->重置出怪点();
  w.s->波数 = 1;

  auto& all = Mannger_游戏管理器::GetMannger->Obj总单位集;
  w.s->出兵();  // the units join the unit list at their creation step, in the next frame
  w.frames(1);
  std::vector<Data_单位主属性*> units;
  for (auto& r : all)
    if (auto* u = r.get(); u && u->判断_阵营 == 2) units.push_back(u);
  ASSERT_EQ(units.size(), 4u);
  auto point_of = [&](const Data_单位主属性* u) -> GameObject* {
    for (ObjectHandle h : {pts[0], pts[1], pts[4]}) {
      const float dy = h.get()->position().y - u->game_object().position().y;
      if (std::abs(dy - 0.8f) < 0.05f || std::abs(dy - 1.0f) < 0.05f) return h.get();
    }
    return nullptr;
  };
  // Slots 1 and 2 take the two points of route 1; slot 3 starts a fresh round of them.
  GameObject* a = point_of(units[0]);
  GameObject* b = point_of(units[1]);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_NE(point_of(units[2]), pts[4].get());
  EXPECT_EQ(point_of(units[3]), pts[4].get());
  for (Data_单位主属性* u : units) {
    GameObject* p = point_of(u);
    ASSERT_TRUE(p);
    EXPECT_EQ(u->判断_前进方向, p->local_scale().x);
  }
  EXPECT_EQ(w.s->数量1[0] + w.s->数量2[0] + w.s->数量3[0] + w.s->二路数量1[0], 0);
}

TEST(SpawnerWaves, VictoryOnceTheLastWaveIsBeaten) {
  SpawnerLawn w;
  GameObject* panel = w.engine.create_object("胜利面板");
  panel->set_active(false);
  w.s->UI_胜利面板 = panel->handle();
  w.table({0, 1}, {1});  // the last wave's one zombie is all there is
  w.s->时间 = 0.1f;
  auto& ads = static_cast<LocalAdBridge&>(w.engine.ads());
  const size_t ads_before = ads.requests().size();

  ASSERT_TRUE(w.run_until([&] { return w.s->波数 == 2 && !w.s->出兵状态; }, 10));
  w.frames(5);
  EXPECT_EQ(Mannger_游戏管理器::GetMannger->游戏属性_游戏速度, 1);  // zombies still stand
  w.clear_zombies();
  w.frames(2);
  EXPECT_EQ(Mannger_游戏管理器::GetMannger->游戏属性_游戏速度, 0);
  EXPECT_TRUE(w.ui->游戏结束);
  EXPECT_TRUE(panel->active_self());
  EXPECT_EQ(w.engine.settings().get_int("Level", 0), 1);
  EXPECT_EQ(ads.requests().size(), ads_before + 1);

  w.s->胜利();  // after the victory: nothing more is saved or asked
  w.frames(5);
  EXPECT_EQ(w.engine.settings().get_int("Level", 0), 1);
  EXPECT_EQ(ads.requests().size(), ads_before + 1);
}

TEST(SpawnerWaves, NoWavesNeverStartsAndNeverWins) {
  SpawnerLawn w;
  w.s->时间 = 0.5f;
  w.seconds(5);
  EXPECT_EQ(w.s->波数, 0);
  EXPECT_EQ(Mannger_游戏管理器::GetMannger->游戏属性_游戏速度, 1);
  EXPECT_FALSE(w.ui->游戏结束);
}

TEST(SpawnerWaves, EndlessStageIsWonWhereItsLastWaveWouldBegin) {
  SpawnerLawn w;
  GameObject* panel = w.engine.create_object("无尽胜利面板");
  panel->set_active(false);
  w.s->UI_胜利面板_无尽 = panel->handle();
  w.ui->无尽模式 = true;
  std::vector<int> counts(10, 0);
  counts[9] = 5;
  w.table(counts, std::vector<float>(9, 0.1f));
  w.s->时间 = 0.1f;
  ASSERT_TRUE(w.run_until([&] { return w.ui->游戏结束; }, 10));
  EXPECT_EQ(w.s->波数, 10);
  EXPECT_EQ(w.zombies(), 0);
  EXPECT_TRUE(panel->active_self());
  EXPECT_EQ(w.engine.settings().get_int("Level", 0), 0);  // the stage count is the endless save's
}

TEST(SpawnerWaves, BossComesAtOnceOnAClearedFieldAndMustFallToo) {
  SpawnerLawn w;
  GameObject* at = w.engine.create_object("Boss位置");
  at->set_position({7, w.row_y(1), 0});
  w.s->Boss关 = true;
  w.s->Boss = w.zombie_template();
  w.s->Boss位置 = at->handle();
  w.table({1});
  w.s->时间 = 0.1f;
  ASSERT_TRUE(w.run_until([&] { return w.s->波数 == 1 && !w.s->出兵状态; }, 5));
  w.clear_zombies();
  EXPECT_FALSE(w.s->Boss出现);  // the last zombie was on the field when its wave ended
  w.frames(2);
  EXPECT_TRUE(w.s->Boss出现);
  EXPECT_GT(w.s->Boss倒计时, 59);  // not after the countdown
  w.frames(2);
  ASSERT_EQ(w.zombies(), 1);
  EXPECT_FALSE(w.ui->游戏结束);
  for (auto& r : Mannger_游戏管理器::GetMannger->Obj总单位集)
    if (auto* u = r.get(); u && u->判断_阵营 == 2) {
      EXPECT_EQ(u->判断_前进方向, -1);
      EXPECT_NEAR(u->game_object().position().y, 1.2f, 1e-4);
    }
  w.clear_zombies();
  w.frames(2);
  EXPECT_TRUE(w.ui->游戏结束);
}

}  // namespace
}  // namespace hr::test

namespace hr::test {
namespace {

// A whole level from its stored name: the preparation copies "刷怪器_1-1" in, the waves come, and
// clearing each zombie as it walks in ends in the victory with the bar full.
TEST(SpawnerWaves, ShippedLevelPlaysThroughToVictory) {
  GameFixture f;
  f.engine.settings().set_string("关卡", "1-1");
  f.load("场景_关卡_前院白天");
  f.frames(1);
  auto* s = f.engine.find("刷怪器")->get_component<Data_刷怪器>();
  ASSERT_EQ(s->最大波数, 4);
  s->开启刷怪器();
  auto* ui = Mannger_UI管理器::GetMannger;
  int seen = 0;
  for (int i = 0; i < 200 * 50 && !ui->游戏结束; ++i) {
    f.frames(1);
    for (auto& r : Mannger_游戏管理器::GetMannger->Obj总单位集)
      if (auto* u = r.get(); u && u->判断_阵营 == 2 && u->game_object().position().x < 6 &&
                             !u->game_object().is_destroy_pending()) {
        ++seen;
        f.engine.destroy(&u->game_object());
      }
  }
  EXPECT_TRUE(ui->游戏结束);
  EXPECT_EQ(seen, 1 + 2 + 2 + 5);
  EXPECT_EQ(s->波数, 4);
  EXPECT_GT(s->进度条_进度.get()->fill_amount, 0.9f);
}

}  // namespace
}  // namespace hr::test
