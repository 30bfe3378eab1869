// Units put on the test lawn through the runner binary by a script, and the trace read back: how the
// tests show that every kind spawns cleanly and shows its state.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/lawn.h"
#include "support/run_binary.h"

namespace hr::test {

// A trace file, one JSON value a line.
inline std::vector<nlohmann::json> read_trace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

struct Spawned {
  std::string kind;  // the template without "Obj_"
  float x, y;
  int camp;
  int facing;  // 1 or -1
};

struct SpawnRun {
  BinaryResult run;
  std::vector<nlohmann::json> trace;  // header first, then the moments
  // Whether a unit of `kind` showed a state that starts with `state` at some moment ("" for any).
  bool ever(const std::string& kind, const std::string& state = "") const {
    for (const auto& moment : trace)
      for (const auto& u : moment.value("units", nlohmann::json::array()))
        if (u["标签"] == kind && u["状态机_状态"].get<std::string>().rfind(state, 0) == 0) return true;
    return false;
  }
  // The units of the last moment whose 标签 is `kind`.
  std::vector<nlohmann::json> last(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    if (trace.empty()) return out;
    for (const auto& u : trace.back().value("units", nlohmann::json::array()))
      if (u["标签"] == kind) out.push_back(u);
    return out;
  }
};

// Spawns the units at 0.1 s on 场景_测试_草坪 and runs `seconds` of game time.
inline SpawnRun spawn_on_lawn(const std::vector<Spawned>& units, double seconds, const std::string& tag) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("hedgerow-" + tag + "-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream script(dir / "spawn.jsonl");
    for (const Spawned& u : units)
      script << nlohmann::json{{"t", 0.1}, {"spawn", "Obj_" + u.kind}, {"at", {u.x, u.y}}, {"camp", u.camp},
                               {"facing", u.facing}}
                    .dump()
             << '\n';
  }
  SpawnRun r;
  r.run = run_headless("--scene 场景_测试_草坪 --seconds " + std::to_string(seconds) + " --data-dir " +
                       (dir / "data").string() + " --script " + (dir / "spawn.jsonl").string() + " --trace " +
                       (dir / "t.jsonl").string());
  r.trace = read_trace(dir / "t.jsonl");
  fs::remove_all(dir);
  return r;
}

// A kind and the state it shows at the end of a spawn run.
struct KindState {
  const char* kind;
  const char* state;
};

// Zombies of each kind, one a row from row 1 down and a column of five rows at a time from x
// towards the left edge, facing the plants; the run is checked to end cleanly with no error logged.
inline SpawnRun spawn_zombies(const std::vector<KindState>& kinds, double seconds, const std::string& tag,
                              float x, float column_step = 0) {
  std::vector<Spawned> units;
  for (const KindState& k : kinds) {
    const int n = static_cast<int>(units.size());
    units.push_back({k.kind, x + column_step * static_cast<float>(n / 5), row_y(1 + n % 5), 2, -1});
  }
  SpawnRun r = spawn_on_lawn(units, seconds, tag);
  EXPECT_EQ(r.run.code, 0) << r.run.output;
  EXPECT_EQ(r.run.output.find("[error]"), std::string::npos) << r.run.output;
  return r;
}

// Each kind stands once on the lawn at the end, in its state; `more` checks it further.
template <class F>
void expect_last_states(const SpawnRun& r, const std::vector<KindState>& kinds, F&& more) {
  for (const KindState& k : kinds) {
    SCOPED_TRACE(k.kind);
    const auto seen = r.last(k.kind);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["状态机_状态"], k.state);
    more(seen[0]);
  }
}
inline void expect_last_states(const SpawnRun& r, const std::vector<KindState>& kinds) {
  expect_last_states(r, kinds, [](const nlohmann::json&) {});
}

}  // namespace hr::test
