// Command line, scripts and traces.
#include "app/runner.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/registry.h"
#include "platform/asset_error.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/input_sdl.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "platform/render_backend.h"
#include "platform/settings_store.h"
#include "platform/ui.h"

namespace hr {

namespace fs = std::filesystem;
using nlohmann::json;

RunnerHooks& runner_hooks() {
  static RunnerHooks hooks;
  return hooks;
}

namespace {

[[noreturn]] void script_fault(const std::string& file, int line, const std::string& fault) {
  throw std::runtime_error(file + ":" + std::to_string(line) + ": " + fault);
}

Vec2 read_point(const json& j, const std::string& file, int line, const char* key) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    script_fault(file, line, std::string("\"") + key + "\" must be [x, y]");
  return {j[0].get<float>(), j[1].get<float>()};
}

constexpr const char* kMainMenuScene = "场景_主菜单";

fs::path default_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "hedgerow";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/hedgerow";
  return fs::current_path() / "hedgerow-data";
}

}  // namespace

std::vector<ScriptAction> parse_script(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file + ": cannot read the script");
  std::vector<ScriptAction> out;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    json j;
    try {
      j = json::parse(text);
    } catch (const json::parse_error& e) {
      script_fault(file, line, std::string("malformed JSON: ") + e.what());
    }
    if (!j.is_object()) script_fault(file, line, "each line must be a JSON object");
    if (!j.contains("t") || !j["t"].is_number() || j["t"].get<double>() < 0)
      script_fault(file, line, "\"t\" must be a number of seconds, 0 or more");
    ScriptAction a;
    a.t = j["t"].get<double>();
    a.line = line;
    a.source = j.dump();
    int kinds = 0;
    if (j.contains("click")) {
      ++kinds;
      if (!j["click"].is_string()) script_fault(file, line, "\"click\" must be an object name");
      a.kind = ScriptAction::Kind::Click;
      a.target = j["click"].get<std::string>();
    }
    if (j.contains("pointer")) {
      ++kinds;
      a.kind = ScriptAction::Kind::Pointer;
      a.at = read_point(j["pointer"], file, line, "pointer");
    }
    if (j.contains("tap")) {
      ++kinds;
      a.kind = ScriptAction::Kind::Tap;
      a.at = read_point(j["tap"], file, line, "tap");
    }
    if (j.contains("key")) {
      ++kinds;
      if (!j["key"].is_string() || key_from_name(j["key"].get<std::string>()) == Key::Count)
        script_fault(file, line, "\"key\" must name a key (Escape, Space, Return, Q, E, W, A, S, D, [, ], Up, Down, Left, Right)");
      a.kind = ScriptAction::Kind::Key;
      a.target = j["key"].get<std::string>();
    }
    if (j.contains("spawn")) {
      ++kinds;
      if (!j["spawn"].is_string()) script_fault(file, line, "\"spawn\" must be a template name");
      a.kind = ScriptAction::Kind::Spawn;
      a.target = j["spawn"].get<std::string>();
      if (!j.contains("at")) script_fault(file, line, "\"spawn\" needs \"at\": [x, y]");
      a.at = read_point(j["at"], file, line, "at");
      if (j.contains("camp")) {
        if (!j["camp"].is_number_integer() || (j["camp"] != 1 && j["camp"] != 2))
          script_fault(file, line, "\"camp\" must be 1 or 2");
        a.camp = j["camp"].get<int>();
      }
      if (j.contains("facing")) {
        if (!j["facing"].is_number_integer() || (j["facing"] != 1 && j["facing"] != -1))
          script_fault(file, line, "\"facing\" must be 1 or -1");
        a.facing = j["facing"].get<int>();
      }
    }
    if (kinds != 1) script_fault(file, line, "each line needs exactly one of click, pointer, tap, key, spawn");
    out.push_back(std::move(a));
  }
  std::stable_sort(out.begin(), out.end(), [](const ScriptAction& x, const ScriptAction& y) { return x.t < y.t; });
  return out;
}

namespace {

class Tracer {
 public:
  explicit Tracer(const std::string& file) {
    if (file.empty()) return;
    m_out.open(file, std::ios::binary | std::ios::trunc);
    if (!m_out) throw std::runtime_error(file + ": cannot write the trace");
    m_on = true;
  }
  bool on() const { return m_on; }
  void header(Engine& e) {
    if (!m_on) return;
    json h = {{"scene", e.scene_name()}};
    if (auto& f = runner_hooks().describe_scene) f(e, h);
    m_out << h.dump() << '\n';
  }
  void moment(Engine& e, double t, const char* event, const std::string& action = {}) {
    if (!m_on) return;
    json m = {{"t", std::round(t * 1000) / 1000}, {"event", event}};
    if (!action.empty()) m["action"] = json::parse(action);
    if (auto& f = runner_hooks().describe_moment) f(e, m);
    m_out << m.dump() << '\n';
  }

