// A full test lawn stepped headless: 45 pea shooters (or melon pitchers), N plain zombies, shots in
// flight.
//
// Every measurement starts from the same game time and covers the same number of frames, so the
// figures do not depend on how many iterations the harness picks; frames are timed in the
// thread's CPU time. Each is preceded by rehearsals of the same run in the same engine, so that
// the window sees steady play rather than first loads. In BM_Battlefield and BM_BattlefieldMelons
// every unit stays alive and inside the boundary for the whole window (the counters `alive_at_end`
// and `zombies` say so).
//
// - BM_Battlefield/N/spread: the zombies stand spread over the right half of the lawn.
// - BM_Battlefield/N/piled: the zombies stand in one pile per row, eating the last plant column.
// Counters: us_per_frame, us_per_unit (per plant and zombie), pairs (overlapping trigger pairs,
// mean over the window), allocs_per_frame (operator new calls, peas and sounds spawned included).
// - BM_BattlefieldMelons/N/spread|piled: the same with 45 melon pitchers, whose shells splash
//   three rows.
//
// - BM_BattlefieldLevel/N: the lawn as a level has it and as the runner and the window run it:
//   the scene's mowers and lose line stay, the interface view is installed, and units have the hit
//   points of their templates. Plants are eaten and zombies shot within the window; each one gone
//   is replaced (a plant in its cell, a zombie at the right edge) after the frame it went in, out
//   of the timed part, so the lawn stays full. Counters as above, and deaths (units replaced).
//
// - BM_SpawnCost: one pea and one sound made and unmade per iteration on a quiet lawn.
// - BM_LongRun/N: an hour of game time with zombies that die to the peas; each dead zombie is
//   replaced at the right edge, so the number of live units stays N. Drift compares the best of
//   the first ten minutes with the best of the last ten (a minute's cost is at the mercy of the
//   machine's other work; the best of ten is what the code costs), and the medians beside them;
//   and how far apart a live zombie's object and components lie (median, after the first minute
//   and at the end).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

#include "support/alloc_count.h"
#include "support/lawn.h"
#include "app/registry.h"
#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/presentation.h"
#include "platform/render_backend.h"
#include "platform/sound_object.h"

namespace {

using hr::bench::kRowY;
constexpr float kDt = 0.02f;
constexpr int kWarmFrames = 100;     // two seconds: every row has peas in flight
constexpr int kMeasureFrames = 150;  // three seconds
// Each rehearsal may see a few more shots or sounds alive at once than the one before.
constexpr int kRehearsals = 3;
constexpr float kLastColumnX = -5.5f + 1.6f * 8;

// Immortal: no mowers, no lose line, no view, units that never die. AsALevel: as the runner plays it.
enum class Play { Immortal, AsALevel };

struct Lawn {
  hr::Engine engine;
  std::vector<hr::ObjectHandle> zombies;
  Play play;
  // AsALevel: the view a scripted run installs, and each cell's plant.
  std::unique_ptr<hr::Presentation> view;
  const char* plant_kind = "Obj_豌豆射手";
  std::vector<hr::ObjectHandle> plants;

  explicit Lawn(const char* plant = "Obj_豌豆射手", Play p = Play::Immortal) : play(p), plant_kind(plant) {
    hr::register_all_components();
    if (play == Play::AsALevel) {
      view = std::make_unique<hr::Presentation>(hr::create_headless_backend(1280, 720), engine.assets().root());
      view->install(engine);
      engine.on_render = nullptr;  // a headless run draws only the frame it is asked for
    }
    stage(plant);
  }

  // Loads the scene afresh (in the same engine, whose kept memory stays) and plants the lawn.
  void stage(const char* plant) {
    zombies.clear();
    plants.clear();
    engine.load_scene_now("场景_测试_草坪");
    // Immortal: no mowers and no lose line, so the game never ends mid-run.
    if (play == Play::Immortal)
      for (const char* name : {"割草机1", "割草机2", "割草机3", "割草机4", "割草机5", "失败底线"})
        engine.destroy(engine.find(name));
    engine.frame(kDt);
    if (play == Play::Immortal) {
      hr::bench::plant_lawn(engine, plant);
      return;
    }
    for (int cell = 0; cell < 45; ++cell) plants.push_back(plant_at(cell)->handle());
  }

