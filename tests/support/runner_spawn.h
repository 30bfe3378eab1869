// Units put on the test lawn through the runner binary by a script, and the trace read back: how the
// tests show that every kind spawns cleanly and shows its state.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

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

}  // namespace hr::test