 private:
  std::ofstream m_out;
  bool m_on = false;
};

bool perform(Engine& e, const ScriptAction& a) {
  Input& in = e.input();
  switch (a.kind) {
    case ScriptAction::Kind::Click: {
      auto& click = runner_hooks().click;
      if (!click || !click(e, a.target)) {
        log_warning("script line " + std::to_string(a.line) + ": no button named " + a.target + " to click");
        return false;
      }
      return true;
    }
    case ScriptAction::Kind::Pointer:
    case ScriptAction::Kind::Tap: {
      auto& to_screen = runner_hooks_world_to_screen();
      in.feed_pointer(to_screen ? to_screen(e, a.at) : a.at);
      if (a.kind == ScriptAction::Kind::Tap) {
        in.feed_button(true);
        in.feed_button(false);
      }
      return true;
    }
    case ScriptAction::Kind::Key: {
      const Key k = key_from_name(a.target);
      in.feed_key(k, true);
      in.feed_key(k, false);
      return true;
    }
    case ScriptAction::Kind::Spawn: {
      GameObject* o = e.instantiate(a.target);
      if (!o) return false;
      o->set_position({a.at.x, a.at.y, 0});
      if (auto& prep = runner_hooks().prepare_spawn) prep(*o, a.camp, a.facing);
      return true;
    }
  }
  return false;
}

}  // namespace

std::function<Vec2(Engine&, Vec2)>& runner_hooks_world_to_screen() {
  static std::function<Vec2(Engine&, Vec2)> f;
  return f;
}

