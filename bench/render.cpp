// Cost of one headless 1280x720 frame: textured quads from rasterised SVG art, shapes and text.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/art_cache.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/render_backend.h"

namespace hr {
namespace {

namespace fs = std::filesystem;

// Art in the style of the game's own: a few layered shapes with a gradient, so rasterising is not trivial.
const char* const kArt[][2] = {
    {"flower.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <defs><radialGradient id="g"><stop offset="0" stop-color="#fff27a"/><stop offset="1" stop-color="#e0a000"/></radialGradient></defs>
  <rect x="46" y="50" width="8" height="48" fill="#3a8f2a"/>
  <g fill="#ffd21f"><ellipse cx="50" cy="18" rx="10" ry="16"/><ellipse cx="50" cy="62" rx="10" ry="16"/>
  <ellipse cx="28" cy="40" rx="16" ry="10"/><ellipse cx="72" cy="40" rx="16" ry="10"/></g>
  <circle cx="50" cy="40" r="16" fill="url(#g)"/><circle cx="44" cy="37" r="2.5"/><circle cx="56" cy="37" r="2.5"/>
</svg>)svg"},
    {"shooter.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="100">
  <path d="M40 95 C 30 70, 50 60, 45 45" stroke="#2f7d22" stroke-width="6" fill="none"/>
  <circle cx="40" cy="35" r="24" fill="#6cc04a" stroke="#2f7d22" stroke-width="3"/>
  <rect x="58" y="26" width="28" height="18" rx="8" fill="#6cc04a" stroke="#2f7d22" stroke-width="3"/>
  <circle cx="38" cy="28" r="5" fill="#000"/>
</svg>)svg"},
    {"walker.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="70" height="140">
  <rect x="15" y="45" width="40" height="55" rx="6" fill="#5a6b8c"/>
  <rect x="18" y="100" width="12" height="38" fill="#3d3d52"/><rect x="40" y="100" width="12" height="38" fill="#3d3d52"/>
  <circle cx="35" cy="25" r="22" fill="#9bb58e"/><circle cx="27" cy="22" r="5" fill="#fff"/><circle cx="27" cy="22" r="2"/>
  <path d="M22 36 L48 36" stroke="#402020" stroke-width="3"/>
</svg>)svg"},
    {"sun.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <defs><linearGradient id="s" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff7a0"/><stop offset="1" stop-color="#ffb000"/></linearGradient></defs>
  <polygon points="32,0 38,20 58,12 46,30 64,40 42,42 44,64 32,48 20,64 22,42 0,40 18,30 6,12 26,20" fill="#ffcc33"/>
  <circle cx="32" cy="32" r="16" fill="url(#s)"/>
</svg>)svg"},
};

// The array holds exactly ten entries because Scene::frame picks one with i % 10; a shorter list
// would be read past its end. With 50 texts per frame, each label is drawn five times.
const char* const kLabels[] = {"向日葵", "豌豆射手", "坚果墙", "樱桃炸弹", "寒冰射手", "双发射手", "阳光 150",
                               "第 3 波", "暂停", "继续游戏"};

// Owns a temporary art folder, a headless backend and an art cache, and draws the same synthetic
// picture for each benchmark here. The folder name carries the process id, so parallel runs stay
// apart, but two Scenes alive at once in one process would share it, and the first one destroyed
// would delete the other's art.
class Scene {
 public:
  Scene() : m_root(fs::temp_directory_path() / ("hedgerow_bench_render_" + std::to_string(getpid()))) {
    log_set_min_level(LogLevel::Error);
    fs::create_directories(m_root / "art");
    // Each temporary stream closes at the end of its statement, so the SVG is complete on disk
    // before the cache can read it.
    for (const auto& art : kArt) std::ofstream(m_root / "art" / art[0]) << art[1];
    m_backend = create_headless_backend(1280, 720);
    // The cache is handed a reference to the backend, so the backend has to be created first.
    m_art = std::make_unique<ArtCache>(*m_backend, m_root);
  }
  ~Scene() {
    // The cache goes before the backend it was given. Both are reset by hand because members would
    // otherwise be destroyed only after this body, when the folder is already gone.
    m_art.reset();
    m_backend.reset();
    fs::remove_all(m_root);
  }