  // A plant of the template's own hit points in cell 0..44 (row by row).
  hr::GameObject* plant_at(int cell) {
    hr::GameObject* o = engine.instantiate(plant_kind);
    o->set_position({-5.5f + 1.6f * static_cast<float>(cell % 9), kRowY[cell / 9], 0});
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = 1;
    d->判断_前进方向 = 1;
    return o;
  }

  // AsALevel: every unit gone since the last call is replaced; returns how many.
  int replace_the_fallen() {
    int n = 0;
    for (size_t cell = 0; cell < plants.size(); ++cell)
      if (!plants[cell].get()) plants[cell] = plant_at(static_cast<int>(cell))->handle(), ++n;
    for (hr::ObjectHandle& h : zombies)
      if (!h.get()) h = spawn(13.0f, engine.random().range_int(0, 5), 0)->handle(), ++n;
    return n;
  }

  void zombie(float x, int row, float hp) { zombies.push_back(spawn(x, row, hp)->handle()); }

  hr::GameObject* spawn(float x, int row, float hp) {
    hr::GameObject* o = engine.instantiate("Obj_普通僵尸");
    o->set_position({x, kRowY[row], 0});
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = 2;
    d->判断_前进方向 = -1;
    if (hp > 0) {
      d->生命值_上限值 = d->生命值_当前值 = hp;
      d->生命值_临界值 = 0;
    }
    return o;
  }

  int alive() const {
    int n = 0;
    for (hr::ObjectHandle h : zombies) {
      const hr::GameObject* o = h.get();
      const auto* d = o ? o->get_component<Data_单位主属性>() : nullptr;
      n += d && d->生命值_当前值 > 0;
    }
    return n;
  }
};

// The thread's own CPU time: on a shared machine, wall time counts the other programs too.
double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Runs `frames` frames and returns their CPU time in seconds; adds up the pairs seen and, as a
// level, the units replaced after each frame (untimed).
double run(Lawn& lawn, int frames, double* pair_sum = nullptr, int* replaced = nullptr) {
  double spent = 0;
  for (int i = 0; i < frames; ++i) {
    const double t0 = cpu_seconds();
    lawn.engine.frame(kDt);
    spent += cpu_seconds() - t0;
    if (pair_sum) *pair_sum += static_cast<double>(lawn.engine.physics().world().pair_count());
    if (lawn.play == Play::AsALevel) {
      const int n = lawn.replace_the_fallen();
      if (replaced) *replaced += n;
    }
  }
  return spent;
}

void battlefield(benchmark::State& state, const char* plant, Play play) {
  const int n = static_cast<int>(state.range(0));
  const bool piled = play == Play::Immortal && state.range(1) != 0;
  double us_per_frame = 0, pairs = 0, allocs = 0;
  int alive = 0, replaced = 0;
  const auto place_zombies = [&](Lawn& lawn) {
    for (int i = 0; i < n; ++i) {
      const int row = i % 5;
      const int k = i / 5, per_row = (n + 4) / 5;
      // Spread: x from 8.5 to 13 (the right boundary begins at 14). Piled: all on the last column.
      const float x = piled ? kLastColumnX + 0.3f : 8.5f + 4.5f * static_cast<float>(k) / static_cast<float>(per_row);
      lawn.zombie(x, row, play == Play::Immortal ? 1e9f : 0);
    }
  };
  for (auto _ : state) {
    state.PauseTiming();
    Lawn lawn(plant, play);
    // Rehearsals of the whole run first: a fresh engine meets each clip, each kind's peak of
    // live objects and each table's size for the first time, and the window is to measure
    // steady play, not first loads. Each run starts from a fresh scene in this engine.
    for (int rehearsal = 0; rehearsal < kRehearsals; ++rehearsal) {
      place_zombies(lawn);
      run(lawn, kWarmFrames + kMeasureFrames);
      lawn.stage(plant);
    }
    place_zombies(lawn);
    run(lawn, kWarmFrames);
    state.ResumeTiming();
    double pair_sum = 0;
    const uint64_t allocs_before = hr::bench::allocations();
    replaced = 0;
    const double wall = run(lawn, kMeasureFrames, &pair_sum, &replaced);
    allocs = static_cast<double>(hr::bench::allocations() - allocs_before) / kMeasureFrames;
    state.SetIterationTime(wall);
    us_per_frame = wall * 1e6 / kMeasureFrames;
    pairs = pair_sum / kMeasureFrames;
    alive = lawn.alive();
  }
  state.counters["us_per_frame"] = us_per_frame;
  state.counters["us_per_unit"] = us_per_frame / (n + 45);
  state.counters["pairs"] = pairs;
  state.counters["alive_at_end"] = alive;
  state.counters["allocs_per_frame"] = allocs;
  state.counters["sim_x_real"] = kDt * 1e6 / us_per_frame;
  if (play == Play::AsALevel) state.counters["deaths"] = replaced;
}

void BM_Battlefield(benchmark::State& state) { battlefield(state, "Obj_豌豆射手", Play::Immortal); }
void BM_BattlefieldMelons(benchmark::State& state) { battlefield(state, "Obj_西瓜投手", Play::Immortal); }
void BM_BattlefieldLevel(benchmark::State& state) { battlefield(state, "Obj_豌豆射手", Play::AsALevel); }
// Both lawns run the same sizes and layouts, one measured window each.
void lawn_grid(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{50, 100, 200, 400, 800}, {0, 1}})
      ->ArgNames({"zombies", "piled"})
      ->Iterations(1)
      ->Repetitions(3)
      ->ReportAggregatesOnly(true)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Battlefield)->Apply(lawn_grid);