int run(const RunOptions& opt) {
  register_all_components();
  // Without --scene the game opens on its main menu.
  const bool default_scene = opt.scene.empty();
  const std::string scene = default_scene ? std::string(kMainMenuScene) : opt.scene;
  if (!(opt.dt > 0) || opt.dt > 1) {
    std::cerr << "hedgerow: --dt must be above 0 and at most 1 second\n";
    return 2;
  }
  if (!(opt.seconds >= 0)) {
    std::cerr << "hedgerow: --seconds must be 0 or more\n";
    return 2;
  }

  EngineDef def;
  def.asset_root = opt.asset_root;
  def.seed = opt.seed.value_or(1);
  Engine engine(def);
  if (!fs::is_directory(engine.assets().root())) {
    std::cerr << "hedgerow: asset folder " << engine.assets().root() << " does not exist\n";
    return 2;
  }

  // A headless run touches no saved game unless told where: it starts from an empty store.
  if (!opt.data_dir.empty() || !opt.headless) {
    const fs::path dir = opt.data_dir.empty() ? default_data_dir() : fs::path(opt.data_dir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    log_open_file(dir / "hedgerow.log");
    auto store = SettingsStore::open(dir / "settings.db");
    if (!store->recovery_message().empty()) std::cerr << "hedgerow: " << store->recovery_message() << '\n';
    engine.set_settings(std::move(store));
  }
  if (!opt.level.empty()) engine.settings().set_string("关卡", opt.level);

  std::vector<ScriptAction> script;
  try {
    if (!opt.script.empty()) script = parse_script(opt.script);
  } catch (const std::exception& e) {
    std::cerr << "hedgerow: " << e.what() << '\n';
    return 2;
  }
  std::unique_ptr<Tracer> tracer;
  try {
    tracer = std::make_unique<Tracer>(opt.trace);
  } catch (const std::exception& e) {
    std::cerr << "hedgerow: " << e.what() << '\n';
    return 2;
  }

  if (!opt.screenshot.empty()) {
    const fs::path dir = fs::path(opt.screenshot).parent_path();
    if (!dir.empty() && !fs::is_directory(dir)) {
      std::cerr << "hedgerow: cannot write the screenshot " << opt.screenshot << ": no folder " << dir << '\n';
      return 2;
    }
  }

  // The window draws every frame. A headless run draws only the picture it is asked for, its last
  // frame; it still needs the interface's event system when a script taps or clicks widgets.
  std::unique_ptr<Presentation> view;  // declared after the engine: it unhooks itself first
  try {
    if (!opt.headless) {
      WindowDef window;
      window.fullscreen = opt.fullscreen;
      view = std::make_unique<Presentation>(create_window_backend(window), engine.assets().root());
    } else if (!opt.screenshot.empty() || !script.empty()) {
      view = std::make_unique<Presentation>(create_headless_backend(1280, 720), engine.assets().root());
    }
  } catch (const std::exception& e) {
    std::cerr << "hedgerow: cannot open the " << (opt.headless ? "frame" : "window") << ": " << e.what() << '\n';
    return 1;
  }
  if (view) {
    view->install(engine);
    if (opt.headless) engine.on_render = nullptr;
  }
  if (!opt.headless) engine.set_audio(create_sdl_audio(engine.assets().root()));
  runner_hooks_world_to_screen() = [](Engine& e, Vec2 world) { return world_to_screen(e, world); };
  runner_hooks().click = [](Engine& e, const std::string& name) {
    Presentation* p = e.presentation();
    return p && p->ui().click(e, name);
  };

  try {
    engine.load_scene_now(scene);
  } catch (const AssetError& e) {
    std::cerr << "hedgerow: cannot load scene " << scene << (default_scene ? " (the main menu, opened without --scene)" : "")
              << ": " << e.what() << '\n';
    return 2;
  }
  tracer->header(engine);

  const double start = engine.time();
  size_t next = 0;
  double next_tick = 1;
  // One frame of the run: the script actions now due, the frame, the trace's once-a-second line.
  // Returns the exit code once the run must stop.
  const auto run_frame = [&](float dt) -> std::optional<int> {
    const double now = engine.time() - start;
    while (next < script.size() && script[next].t <= now + 1e-9) {
      perform(engine, script[next]);
      tracer->moment(engine, now, "action", script[next].source);
      ++next;
    }
    if (!engine.frame(dt)) return 0;
    if (!engine.scene_error().empty()) {
      std::cerr << "hedgerow: " << engine.scene_error() << '\n';
      return 2;
    }
    const double after = engine.time() - start;
    if (after + 1e-9 >= next_tick) {
      tracer->moment(engine, after, "tick");
      next_tick += 1;
    }
    return std::nullopt;
  };

  if (opt.headless) {
    const uint64_t frames = static_cast<uint64_t>(std::llround(opt.seconds / opt.dt));
    for (uint64_t f = 0; f < frames; ++f)
      if (auto code = run_frame(opt.dt)) {
        if (*code != 0) return *code;
        break;
      }
  } else {
    // Real time: each frame lasts as long as the last one took (the engine cuts stalls short).
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (pump_sdl_events(engine.input(), view->backend())) {
      const auto now = Clock::now();
      const float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (auto code = run_frame(dt)) {
        if (*code != 0) return *code;
        break;
      }
      if (opt.seconds_given && engine.time() - start + 1e-9 >= opt.seconds) break;
      // Vsync paces the loop; without it, do not spin faster than about 250 frames a second.
      const auto spent = Clock::now() - now;
      if (spent < std::chrono::milliseconds(4)) std::this_thread::sleep_for(std::chrono::milliseconds(4) - spent);
    }
  }
  tracer->moment(engine, engine.time() - start, "end");

  if (!opt.screenshot.empty()) {
    view->draw(engine);
    const bool saved = view->save_png(opt.screenshot);
    view->present();
    if (!saved) {
      std::cerr << "hedgerow: cannot write the screenshot " << opt.screenshot << '\n';
      return 2;
    }
  }
  return 0;
}

int run_main(int argc, char** argv) {
  CLI::App app{"Hedgerow, a lane-defence game"};
  RunOptions opt;
  uint64_t seed = 0;
  app.add_flag("--headless", opt.headless, "run without a window, as fast as possible");
  app.add_option("--scene", opt.scene, "scene to start in (default: the main menu)");
  app.add_option("--level", opt.level, "level name stored before the scene loads");
  auto* seed_opt = app.add_option("--seed", seed, "random seed");
  app.add_option("--dt", opt.dt, "frame time in seconds (headless)")->check(CLI::PositiveNumber);
  auto* seconds_opt = app.add_option("--seconds", opt.seconds, "how long to run (a window runs until closed without it)")
                          ->check(CLI::NonNegativeNumber);
  app.add_option("--script", opt.script, "JSON-lines script of timed actions")->check(CLI::ExistingFile);
  app.add_option("--trace", opt.trace, "write a JSON-lines trace here");
  app.add_option("--screenshot", opt.screenshot, "save the last frame as PNG");
  app.add_option("--data-dir", opt.data_dir, "folder for the settings store and the log");
  app.add_option("--assets", opt.asset_root, "asset folder")->check(CLI::ExistingDirectory);
  app.add_flag("--fullscreen", opt.fullscreen, "start in full screen");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (seed_opt->count() > 0) opt.seed = seed;
  opt.seconds_given = seconds_opt->count() > 0;
  return run(opt);
}

}  // namespace hr