  // One battlefield-like frame: 600 sprites in rows, 200 shapes (shadows, bars, highlights),
  // 50 labels. `tick` moves things so no two frames are the same picture.
  void frame(int tick, bool fresh_texts) {
    RenderBackend& r = *m_backend;
    r.begin_frame({0.35f, 0.6f, 0.25f, 1});
    for (int i = 0; i < 600; ++i) {
      const auto& art = kArt[i % 4];
      // Multiplying by 37 and 11 scatters the sprites without a random generator, so each run
      // draws the same layout: i = 5 gives 185 % 170 = 15, hence x = -6.5, and y = -4 + 5.5 = 1.5.
      // The drift wraps after 50 ticks and stays below half a unit.
      const float x = -8 + float((i * 37) % 170) / 10.f + 0.01f * float(tick % 50);
      const float y = -4 + float((i * 11) % 80) / 10.f;
      // Five sizes from 0.8 to 1.2 that depend on i alone, not on tick. With four pictures that
      // makes at most 20 different load requests, all met in the first frame; a size that changed
      // with tick would bring rasterising into the steady state.
      const float scale = 0.8f + 0.4f * float(i % 5) / 4.f;
      // Only the sun picture turns, three degrees a tick: sprite 3 stands at 39 degrees on tick 0
      // and 42 on tick 1.
      const float angle = (i % 4 == 3) ? float((i * 13 + tick * 3) % 360) : 0.f;
      const float facing = (i % 7 == 0) ? -1.f : 1.f;
      const Affine world = Affine::trs(x, y, angle, facing * scale, scale);
      const float w_units = 1.2f, h_units = i % 4 == 2 ? 2.4f : 1.2f;
      // Adding 0.5 before the cast rounds to the nearest pixel. The sizes use scale without
      // facing, so a mirrored sprite still asks for a positive width and shares the picture of its
      // unmirrored twin.
      const int px_w = int(w_units * scale * m_camera.pixels_per_unit() + 0.5f);
      const int px_h = int(h_units * scale * m_camera.pixels_per_unit() + 0.5f);
      const ImageId image = m_art->load(art[0], px_w, px_h);
      r.draw_image(image, m_camera.sprite_transform(world, w_units, h_units), {1, 1, 1, i % 9 == 0 ? 0.6f : 1.f});
    }
    for (int i = 0; i < 200; ++i) {
      // A new ShapeDef for each shape keeps the outline or corner radius of one kind from carrying
      // over to the next.
      ShapeDef s;
      const float x = float((i * 53) % 1280), y = float((i * 29) % 720);
      switch (i % 4) {
        case 0: s.kind = ShapeKind::Ellipse, s.size = {50, 16}, s.fill = {0, 0, 0, 0.3f}; break;
        case 1: s.kind = ShapeKind::Rect, s.size = {60, 8}, s.fill = {0.9f, 0.1f, 0.1f, 1}; break;
        case 2:
          s.kind = ShapeKind::RoundedRect, s.size = {90, 40}, s.corner_radius = 10, s.fill = {1, 1, 1, 0.8f};
          s.outline = {0.2f, 0.2f, 0.2f, 1}, s.outline_width = 2;
          break;
        default:
          s.kind = ShapeKind::Polygon, s.points = {{0, -20}, {18, 10}, {6, 4}, {0, 22}, {-6, 4}, {-18, 10}};
          s.fill = {1, 0.85f, 0.2f, 1};
          break;
      }
      // Shapes are placed directly in pixels, without the camera, and do not depend on tick. The
      // angle runs from 0 to 165 degrees, so most are drawn tilted: the ellipses, for instance, at
      // 0, 60 and 120.
      r.draw_shape(s, Affine::trs(x, y, float(i % 12) * 15.f, 1, 1));
    }
    TextDef t;
    t.size_px = 22;
    t.color = {1, 1, 1, 1};
    t.align = TextAlign::Centre;
    for (int i = 0; i < 50; ++i) {
      t.utf8 = kLabels[i % 10];
      // tick * 5 + i never repeats between frames: tick 3 appends 15 to 19, tick 4 appends 20 to
      // 24. A text cache therefore cannot answer these five, while the other 45 stay the same. The
      // suffix does not pile up, as utf8 is assigned anew above.
      if (fresh_texts && i < 5) t.utf8 += " " + std::to_string(tick * 5 + i);
      r.draw_text(t, Vec2{float(60 + (i % 10) * 120), float(40 + (i / 10) * 140)});
    }
    r.end_frame();
  }

  RenderBackend& backend() { return *m_backend; }

 private:
  fs::path m_root;
  Camera m_camera;
  std::unique_ptr<RenderBackend> m_backend;
  std::unique_ptr<ArtCache> m_art;
};

// Steady state: art rasterised and labels cached after the first frame.
void BM_HeadlessFrame(benchmark::State& state) {
  Scene scene;
  // Tick 0 is drawn outside the timed loop to take the first loads; the optional PNG shows this
  // frame.
  scene.frame(0, false);
  if (const char* png = std::getenv("HEDGEROW_BENCH_PNG")) scene.backend().save_png(png);
  int tick = 0;
  for (auto _ : state) scene.frame(++tick, false);
  // These figures repeat the loop bounds in Scene::frame and must change with them.
  state.counters["quads"] = 600;
  state.counters["shapes"] = 200;
  state.counters["texts"] = 50;
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

// The same frame with five labels changing every frame (counters), so each frame renders new strings.
void BM_HeadlessFrameChangingTexts(benchmark::State& state) {
  Scene scene;
  // The warm-up uses ticks from 0 and the loop from 1, so none of its numbered strings comes back
  // in a timed frame.
  scene.frame(0, true);
  int tick = 0;
  for (auto _ : state) scene.frame(++tick, true);
}
BENCHMARK(BM_HeadlessFrameChangingTexts)->Unit(benchmark::kMillisecond);

// Loading one SVG afresh at a size: reading, the trial raster that checks it, and the raster itself.
void BM_RasteriseSvg(benchmark::State& state) {
  Scene scene;
  const fs::path root = fs::temp_directory_path() / ("hedgerow_bench_raster_" + std::to_string(getpid()));
  fs::create_directories(root / "art");
  std::ofstream(root / "art" / kArt[0][0]) << kArt[0][1];
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A new cache in each iteration has nothing loaded yet, so load cannot return an earlier
    // result. Its construction and destruction are timed too.
    ArtCache art(scene.backend(), root);
    benchmark::DoNotOptimize(art.load(kArt[0][0], size, size));
  }
  fs::remove_all(root);
}
// 256 has 16 times the pixels of 64, which helps tell the cost per pixel from the fixed cost of
// reading and parsing.
BENCHMARK(BM_RasteriseSvg)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hr

BENCHMARK_MAIN();
