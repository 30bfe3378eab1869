// Command line, scripts and traces.
#include "app/runner.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/registry.h"
#include "platform/art_cache.h"
#include "platform/asset_error.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/input_sdl.h"
#include "platform/json_text.h"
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

// Scripted points stay within this many world units of the origin. A scene is a few dozen units
// across; a unit put millions away would overflow the game's whole-number sorting orders.
constexpr double kMaxScriptCoordinate = 10000;

Vec2 read_point(const json& j, const std::string& file, int line, const char* key) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    script_fault(file, line, std::string("\"") + key + "\" must be [x, y]");
  for (const json& v : j)
    if (!(std::fabs(v.get<double>()) <= kMaxScriptCoordinate))
      script_fault(file, line, std::string("\"") + key + "\" must lie within 10000 units of the origin");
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
      j = parse_json_text(text);
    } catch (const JsonTextError& e) {
      script_fault(file, line, e.what());
    }
    if (!j.is_object()) script_fault(file, line, "each line must be a JSON object");
    for (const auto& item : j.items()) {
      const std::string& key = item.key();
      static const char* known[] = {"t", "click", "pointer", "tap", "key", "spawn", "at", "camp", "facing"};
      if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return key == k; }))
        script_fault(file, line, "unknown key \"" + key + "\" (expected t, click, pointer, tap, key, spawn, at, camp, facing)");
    }
    if (!j.contains("t") || !j["t"].is_number() || j["t"].get<double>() < 0)
      script_fault(file, line, "\"t\" must be a number of seconds, 0 or more");
    ScriptAction a;
    a.t = j["t"].get<double>();
    a.line = line;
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
    } else {
      for (const char* key : {"at", "camp", "facing"})
        if (j.contains(key)) script_fault(file, line, std::string("\"") + key + "\" belongs to a spawn line only");
    }
    if (kinds != 1) script_fault(file, line, "each line needs exactly one of click, pointer, tap, key, spawn");
    out.push_back(std::move(a));
  }
  std::stable_sort(out.begin(), out.end(), [](const ScriptAction& x, const ScriptAction& y) { return x.t < y.t; });
  return out;
}

namespace {

double seconds(double t) { return std::round(t * 1000) / 1000; }

// An action as the script would write it, from its checked fields.
json describe(const ScriptAction& a) {
  const json at = {seconds(a.at.x), seconds(a.at.y)};  // to the millimetre, as the trace writes positions
  switch (a.kind) {
    case ScriptAction::Kind::Click: return {{"click", a.target}};
    case ScriptAction::Kind::Pointer: return {{"pointer", at}};
    case ScriptAction::Kind::Tap: return {{"tap", at}};
    case ScriptAction::Kind::Key: return {{"key", a.target}};
    case ScriptAction::Kind::Spawn: {
      json j = {{"spawn", a.target}, {"at", at}};  // camp and facing only where the script set them
      if (a.camp) j["camp"] = *a.camp;
      if (a.facing) j["facing"] = *a.facing;
      return j;
    }
  }
  return json::object();
}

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
  // A tick or the end: the whole state, units included.
  void moment(Engine& e, double t, const char* event) {
    if (!m_on) return;
    json m = {{"t", seconds(t)}, {"event", event}};
    if (auto& f = runner_hooks().describe_moment) f(e, m);
    m_out << m.dump() << '\n';
  }
  // An action: what it was and what it did, no more, so a long script keeps the trace small.
  void action(double t, const ScriptAction& a, const std::string& effect) {
    if (!m_on) return;
    const json m = {{"t", seconds(t)}, {"event", "action"}, {"line", a.line}, {"action", describe(a)}, {"effect", effect}};
    m_out << m.dump() << '\n';
  }

 private:
  std::ofstream m_out;
  bool m_on = false;
};

// Performs one action; returns its effect, as the trace records it.
std::string perform(Engine& e, const ScriptAction& a) {
  Input& in = e.input();
  switch (a.kind) {
    case ScriptAction::Kind::Click: {
      auto& click = runner_hooks().click;
      if (!click || !click(e, a.target)) {
        log_warning("script line " + std::to_string(a.line) + ": no button named " + a.target + " to click");
        return "no button named " + a.target;
      }
      return "pressed";
    }
    case ScriptAction::Kind::Pointer:
    case ScriptAction::Kind::Tap: {
      auto& to_screen = runner_hooks_world_to_screen();
      in.feed_pointer(to_screen ? to_screen(e, a.at) : a.at);
      if (a.kind == ScriptAction::Kind::Pointer) return "moved";
      in.feed_button(true);
      in.feed_button(false);
      return "tapped";
    }
    case ScriptAction::Kind::Key: {
      const Key k = key_from_name(a.target);
      in.feed_key(k, true);
      in.feed_key(k, false);
      return "pressed";
    }
    case ScriptAction::Kind::Spawn: {
      GameObject* o = e.instantiate(a.target);
      if (!o) {
        log_warning("script line " + std::to_string(a.line) + ": could not spawn " + a.target);
        return "not spawned";
      }
      o->set_position({a.at.x, a.at.y, 0});
      if (auto& prep = runner_hooks().prepare_spawn) prep(*o, a.camp, a.facing);
      return "spawned";
    }
  }
  return {};
}

