// The headless frame our own rasteriser draws matches SDL's software renderer, the reference the
// window's look is held to, on the game's own scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/registry.h"
#include "core/Data_单位主属性.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/presentation.h"
#include "platform/render_backend.h"

namespace hr {
namespace {

struct Difference {
  int far_pixels = 0;  // no reference pixel within one pixel of it is within the tolerance
  double mean = 0;     // mean absolute difference per channel to the nearest-matching neighbour
  int worst = 0;
};

// SDL blends round down by a level or two (its alpha over an opaque frame even drops to 253). Edges may also fall one pixel apart: SDL's software
// blits truncate their corners where our filler (and the GPU) takes the pixels whose centres are
// covered, so each pixel is held to its best match among the reference's 3 x 3 around it.
constexpr int kTolerance = 24;

std::vector<Rgba8> frame_of(RenderBackend& r) {
  std::vector<Rgba8> out;
  out.reserve(size_t(r.design_width()) * size_t(r.design_height()));
  for (int y = 0; y < r.design_height(); ++y)
    for (int x = 0; x < r.design_width(); ++x) out.push_back(r.read_pixel(x, y));
  return out;
}

Difference compare(RenderBackend& own, RenderBackend& reference) {
  const int w = own.design_width(), h = own.design_height();
  const std::vector<Rgba8> a = frame_of(own), b = frame_of(reference);
  Difference d;
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba8 p = a[size_t(y) * w + x];
      int best = 256, best_sum = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int qx = std::clamp(x + dx, 0, w - 1), qy = std::clamp(y + dy, 0, h - 1);
          const Rgba8 q = b[size_t(qy) * w + qx];
          const int diff = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
          if (diff < best)
            best = diff, best_sum = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
        }
      sum += best_sum;
      d.worst = std::max(d.worst, best);
      d.far_pixels += best > kTolerance;
    }
  d.mean = sum / (4.0 * w * h);
  return d;
}

void lawn_battle(Engine& e) {
  for (const char* name : {"割草机1", "割草机2", "割草机3", "割草机4", "割草机5", "失败底线"}) e.destroy(e.find(name));
  e.frame(0.02f);
  const float rows[] = {2.0f, 0.4f, -1.2f, -2.8f, -4.4f};
  for (int i = 0; i < 10; ++i) {
    GameObject* plant = e.instantiate("Obj_豌豆射手");
    plant->set_position({-5.5f + 1.6f * float(i % 3), rows[i % 5], 0});
    auto* p = plant->get_component<Data_单位主属性>();
    p->判断_阵营 = 1, p->判断_前进方向 = 1;
    GameObject* zombie = e.instantiate("Obj_普通僵尸");
    zombie->set_position({2.0f + 0.7f * float(i), rows[i % 5], 0});
    auto* z = zombie->get_component<Data_单位主属性>();
    z->判断_阵营 = 2, z->判断_前进方向 = -1;
  }
  for (int i = 0; i < 75; ++i) e.frame(0.02f);  // walking, shooting, peas in flight
}

TEST(DrawMatch, OwnRasteriserMatchesSdlsOnTheGamesScenes) {
  log_set_min_level(LogLevel::Error);
  register_all_components();
  const struct {
    const char* scene;
    bool battle;
  } cases[] = {{"场景_主菜单", false}, {"场景_关卡选择", false}, {"场景_测试_草坪", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Engine engine;
    engine.load_scene_now(c.scene);
    if (c.battle) lawn_battle(engine);
    else for (int i = 0; i < 300; ++i) engine.frame(0.02f);  // past the opening notice
    RenderDef reference;
    reference.headless_rasteriser = Rasteriser::Sdl;
    Presentation own(create_headless_backend(1280, 720), engine.assets().root());
    Presentation sdl(create_headless_backend(1280, 720, reference), engine.assets().root());
    own.draw(engine);
    sdl.draw(engine);
    if (const char* dir = std::getenv("HEDGEROW_MATCH_PNG")) {
      own.save_png(std::string(dir) + "/" + c.scene + "_own.png");
      sdl.save_png(std::string(dir) + "/" + c.scene + "_sdl.png");
    }
    const Difference d = compare(own.backend(), sdl.backend());
    // Whole pictures out of place, a wrong blend or a lost tint would push these far over.
    EXPECT_LT(d.far_pixels, 1280 * 720 / 200) << "worst channel difference " << d.worst;
    EXPECT_LT(d.mean, 2.0);
  }
  log_set_min_level(LogLevel::Info);
}

// Filling the frame in bands on several threads draws the very frame one thread draws.
TEST(DrawMatch, BandsOnThreadsDrawTheSingleThreadedFrameBitForBit) {
  log_set_min_level(LogLevel::Error);
  register_all_components();
  for (const char* scene : {"场景_主菜单", "场景_关卡选择", "场景_测试_草坪"}) {
    SCOPED_TRACE(scene);
    Engine engine;
    engine.load_scene_now(scene);
    if (std::string_view(scene) == "场景_测试_草坪") lawn_battle(engine);
    else for (int i = 0; i < 300; ++i) engine.frame(0.02f);
    RenderDef one;
    one.raster_threads = 1;
    Presentation single(create_headless_backend(1280, 720, one), engine.assets().root());
    single.draw(engine);
    const std::vector<Rgba8> want = frame_of(single.backend());
    for (unsigned threads : {2u, 3u, 7u}) {
      SCOPED_TRACE(threads);
      RenderDef def;
      def.raster_threads = threads;
      Presentation banded(create_headless_backend(1280, 720, def), engine.assets().root());
      // Two frames: the second starts from the first's pixels, as play does.
      banded.draw(engine);
      banded.present();
      banded.draw(engine);
      EXPECT_TRUE(frame_of(banded.backend()) == want);
    }
  }
  log_set_min_level(LogLevel::Info);
}

}  // namespace
}  // namespace hr
