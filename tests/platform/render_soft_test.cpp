// The eight-pixel spans of scaled and rotated art give the same pixels as the four-pixel ones,
// bit for bit, over random pictures, shapes, tints and frames; and flat fills cover exactly the
// pixels they should.
#include "platform/render_soft.h"

#include "platform/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace hr::soft {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface frame(int w, int h, const std::vector<uint32_t>& pixels) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch), pixels.data() + size_t(y) * size_t(w),
                size_t(w) * 4);
  return s;
}

uint32_t pixel(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch))[x];
}

// Art as it comes: stretches of clear, opaque and soft texels, so groups of eight may be wholly
// clear or wholly opaque, and single texels of any alpha between.
Texture picture(std::mt19937& rng, int w, int h) {
  std::vector<uint32_t> argb(size_t(w) * size_t(h));
  std::uniform_int_distribution<uint32_t> byte(0, 255), kind(0, 3), stretch(1, 12);
  for (size_t i = 0; i < argb.size();) {
    const uint32_t k = kind(rng), a = k == 0 ? 0 : k == 1 ? 255 : byte(rng);
    for (uint32_t n = stretch(rng); n > 0 && i < argb.size(); --n, ++i)
      argb[i] = (k == 3 ? byte(rng) : a) << 24 | byte(rng) << 16 | byte(rng) << 8 | byte(rng);
  }
  return make_texture(argb.data(), w, h, w * 4);
}

TEST(SoftRasteriser, WideSpansDrawTheSamePixelsAsNarrowOnes) {
  if (!Rasteriser::wide_spans()) GTEST_SKIP() << "this machine has no 256-bit integer vectors";
  std::mt19937 rng(20261228);
  std::uniform_real_distribution<float> unit(0, 1);
  const auto between = [&](float lo, float hi) { return lo + (hi - lo) * unit(rng); };
  std::vector<Texture> pictures;
  for (int i = 0; i < 12; ++i) {
    const int w = 1 + int(rng() % 90), h = 1 + int(rng() % 90);
    pictures.push_back(picture(rng, w, h));
  }
  const int kW = 173, kH = 131;  // odd sizes, so spans end at every offset of a group
  for (int round = 0; round < 40; ++round) {
    std::vector<uint32_t> under(size_t(kW) * kH);
    for (uint32_t& p : under) p = 0xff000000u | (rng() & 0xffffffu);
    const Surface narrow_frame = frame(kW, kH, under), wide_frame = frame(kW, kH, under);
    Rasteriser narrow(narrow_frame.get(), false), wide(wide_frame.get(), true);
    for (int q = 0; q < 60; ++q) {
      const Texture& tex = pictures[rng() % pictures.size()];
      // A quad: a centre anywhere, frame edges included, two sides of any length and angle
      // (mirrored now and then), and texture coordinates mostly inside, sometimes past, the picture.
      const float cx = between(-40, kW + 40), cy = between(-40, kH + 40), angle = between(0, 6.2832f);
      const float sx = between(0.3f, 3.f) * float(tex.width), sy = between(0.3f, 3.f) * float(tex.height);
      const float skew = rng() % 4 == 0 ? between(-0.5f, 0.5f) : 0.f, flip = rng() % 3 == 0 ? -1.f : 1.f;
      const SDL_FPoint e1{std::cos(angle) * sx * flip, std::sin(angle) * sx * flip};
      const SDL_FPoint e2{-std::sin(angle + skew) * sy, std::cos(angle + skew) * sy};
      const SDL_FPoint a{cx - (e1.x + e2.x) / 2, cy - (e1.y + e2.y) / 2};
      const float u0 = rng() % 4 == 0 ? between(-0.3f, 0.2f) : 0.f, u1 = rng() % 4 == 0 ? between(0.8f, 1.3f) : 1.f;
      const float v0 = rng() % 4 == 0 ? between(-0.3f, 0.2f) : 0.f, v1 = rng() % 4 == 0 ? between(0.8f, 1.3f) : 1.f;
      const int tint_kind = int(rng() % 4);
      const SDL_Color tint = tint_kind == 0 ? SDL_Color{255, 255, 255, 255}
                             : tint_kind == 1 ? SDL_Color{255, 255, 255, uint8_t(rng())}
                                              : SDL_Color{uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
      const SDL_Vertex verts[4] = {{a, tint, {u0, v0}},
                                   {{a.x + e1.x, a.y + e1.y}, tint, {u1, v0}},
                                   {{a.x + e1.x + e2.x, a.y + e1.y + e2.y}, tint, {u1, v1}},
                                   {{a.x + e2.x, a.y + e2.y}, tint, {u0, v1}}};
      // Now and then a lone triangle instead of the quad.
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      const int count = rng() % 5 == 0 ? 3 : 6;
      narrow.draw(&tex, verts, 4, indices, count);
      wide.draw(&tex, verts, 4, indices, count);
    }
    narrow.finish();
    wide.finish();
    int drawn = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) drawn += pixel(wide_frame.get(), x, y) != under[size_t(y) * kW + x];
    ASSERT_GT(drawn, kW * kH / 4) << "round " << round << " drew almost nothing";
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        ASSERT_EQ(pixel(wide_frame.get(), x, y), pixel(narrow_frame.get(), x, y))
            << "round " << round << ", pixel (" << x << ", " << y << ")";
  }
}

