// A random level through the runner binary, as a player meets it: the battle starts by itself, a
// tap on the random card and one on the lawn put down a hidden unit, and the imitator lets it out
// about a second later (a hidden unit has not started: its state reads empty until then).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner_spawn.h"
#include "support/scripted_player.h"

namespace {

using hr::test::point;

TEST(RandomLevelEndToEnd, TheUnitPlacedStaysHiddenThenStepsOut) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("hedgerow-random-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The random card is the bar's first frame; the tap on the cell follows two frames later.
  std::ofstream(dir / "s.jsonl") << point("tap", 5.3, hr::test::bar_frame(0)) << '\n'
                                 << point("tap", 5.34, hr::test::cell(3, 6)) << '\n';
  const auto run = hr::test::run_headless("--scene 场景_关卡_前院白天随机1 --level 1-1 --seed 11 --dt 0.02 --seconds 8 "
                                          "--script " + (dir / "s.jsonl").string() + " --trace " +
                                          (dir / "t.jsonl").string());
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("随机模式"), std::string::npos) << "the battle started by itself";
  const auto trace = hr::test::read_trace(dir / "t.jsonl");
  fs::remove_all(dir);

  // Before the first wave (at 20 s) the placed unit is the only one that is not a mower.
  const auto placed = [](const nlohmann::json& moment) {
    nlohmann::json found;
    for (const auto& u : moment.value("units", nlohmann::json::array()))
      if (u["标签"] != "割草机") found = u;
    return found;
  };
  nlohmann::json hidden, out;
  for (const auto& m : trace) {
    if (m.value("event", "") != "tick") continue;
    const double t = m["t"].get<double>();
    if (t == 6.0) hidden = placed(m);
    if (t == 7.0) out = placed(m);
  }
  ASSERT_FALSE(hidden.is_null()) << "the unit is there at once";
  EXPECT_EQ(hidden["状态机_状态"], "") << "but still behind the imitator";
  ASSERT_FALSE(out.is_null());
  EXPECT_NE(out["状态机_状态"], "") << "out a second later, it has started";
}

}  // namespace
