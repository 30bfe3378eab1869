// Every front-yard level, by day and by night, and the challenges through the runner binary: lost when nobody plays, won by a plain scripted
// player that taps cards and cells and sweeps the pointer over the sky sun. One table of levels;
// later areas add rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/scripted_player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hr::test::Planting;
using hr::test::Script;
using hr::test::plain_player;

struct LevelCase {
  const char* level;
  const char* scene;
  std::vector<const char*> cards;  // in bar order
  std::vector<Planting> plan;
  double seconds;  // the whole level fits, with room to spare
  const char* id = nullptr;  // the test's name where the level's is not plain ASCII
  bool night = false;        // no sky sun: the pointer collects the producers' sun instead
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.level; }

// By night no sun falls: sun mushrooms at the back of each row and a pea shooter before them,
// sunflowers once those stand; a free small spray mushroom every 8 s, rows in turn, keeps two front
// columns filled, and from 110 s a pea shooter every 11 s refills the lines.
std::vector<Planting> night_player(double seconds) {
  const int rows[] = {3, 2, 4, 5, 1};
  std::vector<Planting> plan;
  for (int i = 0; i < 5; ++i) {
    plan.push_back({4.0 + 8 * i, "阳光菇", rows[i], 1});
    plan.push_back({6.0 + 8 * i, "豌豆射手", rows[i], 3});
    plan.push_back({46.0 + 12 * i, "向日葵", rows[i], 2});
  }
  int i = 0;
  for (double t = 3; t < seconds - 10; t += 8, ++i) plan.push_back({t, "小喷菇", rows[i % 5], (i / 5) % 2 == 0 ? 5 : 4});
  i = 0;
  for (double t = 110; t < seconds - 10; t += 11, ++i)
    plan.push_back({t, "豌豆射手", rows[i % 5], (i / 5) % 2 == 0 ? 3 : 6});
  return plan;
}

const std::vector<LevelCase>& levels() {
  static const std::vector<const char*> four = {"向日葵", "豌豆射手", "燃爆向日葵", "宅宅萝卜"};
  static const std::vector<const char*> five = {"向日葵", "豌豆射手", "燃爆向日葵", "宅宅萝卜", "双子向日葵"};
  static const std::vector<const char*> six = {"向日葵", "豌豆射手", "燃爆向日葵", "宅宅萝卜", "双子向日葵", "阳光菇"};
  static const std::vector<const char*> night = {"向日葵", "豌豆射手", "小喷菇", "阳光菇", "胆小菇", "复仇菇"};
  static const std::vector<LevelCase> table = {
      {"1-1", "场景_关卡_前院白天1", four, plain_player(0), 170},
      {"1-2", "场景_关卡_前院白天3", five, plain_player(1), 200},
      {"1-3", "场景_关卡_前院白天", six, plain_player(2), 230},
      {"1-4", "场景_关卡_前院白天", six, plain_player(2), 250},
      {"1-5", "场景_关卡_前院白天", six, plain_player(3), 300},
      {"2-1", "场景_关卡_前院黑夜", night, night_player(240), 240, nullptr, true},
      {"2-2", "场景_关卡_前院黑夜", night, night_player(250), 250, nullptr, true},
      {"2-3", "场景_关卡_前院黑夜", night, night_player(260), 260, nullptr, true},
      {"黄金时间", "场景_挑战_黄金时间", six, plain_player(2), 260, "GoldenTime"},
      {"病毒性扩散", "场景_挑战_病毒性扩散", six, plain_player(2), 320, "ViralSpread"},
      {"蘑菇派对", "场景_挑战_蘑菇派对", night, night_player(250), 250, "MushroomParty", true},
  };
  return table;
}

struct Outcome {
  hr::test::BinaryResult run;
  nlohmann::json end;
  std::multiset<std::string> plants;  // camp-1 units standing at the end
};

Outcome play(const LevelCase& c, const Script& s, const std::string& tag) {
  const fs::path dir = fs::temp_directory_path() / ("hedgerow-yard-" + std::to_string(::getpid()) + "-" + tag);
  fs::create_directories(dir);
  Script copy = s;
  copy.write(dir / "script.jsonl");
  Outcome o;
  o.run = hr::test::run_headless(std::string("--scene ") + c.scene + " --level " + c.level +
                                 " --seed 11 --dt 0.02 --seconds " + std::to_string(c.seconds) + " --script " +
                                 (dir / "script.jsonl").string() + " --trace " + (dir / "trace.jsonl").string());
  // The first moment the game is over: later taps may lead off to another scene.
  std::ifstream in(dir / "trace.jsonl");
  std::string line;
  o.end = nlohmann::json::object();
  while (std::getline(in, line) && !o.end.value("游戏结束", false))
    if (!line.empty()) o.end = nlohmann::json::parse(line);
  if (o.end.contains("units"))
    for (const auto& u : o.end["units"])
      if (u["判断_阵营"] == 1 && u["标签"] != "割草机") o.plants.insert(u["标签"].get<std::string>());
  fs::remove_all(dir);
  return o;
}

class FrontYard : public ::testing::TestWithParam<LevelCase> {};

TEST_P(FrontYard, LostWithNobodyPlaying) {
  const LevelCase& c = GetParam();
  Script s;
  s.choose(c.cards);
  const Outcome o = play(c, s, std::string(c.level) + "-idle");
  ASSERT_EQ(o.run.code, 0) << o.run.output;
  EXPECT_THAT(o.run.output, ::testing::HasSubstr("advert request native:游戏失败"));
  EXPECT_THAT(o.run.output, ::testing::Not(::testing::HasSubstr("advert request victory")));
  EXPECT_EQ(o.end.value("游戏结束", false), true);
}

TEST_P(FrontYard, WonByAPlainPlayer) {
  const LevelCase& c = GetParam();
  Script s;
  s.choose(c.cards);
  for (const Planting& p : c.plan) s.plant(c.cards, p);
  s.sweep(c.seconds, c.night);
  const Outcome o = play(c, s, std::string(c.level) + "-play");
  ASSERT_EQ(o.run.code, 0) << o.run.output;
  EXPECT_THAT(o.run.output, ::testing::HasSubstr("advert request victory"));
  EXPECT_THAT(o.run.output, ::testing::Not(::testing::HasSubstr("advert request native:游戏失败")));
  EXPECT_EQ(o.end.value("游戏结束", false), true);
  // Won by the plants the script put down, not by the mowers alone.
  EXPECT_GE(o.plants.count("豌豆射手"), 3u) << o.end.dump();
}

std::string level_name(const ::testing::TestParamInfo<LevelCase>& p) {
  if (p.param.id) return p.param.id;
  std::string n = p.param.level;
  for (char& ch : n)
    if (ch == '-') ch = '_';
  return "L" + n;
}

INSTANTIATE_TEST_SUITE_P(Levels, FrontYard, ::testing::ValuesIn(levels()), level_name);

}  // namespace