// Both span widths share the walk down a fill's rows, so the comparison above cannot see it go
// wrong: here flat quads and triangles at any angle, over frame edges, must cover exactly the
// pixels whose centres lie inside them (those within a hair of an edge go either way).
TEST(SoftRasteriser, FlatFillsCoverThePixelsWhoseCentresLieInside) {
  std::mt19937 rng(1228);
  std::uniform_real_distribution<float> unit(0, 1);
  const auto between = [&](float lo, float hi) { return lo + (hi - lo) * unit(rng); };
  const int kW = 97, kH = 83;
  const uint32_t kUnder = 0xff102030u, kFill = 0xffb0a0c0u;
  const std::vector<uint32_t> under(size_t(kW) * kH, kUnder);
  for (const bool wide : {false, true}) {
    if (wide && !Rasteriser::wide_spans()) continue;
    for (int round = 0; round < 300; ++round) {
      const Surface frame_surface = frame(kW, kH, under);
      Rasteriser raster(frame_surface.get(), wide);
      const float cx = between(-20, kW + 20), cy = between(-20, kH + 20), angle = between(0, 6.2832f);
      const float sx = between(1, 70), sy = between(1, 70), skew = between(-0.6f, 0.6f);
      const SDL_FPoint e1{std::cos(angle) * sx, std::sin(angle) * sx};
      const SDL_FPoint e2{-std::sin(angle + skew) * sy, std::cos(angle + skew) * sy};
      const SDL_FPoint a{cx - (e1.x + e2.x) / 2, cy - (e1.y + e2.y) / 2};
      const SDL_FPoint corners[4] = {a, {a.x + e1.x, a.y + e1.y}, {a.x + e1.x + e2.x, a.y + e1.y + e2.y},
                                     {a.x + e2.x, a.y + e2.y}};
      const SDL_Color colour{0xb0, 0xa0, 0xc0, 255};
      const SDL_Vertex verts[4] = {{corners[0], colour, {}}, {corners[1], colour, {}}, {corners[2], colour, {}},
                                   {corners[3], colour, {}}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      const int count = round % 3 == 0 ? 3 : 6;  // a lone triangle now and then
      raster.draw(nullptr, verts, 4, indices, count);
      raster.finish();
      const int sides = count == 3 ? 3 : 4;
      const SDL_FPoint ring[4] = {corners[0], corners[1], corners[2], count == 3 ? corners[0] : corners[3]};
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          // Signed distance of the centre to each side, inside positive whatever the winding.
          const float px = float(x) + 0.5f, py = float(y) + 0.5f;
          float nearest = 1e9f;
          const float turn = e1.x * e2.y - e1.y * e2.x > 0 ? 1.f : -1.f;
          for (int k = 0; k < sides; ++k) {
            const SDL_FPoint p = ring[k], q = ring[(k + 1) % sides];
            const float len = std::hypot(q.x - p.x, q.y - p.y);
            nearest = std::min(nearest, turn * ((q.x - p.x) * (py - p.y) - (q.y - p.y) * (px - p.x)) / len);
          }
          if (std::fabs(nearest) < 1e-3f) continue;
          ASSERT_EQ(pixel(frame_surface.get(), x, y), nearest > 0 ? kFill : kUnder)
              << (wide ? "wide" : "narrow") << ", round " << round << ", pixel (" << x << ", " << y << ")";
        }
    }
  }
}

