// The endless mode through the runner binary, as a player meets it: a first stage won by a plain
// player, the game closed, started again on the same data folder, the saved stage continued from
// the main menu, and the lawn back unit for unit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "platform/settings_store.h"
#include "support/run_binary.h"
#include "support/runner_spawn.h"
#include "support/scripted_player.h"

namespace {

namespace fs = std::filesystem;

// What a unit of the trace must keep across the save: kind, camp, place and health.
using Standing = std::tuple<std::string, int, long, long, long>;

std::multiset<Standing> standing(const nlohmann::json& moment) {
  std::multiset<Standing> out;
  for (const auto& u : moment["units"]) {
    if (u["标签"] == "割草机") continue;  // the scene's own mowers, not part of the save
    const auto milli = [](double v) { return std::lround(v * 1000); };
    out.insert({u["标签"].get<std::string>(), u["判断_阵营"].get<int>(), milli(u["x"].get<double>()),
                milli(u["y"].get<double>()), milli(u["生命值_当前值"].get<double>())});
  }
  return out;
}

using hr::test::read_trace;

TEST(EndlessEndToEnd, AStageWonIsSavedAndContinuedAfterARestartUnitForUnit) {
  const fs::path dir = fs::temp_directory_path() / ("hedgerow-endless-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const std::string data = " --data-dir " + (dir / "data").string();

  // Stage 1: seven cards, the plain player's lawn, sky sun swept up.
  const std::vector<const char*> cards = {"向日葵", "豌豆射手", "燃爆向日葵", "宅宅萝卜", "双子向日葵", "阳光菇", "裂荚豌豆"};
  hr::test::Script first;
  first.choose(cards);
  for (const auto& p : hr::test::plain_player(3)) first.plant(cards, p);
  first.sweep(320);
  first.write(dir / "first.jsonl");
  const auto won = hr::test::run_headless("--scene 场景_无尽_前院白天 --level 无尽_一阶段1 --seed 11 --dt 0.02 --seconds 320" +
                                          data + " --script " + (dir / "first.jsonl").string() + " --trace " +
                                          (dir / "first_trace.jsonl").string());
  ASSERT_EQ(won.code, 0) << won.output;
  ASSERT_THAT(won.output, ::testing::HasSubstr("advert request victory"));
  EXPECT_THAT(won.output, ::testing::Not(::testing::HasSubstr("游戏失败")));
  nlohmann::json at_victory;
  for (const auto& m : read_trace(dir / "first_trace.jsonl"))
    if (m.value("游戏结束", false)) {
      at_victory = m;
      break;
    }
  ASSERT_FALSE(at_victory.is_null());
  const auto saved = standing(at_victory);
  EXPECT_GE(saved.size(), 8u) << at_victory.dump();
  {
    auto store = hr::SettingsStore::open(dir / "data" / "settings.db");
    EXPECT_EQ(store->get_int("无尽_当前波数", 0), 2);
    EXPECT_EQ(store->get_int("无尽_存档波数", 0), 2);
    EXPECT_EQ(store->get_int("无尽_最大波数", 0), 2);
    EXPECT_EQ(store->get_int("无尽存档", 0), 1);
    EXPECT_EQ(store->get_int("无尽存档_阳光", -1), at_victory["资源_阳光"].get<int>());
  }

  // A new start of the game: the main menu, its endless panel, continue.
  {
    std::ofstream(dir / "second.jsonl") << R"({"t":2.3,"click":"无尽模式"})" << '\n'
                                        << R"({"t":2.5,"click":"继续游戏"})" << '\n';
  }
  const auto resumed = hr::test::run_headless("--seed 11 --dt 0.02 --seconds 3.5" + data + " --script " +
                                              (dir / "second.jsonl").string() + " --trace " +
                                              (dir / "second_trace.jsonl").string());
  ASSERT_EQ(resumed.code, 0) << resumed.output;
  EXPECT_THAT(resumed.output, ::testing::HasSubstr("当前场景名称：场景_无尽_前院白天"));
  EXPECT_THAT(resumed.output, ::testing::Not(::testing::HasSubstr("endless restore: entry")));
  const auto trace = read_trace(dir / "second_trace.jsonl");
  ASSERT_FALSE(trace.empty());
  const nlohmann::json& last = trace.back();
  EXPECT_EQ(last["资源_阳光"], at_victory["资源_阳光"]);
  EXPECT_EQ(standing(last), saved);
  {
    auto store = hr::SettingsStore::open(dir / "data" / "settings.db");
    EXPECT_EQ(store->get_string("关卡"), "无尽_二阶段1");
  }
  fs::remove_all(dir);
}

}  // namespace