BENCHMARK(BM_BattlefieldMelons)->Apply(lawn_grid);
BENCHMARK(BM_BattlefieldLevel)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->ArgName("zombies")
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Bytes from the lowest to the highest address of a unit's object, components and children
// (each object and component counted by where it starts): how far apart one unit's pieces lie.
void unit_extent(const hr::GameObject& o, uintptr_t& lo, uintptr_t& hi) {
  auto note = [&](const void* p) {
    const auto a = reinterpret_cast<uintptr_t>(p);
    lo = std::min(lo, a);
    hi = std::max(hi, a);
  };
  note(&o);
  for (size_t i = 0; i < o.component_count(); ++i) note(o.component_at(i));
  for (hr::ObjectHandle h : o.children())
    if (const hr::GameObject* c = h.get()) unit_extent(*c, lo, hi);
}

// The median extent of the live zombies, in KB.
double median_zombie_extent_kb(const Lawn& lawn) {
  std::vector<double> spans;
  for (hr::ObjectHandle h : lawn.zombies)
    if (const hr::GameObject* o = h.get()) {
      uintptr_t lo = UINTPTR_MAX, hi = 0;
      unit_extent(*o, lo, hi);
      spans.push_back(static_cast<double>(hi - lo) / 1024);
    }
  if (spans.empty()) return 0;
  std::nth_element(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(spans.size() / 2), spans.end());
  return spans[spans.size() / 2];
}

