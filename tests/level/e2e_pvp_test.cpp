// The two-player mode through the runner binary, driven only by clicks and keys as two players at
// one keyboard would: loadouts, both ready, camp 2 plants zombies with its cursor keys, camp 1
// plants nothing, and a zombie through the house's line ends the match for the zombie side.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/run_binary.h"

namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> read_trace(const fs::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

struct Dir {
  Dir(const char* what) : path(fs::temp_directory_path() / (std::string(what) + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Dir() { fs::remove_all(path); }
  fs::path write(const char* name, const std::string& text) {
    std::ofstream(path / name) << text;
    return path / name;
  }
  fs::path path;
};

TEST(PvpEndToEnd, ZombiesPlantedByKeysWalkThroughAnEmptyLawnAndWinTheMatch) {
  Dir dir("hedgerow-pvp-");
  std::string script;
  for (const char* k : {"豌豆射手", "向日葵", "阳光菇", "宅宅萝卜"})
    script += std::string("{\"t\":0.1,\"click\":\"卡槽_") + k + "\"}\n";
  // The zombies' pool turns in pages: the cone and the bucket stand on the second.
  for (const char* k : {"卡槽_普通僵尸", "下一页", "卡槽_路障僵尸", "卡槽_铁桶僵尸", "上一页", "卡槽_橄榄球僵尸"})
    script += std::string("{\"t\":0.2,\"click\":\"") + k + "\"}\n";
  script +=
      "{\"t\":0.3,\"click\":\"阵营1准备\"}\n"
      "{\"t\":0.4,\"click\":\"阵营2准备\"}\n"
      // Camp 2: a plain zombie up into row 2, which has no flag, once its card has cooled down...
      "{\"t\":0.6,\"key\":\"Up\"}\n"
      "{\"t\":4.0,\"key\":\"Return\"}\n"
      // ...then the cone zombie two rows down.
      "{\"t\":4.2,\"key\":\"]\"}\n"
      "{\"t\":6.0,\"key\":\"Down\"}\n"
      "{\"t\":6.2,\"key\":\"Down\"}\n"
      "{\"t\":6.4,\"key\":\"Return\"}\n";
  const fs::path trace = dir.path / "trace.jsonl";
  const auto r = hr::test::run_headless("--scene 场景_双人对战 --seed 11 --dt 0.02 --seconds 75 --script " +
                                        dir.write("match.jsonl", script).string() + " --trace " + trace.string());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_THAT(r.output, ::testing::Not(::testing::HasSubstr("[error]")));

  const auto moments = read_trace(trace);
  ASSERT_GT(moments.size(), 2u);
  const nlohmann::json* over = nullptr;
  for (const auto& m : moments)
    if (m.value("event", "") == "tick" && m["游戏结束"].get<bool>()) {
      over = &m;
      break;
    }
  ASSERT_NE(over, nullptr) << "the match ends";
  EXPECT_EQ((*over)["游戏属性_游戏速度"], 0.0);
  int plants = 0, flags1 = 0, zombies = 0;
  double leftmost = 1e9;
  for (const auto& u : (*over)["units"]) {
    const std::string tag = u["标签"];
    const int camp = u["判断_阵营"];
    if (tag == "Z科技旗帜") {
      flags1 += camp == 1;
    } else if (camp == 1) {
      ++plants;
    } else {
      ++zombies;
      EXPECT_TRUE(u["判断_行"] == 2 || u["判断_行"] == 4) << tag;
      leftmost = std::min(leftmost, u["x"].get<double>());
    }
  }
  EXPECT_EQ(plants, 0);
  EXPECT_EQ(zombies, 2) << "the two the keys planted";
  EXPECT_EQ(flags1, 3) << "no flag fell: the house's line decided it";
  EXPECT_LT(leftmost, -6.3) << "past the plants' base line";
}

TEST(PvpEndToEnd, TheFlagSpawnsCleanlyAndStands) {
  Dir dir("hedgerow-flag-");
  const fs::path trace = dir.path / "trace.jsonl";
  const auto r = hr::test::run_headless(
      "--scene 场景_测试_草坪 --seconds 1 --script " +
      dir.write("s.jsonl", "{\"t\":0.1,\"spawn\":\"Obj_Z科技旗帜\",\"at\":[6,0.4],\"camp\":2,\"facing\":-1}\n").string() +
      " --trace " + trace.string());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_THAT(r.output, ::testing::Not(::testing::HasSubstr("[error]")));
  const auto last = read_trace(trace).back();
  ASSERT_EQ(last["units"].size(), 1u) << last.dump();
  EXPECT_EQ(last["units"][0]["标签"], "Z科技旗帜");
  EXPECT_EQ(last["units"][0]["状态机_状态"], "stand");
  EXPECT_EQ(last["units"][0]["判断_行"], 2);
}

}  // namespace
