// The game's command line: the windowed game and the headless runner (also the end-to-end
// test harness), sharing scene start-up, scripts and traces.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace hr {

class Engine;
class GameObject;

struct RunOptions {
  bool headless = false;
  std::string scene;
  std::string level;
  std::optional<uint64_t> seed;
  double dt = 0.02;
  double seconds = 10;         // headless: how long to run; windowed: only when seconds_given
  bool seconds_given = false;   // windowed runs last until the window is closed unless this is set
  std::string script;
  std::string trace;
  std::string screenshot;
  std::string data_dir;
  std::string asset_root;
  bool fullscreen = false;
};

// One timed action of a script file (JSON lines).
struct ScriptAction {
  enum class Kind { Click, Pointer, Tap, Key, Spawn };
  double t = 0;
  Kind kind = Kind::Click;
  std::string target;  // object name, key name or template name
  Vec2 at;
  std::optional<int> camp;    // spawn: absent keeps the template's own camp
  std::optional<int> facing;  // spawn: absent keeps the template's own facing
  int line = 0;
};

// Parses a script; throws std::runtime_error naming the file, the line and the fault.
std::vector<ScriptAction> parse_script(const std::string& file);

// What the game adds to the runner: trace contents and how scripted actions reach it.
struct RunnerHooks {
  std::function<void(Engine&, nlohmann::json& header)> describe_scene;
  std::function<void(Engine&, nlohmann::json& moment)> describe_moment;
  // Gives a spawned object the camp and facing the script names, before its creation step;
  // an absent one stays as the template has it.
  std::function<void(GameObject& spawned, std::optional<int> camp, std::optional<int> facing)> prepare_spawn;
  // Presses a button (by object name); false when there is none to press.
  std::function<bool(Engine&, const std::string& name)> click;
};
RunnerHooks& runner_hooks();
// Turns a world point into screen pixels for scripted pointers (set by the presentation layer).
std::function<Vec2(Engine&, Vec2)>& runner_hooks_world_to_screen();

// Parses the command line and runs; returns the process exit code (0 done, 2 bad input).
int run_main(int argc, char** argv);
int run(const RunOptions& options);

}  // namespace hr
