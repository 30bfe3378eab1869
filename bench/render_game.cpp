// Milliseconds per headless 1280x720 frame of the game's own scenes, drawn by our rasteriser and by
// SDL's software renderer: a full lawn (45 pea shooters, 200 zombies, peas in flight), the main
// menu and the level selection. Only the drawing is timed, in wall time (the rasteriser fills the
// frame on a few threads). Still: the scene stands still between draws. Live: a frame of play
// runs between draws (untimed), so every armature is posed afresh and shots come and go, as in a
// window; the first seconds of play are rehearsed first, so no first loads fall into the timing.
// `threads` is our rasteriser's (1: the drawing thread alone; 0: its default).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/registry.h"
#include "support/lawn.h"
#include "core/Data_单位主属性.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/presentation.h"
#include "platform/render_backend.h"

namespace {

using hr::bench::kRowY;

void populate(hr::Engine& e, int zombies) {
  hr::bench::plant_pea_lawn(e);
  // Spread over the right half of the lawn, as a big wave looks when it arrives.
  for (int i = 0; i < zombies; ++i) {
    hr::GameObject* o = e.instantiate("Obj_普通僵尸");
    o->set_position({1.0f + 0.04f * static_cast<float>(i), kRowY[i % 5], 0});
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = 2;
    d->判断_前进方向 = -1;
    d->生命值_上限值 = d->生命值_当前值 = 1e9f;
    d->生命值_临界值 = 0;
  }
}

enum Scene { kBattlefield, kMainMenu, kLevelSelect };

double wall_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Range 0: the scene; range 1: 0 for our rasteriser, 1 for SDL's; range 2: 1 for live play;
// range 3: our rasteriser's threads.
void BM_GameFrame(benchmark::State& state) {
  hr::log_set_min_level(hr::LogLevel::Error);
  hr::register_all_components();
  hr::Engine engine;
  const auto scene = static_cast<Scene>(state.range(0));
  engine.load_scene_now(scene == kBattlefield ? "场景_测试_草坪" : scene == kMainMenu ? "场景_主菜单" : "场景_关卡选择");
  if (scene == kBattlefield) {
    for (const char* name : {"割草机1", "割草机2", "割草机3", "割草机4", "割草机5", "失败底线"})
      engine.destroy(engine.find(name));
    engine.frame(0.02f);
    populate(engine, 200);
    for (int i = 0; i < 100; ++i) engine.frame(0.02f);  // two seconds: the peas are flying
  } else {
    // Six seconds: past the notice the game opens with, to the menu itself.
    for (int i = 0; i < 300; ++i) engine.frame(0.02f);
  }
  const bool live = state.range(2) != 0;
  hr::RenderDef def;
  def.headless_rasteriser = state.range(1) ? hr::Rasteriser::Sdl : hr::Rasteriser::Own;
  def.raster_threads = static_cast<unsigned>(state.range(3));
  hr::Presentation view(hr::create_headless_backend(1280, 720, def), engine.assets().root());
  view.render(engine);  // art rasterised and text rendered once, as in play
  if (live)
    for (int i = 0; i < 100; ++i) {  // two seconds of play and drawing: the sizes and shots it meets
      engine.frame(0.02f);
      view.render(engine);
    }
  if (const char* png = std::getenv("HEDGEROW_BENCH_PNG"))
    view.save_png(std::string(png) + "_" + std::to_string(state.range(0)) + "_" + std::to_string(state.range(1)) + ".png");
  for (auto _ : state) {
    if (live) engine.frame(0.02f);
    const double t0 = wall_seconds();
    view.render(engine);
    state.SetIterationTime(wall_seconds() - t0);
  }
  state.SetLabel(std::string(scene == kBattlefield ? "battlefield" : scene == kMainMenu ? "main menu" : "level select") +
                 (state.range(1) ? ", SDL software renderer" : ", own rasteriser") + (live ? ", live" : ", still"));
}
BENCHMARK(BM_GameFrame)
    ->ArgsProduct({{kBattlefield, kMainMenu, kLevelSelect}, {0, 1}, {0, 1}, {0}})
    ->ArgNames({"scene", "sdl", "live", "threads"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The rasteriser on the drawing thread alone, for the threads' gain.
BENCHMARK(BM_GameFrame)
    ->ArgsProduct({{kBattlefield}, {0}, {0, 1}, {1}})
    ->ArgNames({"scene", "sdl", "live", "threads"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
