// Every front-yard level, by day and by night, and the challenges through the runner binary: lost when nobody plays, won by a plain scripted
// player that taps cards and cells and sweeps the pointer over the sky sun. One table of levels;
// later areas add rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_binary.h"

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

// World units per design pixel: the level camera shows 10 units over 720 pixels.
constexpr double kUnitsPerPixel = 10.0 / 720.0;
constexpr double kFrame = 0.02;

struct Planting {
  double t;
  const char* kind;  // a card chosen for the bar
  int row, col;
};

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

// A plain player: a sunflower in the back column of a row, then a pea shooter in front of it, row
// by row from the middle out; then one more line of pea shooters at a time, a row every 12 s, as
// the level lasts. Every planting is affordable when it comes.
std::vector<Planting> plain_player(int lines) {
  std::vector<Planting> plan = {{4.5, "向日葵", 3, 1}, {8, "豌豆射手", 3, 2},  {13, "向日葵", 2, 1},
                                {26, "豌豆射手", 2, 2}, {38, "向日葵", 4, 1}, {48, "豌豆射手", 4, 2},
                                {52, "向日葵", 5, 1},  {66, "豌豆射手", 5, 2}, {70, "向日葵", 1, 1},
                                {80, "豌豆射手", 1, 2}};
  const int rows[] = {3, 2, 4, 5, 1};
  for (int line = 0; line < lines; ++line)
    for (int i = 0; i < 5; ++i) plan.push_back({92 + 60.0 * line + 12.0 * i, "豌豆射手", rows[i], 3 + line});
  return plan;
}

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

struct Cell {
  double x, y;
};
Cell cell(int row, int col) { return {-5.5 + 1.6 * (col - 1), 2.4 - 1.6 * (row - 1)}; }
// The n-th frame of the card bar (from 0), in world units.
Cell bar_frame(int n) { return {(-440.0 + 74.0 * n) * kUnitsPerPixel, 310.0 * kUnitsPerPixel}; }

std::string point(const char* key, double t, Cell at) {
  std::ostringstream s;
  s << R"({"t":)" << t << R"(,")" << key << R"(":[)" << at.x << ',' << at.y << "]}";
  return s.str();
}

// Cards chosen, the battle started at 1 s; every time from then on is battle time.
struct Script {
  std::vector<std::pair<double, std::string>> lines;
  void choose(const LevelCase& c) {
    double t = 0.2;
    for (const char* kind : c.cards) {
      lines.push_back({t, std::string(R"({"t":)") + std::to_string(t) + R"(,"click":"卡槽_)" + kind + R"("})"});
      t += 0.1;
    }
    lines.push_back({0.9, R"({"t":0.9,"click":"开始战斗"})"});
  }
  void plant(const LevelCase& c, const Planting& p) {
    int n = 0;
    while (std::string(c.cards[n]) != p.kind) ++n;
    const double t = 1 + p.t;
    lines.push_back({t, point("tap", t, bar_frame(n))});
    lines.push_back({t + 2 * kFrame, point("tap", t + 2 * kFrame, cell(p.row, p.col))});
  }
  // Sky sun drifts down through the top of the lawn: a pointer running along that line, one
  // point a frame, passes over every piece before it lands. Frames with a tap are left alone.
  // By night it runs over the back two columns instead, where the producers' sun lands.
  void sweep(double until, bool night = false) {
    std::set<long> taps;
    for (const auto& l : lines) taps.insert(std::lround(l.first / kFrame));
    std::vector<Cell> producers;
    for (int row = 1; row <= 5; ++row)
      for (double x : {-6.1, -5.5, -4.9, -4.3, -3.7})
        for (double dy : {-0.9, -0.3}) producers.push_back({x, cell(row, 1).y + dy});
    int k = 0;
    for (long f = std::lround(1.1 / kFrame); f * kFrame < until; ++f) {
      if (taps.count(f) || taps.count(f - 1)) continue;
      const Cell at = night ? producers[k % producers.size()] : Cell{-9.5 + 0.85 * (k % 22), 4.1};
      ++k;
      lines.push_back({f * kFrame, point("pointer", f * kFrame, at)});
    }
  }
  void write(const fs::path& to) {
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ofstream out(to);
    for (const auto& l : lines) out << l.second << '\n';
  }
};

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
  s.choose(c);
  const Outcome o = play(c, s, std::string(c.level) + "-idle");
  ASSERT_EQ(o.run.code, 0) << o.run.output;
  EXPECT_THAT(o.run.output, ::testing::HasSubstr("advert request native:游戏失败"));
  EXPECT_THAT(o.run.output, ::testing::Not(::testing::HasSubstr("advert request victory")));
  EXPECT_EQ(o.end.value("游戏结束", false), true);
}

TEST_P(FrontYard, WonByAPlainPlayer) {
  const LevelCase& c = GetParam();
  Script s;
  s.choose(c);
  for (const Planting& p : c.plan) s.plant(c, p);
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
