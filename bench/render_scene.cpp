// Cost of drawing a full battlefield through the scene renderer: every cell planted, hundreds of
// walkers, each an armature of eight slots (pictures and shapes), headless at 1280x720.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/alloc_count.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/presentation.h"
#include "platform/render_backend.h"
#include "platform/render_components.h"

namespace hr {
namespace {

namespace fs = std::filesystem;

// Takes every draw call and draws nothing: what is left is the renderer's own work.
class NullBackend final : public SilentBackend {
 public:
  // Ids count up from 1 and no pixels are kept; an empty picture gets a default ImageId instead.
  ImageId create_image(const PixelData& p) override { return p.rgba.empty() ? ImageId{} : ImageId{++m_next}; }
  // The same size for every image, whatever was passed to create_image.
  Vec2 image_size(ImageId) const override { return {64, 64}; }
  // Marking the transform as used keeps the compiler from dropping the work that computed it,
  // which is what this backend is there to measure.
  void draw_image(ImageId, const Affine& t, Color) override { benchmark::DoNotOptimize(t); }
  void draw_shape(const ShapeDef& s, const Affine& t) override {
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(t);
  }

 private:
  uint32_t m_next = 0;
};

// The file names must match the "art" entries of the body and head slots in kArmature; the other
// six slots are shapes and need no file.
const char* const kArt[][2] = {
    {"body.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="80">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6b7da0"/><stop offset="1" stop-color="#3d4a66"/></linearGradient></defs>
  <rect x="4" y="4" width="52" height="72" rx="10" fill="url(#g)" stroke="#22293a" stroke-width="3"/>
  <path d="M30 10 L24 40 L30 46 L36 40 Z" fill="#b02020"/>
</svg>)svg"},
    {"head.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <defs><radialGradient id="h"><stop offset="0" stop-color="#c6dcb8"/><stop offset="1" stop-color="#8aa57c"/></radialGradient></defs>
  <circle cx="32" cy="32" r="28" fill="url(#h)" stroke="#4d5e45" stroke-width="3"/>
  <circle cx="22" cy="26" r="7" fill="#fff"/><circle cx="22" cy="26" r="3"/><circle cx="42" cy="28" r="5" fill="#fff"/>
  <path d="M18 46 Q32 40 46 48" stroke="#402020" stroke-width="3" fill="none"/>
</svg>)svg"},
};

// Eight slots: shadow, two legs, body, two arms, head and a hat; a looping walk that moves them.
const char* const kArmature = R"json({
  "name": "bench_walker",
  "bones": [
    {"name": "root"}, {"name": "hip", "parent": "root", "y": 0.5},
    {"name": "leg_l", "parent": "hip", "x": -0.12}, {"name": "leg_r", "parent": "hip", "x": 0.12},
    {"name": "chest", "parent": "hip", "y": 0.35},
    {"name": "arm_l", "parent": "chest", "x": -0.3, "y": 0.1}, {"name": "arm_r", "parent": "chest", "x": 0.3, "y": 0.1},
    {"name": "head", "parent": "chest", "y": 0.55}
  ],
  "slots": [
    {"name": "shadow", "bone": "root", "displays": [{"shape": "ellipse", "w": 0.8, "h": 0.2, "color": "#00000060"}]},
    {"name": "leg_l", "bone": "leg_l", "displays": [{"shape": "rect", "w": 0.14, "h": 0.5, "y": -0.25, "color": "#3d3d52"}]},
    {"name": "leg_r", "bone": "leg_r", "displays": [{"shape": "rect", "w": 0.14, "h": 0.5, "y": -0.25, "color": "#3d3d52"}]},
    {"name": "body", "bone": "chest", "displays": [{"art": "body.svg", "w": 0.6, "h": 0.8}]},
    {"name": "arm_l", "bone": "arm_l", "displays": [{"shape": "rect", "w": 0.12, "h": 0.45, "y": -0.2, "color": "#8aa57c"}]},
    {"name": "arm_r", "bone": "arm_r", "displays": [{"shape": "rect", "w": 0.12, "h": 0.45, "y": -0.2, "color": "#8aa57c"}]},
    {"name": "head", "bone": "head", "displays": [{"art": "head.svg", "w": 0.6, "h": 0.6}]},
    {"name": "hat", "bone": "head", "displays": [{"shape": "polygon", "points": [[-0.25, 0.2], [0.25, 0.2], [0, 0.55]],
                                                  "color": "#d08020", "outline": "#603000"}]}
  ],
  "animations": {
    "walk0": {"duration": 1.2, "play_times": 0, "bones": {
      "leg_l": [{"t": 0, "rot": 20}, {"t": 0.6, "rot": -20}, {"t": 1.2, "rot": 20}],
      "leg_r": [{"t": 0, "rot": -20}, {"t": 0.6, "rot": 20}, {"t": 1.2, "rot": -20}],
      "arm_l": [{"t": 0, "rot": -15}, {"t": 0.6, "rot": 15}, {"t": 1.2, "rot": -15}],
      "head": [{"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.6, "rot": 6, "ease": "in_out"}, {"t": 1.2, "rot": 0}]
    }}
  }
})json";

// Builds a complete asset folder, an engine full of animated units and a view installed in that
// engine. The benchmarks then either render through the view alone, which leaves the animation
// clock still, or step the engine, which advances the animations and draws. As the folder is named
// by process id, only one Battlefield may be alive in a process at a time.
class Battlefield {
 public:
  // `walkers` units on the lanes plus 45 planted ones (every cell of 9 x 5).
  explicit Battlefield(int walkers, bool draw = true)
      : m_root(fs::temp_directory_path() / ("hedgerow_bench_scene_" + std::to_string(getpid()))) {
    log_set_min_level(LogLevel::Error);
    fs::create_directories(m_root / "art");
    fs::create_directories(m_root / "armatures");
    for (const auto& art : kArt) std::ofstream(m_root / "art" / art[0]) << art[1];
    // The file's name without its extension is the armature name given to each unit below. All
    // assets are written before the engine and the view are pointed at the folder.
    std::ofstream(m_root / "armatures" / "bench_walker.json") << kArmature;

    EngineDef def;
    def.asset_root = m_root.string();
    m_engine = std::make_unique<Engine>(def);
    m_engine->make_current();
    m_engine->create_object("Main Camera")->set_position({1, 0, -10});
    for (int i = 0; i < 45 + walkers; ++i) {
      const bool plant = i < 45;
      // Plants fill the rows nine at a time. Walkers step by 7 modulo 5, so any five in a row
      // cover all five lanes: 45 to 49 go to rows 0, 2, 4, 1 and 3.
      const int row = plant ? i / 9 : (i * 7) % 5;
      // Plants stand at -4 to 4, walkers between -3 and 9.9: walker 45 gets 1665 % 130 = 105, so x
      // = 7.5. The pattern repeats after 130 walkers, lane included, so larger fields have units
      // on exactly the same spot with equal sorting orders.
      const float x = plant ? -4.f + float(i % 9) : -3.f + float((i * 37) % 130) / 10.f;
      const float y = -2.5f + float(row) * 1.2f;
      GameObject* o = m_engine->create_object(plant ? "plant" : "walker");
      o->set_position({x, y, 0});
      // A negative x scale mirrors the walkers, so the renderer also handles flipped transforms.
      o->set_local_scale({plant ? 1.f : -1.f, 1.f});
      auto a = std::make_unique<Armature>();
      a->armature = "bench_walker";
      a->animation = "walk0";
      // Lower rows get higher orders, about 120 apart, so the extra 1 lifts a walker above the
      // plants of its own row without reaching the next: in row 0, y = -2.5 gives 250 for a plant
      // and 251 for a walker.
      a->sorting_order = static_cast<int>(-100 * y) + (plant ? 0 : 1);
      o->add_component(std::move(a));
    }
    std::unique_ptr<RenderBackend> backend;
    if (draw)
      backend = create_headless_backend(1280, 720);
    else
      backend = std::make_unique<NullBackend>();
    m_view = std::make_unique<Presentation>(std::move(backend), m_root);
    // Once installed, the view draws as part of Engine::frame; BM_FrameWithRender relies on this
    // and never calls render itself.
    m_view->install(*m_engine);
  }
  ~Battlefield() {
    // The view goes before the engine it is installed in, and the folder last, once neither can
    // still read from it.
    m_view.reset();
    m_engine.reset();
    fs::remove_all(m_root);
  }

