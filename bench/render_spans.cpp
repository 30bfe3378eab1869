// Milliseconds per 1280x720 frame of scaled and rotated art alone, through our rasteriser's
// eight-pixel spans and its four-pixel ones: 1,400 quads of game-sized pictures at random angles,
// sizes and tints, as a full lawn's armatures draw them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/render_soft.h"

namespace {

using hr::soft::Rasteriser;
using hr::soft::Texture;

// A round blob with a soft rim and clear corners, as rasterised art looks.
Texture blob(int w, int h, uint32_t colour) {
  std::vector<uint32_t> argb(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1, r = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp((1 - r) * 8, 0.f, 1.f);
      argb[size_t(y) * w + x] = uint32_t(a * 255) << 24 | (colour & 0xffffffu);
    }
  return hr::soft::make_texture(argb.data(), w, h, w * 4);
}

struct Quad {
  int picture;
  SDL_Vertex verts[4];
};

// Range 0: 1 for eight-pixel spans, 0 for four.
void BM_RotatedArt(benchmark::State& state) {
  const bool wide = state.range(0) != 0;
  if (wide && !Rasteriser::wide_spans()) {
    state.SkipWithError("no 256-bit integer vectors on this machine");
    return;
  }
  std::mt19937 rng(7);
  std::vector<Texture> pictures;
  for (int i = 0; i < 24; ++i) pictures.push_back(blob(20 + int(rng() % 60), 20 + int(rng() % 60), rng()));
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<Quad> quads(1400);
  for (Quad& q : quads) {
    q.picture = int(rng() % pictures.size());
    const Texture& t = pictures[size_t(q.picture)];
    const float cx = 640 + 600 * (unit(rng) - 0.5f) * 2, cy = 360 + 340 * (unit(rng) - 0.5f) * 2;
    const float angle = (unit(rng) - 0.5f) * 1.2f, scale = 0.8f + 0.4f * unit(rng);
    const float c = std::cos(angle) * scale, s = std::sin(angle) * scale, w = float(t.width), h = float(t.height);
    const SDL_Color tint = rng() % 5 == 0 ? SDL_Color{255, 200, 200, 180} : SDL_Color{255, 255, 255, 255};
    const float corner[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k)
      q.verts[k] = {{cx + c * corner[k][0] - s * corner[k][1], cy + s * corner[k][0] + c * corner[k][1]}, tint,
                    {uv[k][0], uv[k][1]}};
  }
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  Rasteriser raster(frame, wide);
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    raster.clear({40, 90, 40, 255});
    for (const Quad& q : quads) raster.draw(&pictures[size_t(q.picture)], q.verts, 4, indices, 6);
    raster.finish();
    benchmark::DoNotOptimize(frame->pixels);
  }
  SDL_FreeSurface(frame);
  state.SetLabel(wide ? "eight-pixel spans" : "four-pixel spans");
}
BENCHMARK(BM_RotatedArt)->Arg(1)->Arg(0)->ArgName("wide")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