void BM_LongRun(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int minutes = static_cast<int>(state.range(1));
  constexpr int kMinute = 3000;
  double first = 0, last = 0, extent_first = 0, extent_end = 0;
  size_t listed = 0, listed_live = 0;
  std::vector<double> minute_costs;
  for (auto _ : state) {
    state.PauseTiming();
    Lawn lawn;
    hr::Random& random = lawn.engine.random();
    for (int i = 0; i < n; ++i) lawn.zombie(8.5f + random.range_float(0, 4.5f), i % 5, 0);
    run(lawn, kWarmFrames);
    state.ResumeTiming();
    double total = 0;
    minute_costs.clear();
    for (int m = 0; m < minutes; ++m) {
      double wall = 0;
      for (int f = 0; f < kMinute; ++f) {
        wall += run(lawn, 1);
        // A zombie gone (killed, its death played) is replaced by a fresh one at the right edge.
        for (hr::ObjectHandle& h : lawn.zombies)
          if (!h.get()) h = lawn.spawn(13.0f, random.range_int(0, 5), 0)->handle();
      }
      if (m == 0) {
        first = wall;
        extent_first = median_zombie_extent_kb(lawn);
      }
      last = wall;
      minute_costs.push_back(wall);
      total += wall;
    }
    state.SetIterationTime(total);
    extent_end = median_zombie_extent_kb(lawn);
    if (auto* gm = Mannger_游戏管理器::GetMannger) {
      listed = gm->Obj单位集1.size() + gm->Obj单位集2.size() + gm->Obj单位集3.size() + gm->Obj单位集4.size() +
               gm->Obj单位集5.size();
      listed_live = 0;
      for (int row = 1; row <= 5; ++row)
        for (const auto& e : *gm->单位集_获取(row)) listed_live += e.get() != nullptr;
    }
  }
  state.counters["us_per_frame_first_min"] = first * 1e6 / kMinute;
  state.counters["us_per_frame_last_min"] = last * 1e6 / kMinute;
  // A single minute is at the mercy of a busy machine: the early and the late ten minutes (half the
  // run each when it is shorter) are compared by their best and their median.
  const size_t n_min = minute_costs.size(), span = std::max<size_t>(1, std::min<size_t>(10, n_min / 2));
  const auto window = [&](size_t from) {
    return std::vector<double>(minute_costs.begin() + static_cast<std::ptrdiff_t>(from),
                               minute_costs.begin() + static_cast<std::ptrdiff_t>(std::min(from + span, n_min)));
  };
  const auto best = [](std::vector<double> v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()) * 1e6 / kMinute; };
  const auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2] * 1e6 / kMinute;
  };
  const size_t late_from = n_min > span ? n_min - span : 0;
  const double early_best = best(window(0)), late_best = best(window(late_from));
  const double early_median = median(window(0)), late_median = median(window(late_from));
  state.counters["us_per_frame_early_best"] = early_best;
  state.counters["us_per_frame_late_best"] = late_best;
  state.counters["us_per_frame_early_median"] = early_median;
  state.counters["us_per_frame_late_median"] = late_median;
  state.counters["drift_pct"] = early_best > 0 ? (late_best / early_best - 1) * 100 : 0;
  state.counters["drift_median_pct"] = early_median > 0 ? (late_median / early_median - 1) * 100 : 0;
  state.counters["zombie_extent_kb_first_min"] = extent_first;
  state.counters["zombie_extent_kb_end"] = extent_end;
  state.counters["row_entries_at_end"] = static_cast<double>(listed);
  state.counters["row_live_at_end"] = static_cast<double>(listed_live);
}
// What one shot costs to make and unmake once play is under way: each iteration fires a pea down
// an empty row and spawns its hit sound, runs a frame, and takes the pea away again. Counters:
// allocs_per_spawn (operator new calls per pea and sound, after a warm-up of the same).
void BM_SpawnCost(benchmark::State& state) {
  Lawn lawn;
  auto once = [&lawn] {
    hr::GameObject* pea = lawn.engine.instantiate("BT_子弹_豌豆射手");
    pea->set_position({-3, kRowY[0], 0});
    hr::spawn_sound_object("projectile/hit_pea1.wav", 1);
    lawn.engine.frame(kDt);
    lawn.engine.destroy(pea);
  };
  for (int i = 0; i < 200; ++i) once();
  const uint64_t allocs_before = hr::bench::allocations();
  for (auto _ : state) once();
  state.counters["allocs_per_spawn"] =
      static_cast<double>(hr::bench::allocations() - allocs_before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpawnCost)->Unit(benchmark::kMicrosecond);

// 60 minutes of game time; `--benchmark_filter=LongRun/200/2` and the like give a quicker look.
BENCHMARK(BM_LongRun)
    ->Args({200, 60})
    ->ArgNames({"zombies", "minutes"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