  Engine& engine() { return *m_engine; }
  Presentation& view() { return *m_view; }

 private:
  fs::path m_root;
  std::unique_ptr<Engine> m_engine;
  std::unique_ptr<Presentation> m_view;
};

// The renderer alone: collect, sort, evaluate every pose and draw, on a still scene.
void BM_RenderBattlefield(benchmark::State& state) {
  Battlefield field(static_cast<int>(state.range(0)));
  // One engine frame before the timing takes the first loads of art and armature. The loop then
  // calls render without stepping the engine, so each iteration draws the same poses.
  field.engine().frame(0.02f);
  if (const char* png = std::getenv("HEDGEROW_BENCH_PNG")) field.view().save_png(png);
  for (auto _ : state) field.view().render(field.engine());
  state.counters["armatures"] = double(45 + state.range(0));
  // The 8 is the number of slots in kArmature and must follow it: 100 walkers make 145 armatures
  // and 1160 slots.
  state.counters["slots"] = double(8 * (45 + state.range(0)));
}
BENCHMARK(BM_RenderBattlefield)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

// The same frames with the pixels left out: collecting, sorting, poses, transforms and art look-ups.
// allocs/frame shows the steady state allocates nothing.
void BM_RenderBattlefieldNoPixels(benchmark::State& state) {
  Battlefield field(static_cast<int>(state.range(0)), false);
  field.engine().frame(0.02f);
  // A further render before the counter is read, so that storage which grows on first use is not
  // charged to the loop.
  field.view().render(field.engine());
  const uint64_t before = hr::bench::allocations();
  for (auto _ : state) field.view().render(field.engine());
  // An average over all iterations: a single stray allocation in 1000 frames shows as 0.001, while
  // one in each frame shows as 1.
  state.counters["allocs/frame"] = double(hr::bench::allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_RenderBattlefieldNoPixels)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

// A whole frame with the animations running: advance, events and the render step.
void BM_FrameWithRender(benchmark::State& state) {
  Battlefield field(static_cast<int>(state.range(0)));
  field.engine().frame(0.02f);
  // At 0.02 s a step, the 1.2 s walk comes round every 60 frames, so a longer run averages the
  // cost over the whole cycle of poses.
  for (auto _ : state) field.engine().frame(0.02f);
}
BENCHMARK(BM_FrameWithRender)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hr

BENCHMARK_MAIN();