// A whole number of 64 bits, digits only ("-1" must not wrap round to the largest seed).
std::optional<uint64_t> parse_seed(const std::string& text) {
  uint64_t v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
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
  EngineDef def;
  // The engine cuts a longer frame short, which would end the run early without a word.
  if (!(opt.dt > 0) || opt.dt > def.max_frame_time) {
    std::cerr << "hedgerow: --dt must be above 0 and at most " << def.max_frame_time
              << " seconds (the engine's longest frame)\n";
    return 2;
  }
  if (!(opt.seconds >= 0) || !std::isfinite(opt.seconds)) {
    std::cerr << "hedgerow: --seconds must be a finite number, 0 or more\n";
    return 2;
  }
  // Time is frame x dt in double: past 2^53 frames it no longer counts whole frames.
  const double frame_count = std::round(opt.seconds / opt.dt);
  if (opt.headless && !(frame_count <= 9007199254740992.0)) {
    std::cerr << "hedgerow: --seconds " << opt.seconds << " at --dt " << opt.dt << " is too many frames to count\n";
    return 2;
  }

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
  // The font found is remembered beside the settings store, as the rasters are: looking it up
  // takes longer than drawing a frame.
  RenderDef render;
  if (engine.settings().persistent()) render.font_record = engine.settings().file().parent_path() / "font";
  // What the build rasterised and found, read where this run keeps nothing of its own.
  const fs::path shipped = ArtCache::shipped_rasters_for(engine.assets().root());
  render.font_shipped = shipped / "font";
  try {
    if (!opt.headless) {
      WindowDef window;
      window.fullscreen = opt.fullscreen;
      window.render = render;
      view = std::make_unique<Presentation>(create_window_backend(window), engine.assets().root());
    } else if (!opt.screenshot.empty() || !script.empty()) {
      view = std::make_unique<Presentation>(create_headless_backend(1280, 720, render), engine.assets().root());
    }
  } catch (const std::exception& e) {
    std::cerr << "hedgerow: cannot open the " << (opt.headless ? "frame" : "window") << ": " << e.what() << '\n';
    return 1;
  }
  if (view) {
    view->art().set_shipped_rasters(shipped);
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
  // The one frame of a headless run is drawn at its end: its pictures are rasterised meanwhile.
  if (view && opt.headless && !opt.screenshot.empty()) view->prefetch(engine);
  // A spawn of a template that does not exist, or does not build, is a bad script: say so now.
  for (const ScriptAction& a : script) {
    if (a.kind != ScriptAction::Kind::Spawn) continue;
    if (!engine.assets().has_template(a.target)) {
      std::cerr << "hedgerow: " << opt.script << ":" << a.line << ": no template named \"" << a.target << "\" to spawn\n";
      return 2;
    }
    try {
      engine.assets().prototype(a.target);
    } catch (const AssetError& e) {
      std::cerr << "hedgerow: " << opt.script << ":" << a.line << ": cannot spawn " << a.target << ": " << e.what() << '\n';
      return 2;
    }
  }
  tracer->header(engine);

  const double start = engine.time();
  size_t next = 0;
  double next_tick = 1;
  // One frame of the run: the script actions due by `now` (seconds since the start), the frame,
  // the trace's once-a-second line. Returns the exit code once the run must stop.
  // The tolerance only absorbs rounding in frame x dt; it is far below any frame time.
  constexpr double kTolerance = 1e-9;
  const auto run_frame = [&](double now, double dt) -> std::optional<int> {
    while (next < script.size() && script[next].t <= now + kTolerance) {
      tracer->action(now, script[next], perform(engine, script[next]));
      ++next;
    }
    if (!engine.frame(static_cast<float>(dt))) return 0;
    if (!engine.scene_error().empty()) {
      std::cerr << "hedgerow: " << engine.scene_error() << '\n';
      return 2;
    }
    const double after = opt.headless ? now + dt : engine.time() - start;
    if (after + kTolerance >= next_tick) {
      tracer->moment(engine, after, "tick");
      next_tick = std::floor(after + kTolerance) + 1;
    }
    return std::nullopt;
  };

  double end_time = 0;
  if (opt.headless) {
    // Counted in whole frames, never accumulated: frame f starts at f x dt exactly.
    const auto frames = static_cast<uint64_t>(frame_count);
    uint64_t f = 0;
    for (; f < frames; ++f)
      if (auto code = run_frame(static_cast<double>(f) * opt.dt, opt.dt)) {
        if (*code != 0) return *code;
        ++f;  // the frame that ended the run still ran
        break;
      }
    end_time = static_cast<double>(f) * opt.dt;
  } else {
    // Real time: each frame lasts as long as the last one took (the engine cuts stalls short).
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (pump_sdl_events(engine.input(), view->backend())) {
      const auto now = Clock::now();
      const float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (auto code = run_frame(engine.time() - start, dt)) {
        if (*code != 0) return *code;
        break;
      }
      if (opt.seconds_given && engine.time() - start + 1e-9 >= opt.seconds) break;
      // Vsync paces the loop; without it, do not spin faster than about 250 frames a second.
      const auto spent = Clock::now() - now;
      if (spent < std::chrono::milliseconds(4)) std::this_thread::sleep_for(std::chrono::milliseconds(4) - spent);
    }
  }
  if (!opt.headless) end_time = engine.time() - start;
  tracer->moment(engine, end_time, "end");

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
  std::string seed;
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
  if (seed_opt->count() > 0) {
    opt.seed = parse_seed(seed);
    if (!opt.seed) {
      std::cerr << "hedgerow: --seed must be a whole number from 0 to 18446744073709551615, not \"" << seed << "\"\n";
      return 2;
    }
  }
  opt.seconds_given = seconds_opt->count() > 0;
  return run(opt);
}

}  // namespace hr