// The frame filled in bands on a pool draws what one band over the whole frame draws, bit for bit:
// art at any angle across the bands' edges, tints, flat shapes, clears, a backdrop picture and a
// veil over it, spans ending at every offset of a group near a band's last pixel.
TEST(SoftRasteriser, BandsOnAPoolDrawTheSinglePassPixels) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> unit(0, 1);
  const auto between = [&](float lo, float hi) { return lo + (hi - lo) * unit(rng); };
  const int kW = 211, kH = 517;  // tall, so there are many bands, and odd
  std::vector<Texture> pictures;
  for (int i = 0; i < 8; ++i) pictures.push_back(picture(rng, 1 + int(rng() % 120), 1 + int(rng() % 120)));
  std::vector<uint32_t> opaque(size_t(kW) * kH);
  for (uint32_t& p : opaque) p = 0xff000000u | (rng() & 0xffffffu);
  const Texture backdrop = make_texture(opaque.data(), kW, kH, kW * 4);
  const std::vector<uint32_t> under(size_t(kW) * kH, 0xff204060u);
  WorkerPool pool2(2), pool3(3), pool5(5);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const Surface single_frame = frame(kW, kH, under);
    Rasteriser single(single_frame.get());
    std::vector<Surface> frames;
    std::vector<std::unique_ptr<Rasteriser>> banded;
    for (WorkerPool* pool : {&pool2, &pool3, &pool5}) {
      frames.push_back(frame(kW, kH, under));
      banded.push_back(std::make_unique<Rasteriser>(frames.back().get(), Rasteriser::wide_spans(), pool));
    }
    const auto both = [&](const Texture* tex, const SDL_Vertex* verts, int n, const int* indices, int count) {
      single.draw(tex, verts, n, indices, count);
      for (auto& r : banded) r->draw(tex, verts, n, indices, count);
    };
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    const auto cover = [&](const Texture* tex, SDL_Color c) {
      const SDL_Vertex v[4] = {{{0, 0}, c, {0, 0}}, {{float(kW), 0}, c, {1, 0}}, {{float(kW), float(kH)}, c, {1, 1}},
                               {{0, float(kH)}, c, {0, 1}}};
      both(tex, v, 4, quad, 6);
    };
    if (round % 3 == 0) {
      single.clear({10, 20, 30, 255});
      for (auto& r : banded) r->clear({10, 20, 30, 255});
    }
    if (round % 4 == 1) cover(&backdrop, {255, 255, 255, 255});
    if (round % 4 == 1 && round % 8 == 1) cover(nullptr, {0, 0, 0, 120});  // a veil over the backdrop
    for (int q = 0; q < 80; ++q) {
      const bool flat = rng() % 4 == 0;
      const Texture& tex = pictures[rng() % pictures.size()];
      const float cx = between(-30, kW + 30), cy = between(-30, kH + 30), angle = rng() % 2 ? between(0, 6.2832f) : 0.f;
      const float sx = between(0.5f, 2.5f) * float(tex.width), sy = between(0.5f, 2.5f) * float(tex.height);
      const SDL_FPoint e1{std::cos(angle) * sx, std::sin(angle) * sx}, e2{-std::sin(angle) * sy, std::cos(angle) * sy};
      const SDL_FPoint a{cx - (e1.x + e2.x) / 2, cy - (e1.y + e2.y) / 2};
      const SDL_Color tint = rng() % 3 ? SDL_Color{255, 255, 255, 255}
                                       : SDL_Color{uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
      const SDL_Vertex verts[4] = {{a, tint, {0, 0}},
                                   {{a.x + e1.x, a.y + e1.y}, tint, {1, 0}},
                                   {{a.x + e1.x + e2.x, a.y + e1.y + e2.y}, tint, {1, 1}},
                                   {{a.x + e2.x, a.y + e2.y}, tint, {0, 1}}};
      both(flat ? nullptr : &tex, verts, 4, quad, rng() % 5 == 0 ? 3 : 6);
    }
    single.finish();
    for (size_t k = 0; k < banded.size(); ++k) {
      banded[k]->finish();
      for (int y = 0; y < kH; ++y)
        ASSERT_EQ(std::memcmp(static_cast<uint8_t*>(frames[k]->pixels) + size_t(y) * size_t(frames[k]->pitch),
                              static_cast<uint8_t*>(single_frame->pixels) + size_t(y) * size_t(single_frame->pitch),
                              size_t(kW) * 4),
                  0)
            << "pool " << k << ", row " << y;
    }
  }
}

// A pool runs every task once, on its threads and the caller, and is reused call after call.
TEST(WorkerPool, RunsEveryTaskOnceACall) {
  for (unsigned threads : {1u, 2u, 4u}) {
    WorkerPool pool(threads);
    for (size_t count : {size_t(0), size_t(1), size_t(3), size_t(64)}) {
      std::vector<int> runs(count, 0);
      pool.run(count, [&](size_t i) { ++runs[i]; });
      EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), static_cast<std::ptrdiff_t>(count)) << threads << " threads";
    }
  }
}

// HEDGEROW_THREADS sets the count when it is a whole number from 1 to 64; anything else leaves it
// to the CPUs the process may run on, within the cap.
TEST(WorkerPool, DefaultThreadsTakeTheEnvironmentsCountOrTheCpus) {
  const char* kept = std::getenv("HEDGEROW_THREADS");
  const std::string before = kept ? kept : "";
  unsetenv("HEDGEROW_THREADS");
  const unsigned cpus = WorkerPool::default_threads(64);
  EXPECT_GE(cpus, 1u);
  EXPECT_LE(WorkerPool::default_threads(2), 2u);
  const struct {
    const char* value;
    unsigned want;
  } cases[] = {{"3", 3}, {"64", 64}, {"1", 1}, {"0", cpus}, {"65", cpus}, {"2x", cpus}, {"", cpus}, {"-4", cpus}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    setenv("HEDGEROW_THREADS", c.value, 1);
    EXPECT_EQ(WorkerPool::default_threads(64), c.want);
  }
  if (kept) setenv("HEDGEROW_THREADS", before.c_str(), 1);
  else unsetenv("HEDGEROW_THREADS");
}

}  // namespace
}  // namespace hr::soft
