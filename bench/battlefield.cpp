// A full test lawn stepped headless: 45 pea shooters, 200 plain zombies walking in, peas in flight.
// Reports simulated seconds per wall second and the cost of one frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/registry.h"
#include "core/Data_单位主属性.h"
#include "app/runner_hooks.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace {

constexpr float kRowY[5] = {2.0f, 0.4f, -1.2f, -2.8f, -4.4f};

void populate(hr::Engine& e, int zombies) {
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 9; ++col) {
      hr::GameObject* o = e.instantiate("Obj_豌豆射手");
      o->set_position({-5.5f + 1.6f * static_cast<float>(col), kRowY[row], 0});
      auto* d = o->get_component<Data_单位主属性>();
      d->判断_阵营 = 1;
      d->判断_前进方向 = 1;
      d->生命值_上限值 = d->生命值_当前值 = 1e9f;  // the field stays full for the whole run
    }
  for (int i = 0; i < zombies; ++i) {
    hr::GameObject* o = e.instantiate("Obj_普通僵尸");
    o->set_position({9.0f + 0.02f * static_cast<float>(i), kRowY[i % 5], 0});  // inside the right boundary
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = 2;
    d->判断_前进方向 = -1;
    d->生命值_上限值 = d->生命值_当前值 = 1e9f;  // they keep walking in, and the peas keep flying
    d->生命值_临界值 = 0;
  }
}

void BM_Battlefield(benchmark::State& state) {
  hr::register_all_components();
  hr::Engine engine;
  engine.load_scene_now("场景_测试_草坪");
  // No mowers and no lose line: the zombies keep coming and the game never ends mid-run.
  for (const char* name : {"割草机1", "割草机2", "割草机3", "割草机4", "割草机5", "失败底线"})
    engine.destroy(engine.find(name));
  engine.frame(0.02f);
  populate(engine, static_cast<int>(state.range(0)));
  for (int i = 0; i < 250; ++i) engine.frame(0.02f);  // five seconds: peas in flight everywhere
  double simulated = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    engine.frame(0.02f);
    simulated += 0.02;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["sim_s_per_wall_s"] = simulated / wall;
  size_t objects = 0;
  for (hr::ObjectHandle h : engine.scene_objects()) objects += h.get() != nullptr;
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_Battlefield)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
