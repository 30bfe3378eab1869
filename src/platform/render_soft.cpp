// The headless frame's own triangle filler: spans per row, texture coordinates stepped in 16.16
// fixed point (one division per triangle, none per pixel), premultiplied texels so a blend is one
// multiply of the destination, and the tint folded into the texel fetch.
#include "platform/render_soft.h"

#include "platform/worker_pool.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hr::soft {
namespace {

// x * f / 255, rounded, on all four bytes of x at once (f in 0..255).
inline uint32_t scale4(uint32_t x, uint32_t f) {
  uint32_t rb = (x & 0x00ff00ffu) * f + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  uint32_t ag = ((x >> 8) & 0x00ff00ffu) * f + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return rb | ag;
}

inline uint32_t mul255(uint32_t a, uint32_t b) {
  const uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// A premultiplied source over the destination. A premultiplied channel never exceeds its alpha,
// so the sum stays within a byte.
inline void over(uint32_t& dst, uint32_t src) {
  const uint32_t a = src >> 24;
  if (a == 255) dst = src;
  else if (a != 0) dst = src + scale4(dst, 255 - a);
}

// The same without a branch, for long runs the compiler can vectorise: alpha 255 scales the
// destination by 0 and alpha 0 keeps it exactly.
inline uint32_t blend(uint32_t dst, uint32_t src) { return src + scale4(dst, 255 - (src >> 24)); }

// Four pixels at a time, in vectors both compilers map to the machine's SIMD registers: each
// 32-bit pixel is two 16-bit lanes (red and blue, alpha and green), so one 16-bit multiply scales
// two channels of every pixel.
using U32x4 = uint32_t __attribute__((vector_size(16)));
using U16x8 = uint16_t __attribute__((vector_size(16)));

inline U32x4 load4(const uint32_t* p) {
  U32x4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store4(uint32_t* p, U32x4 v) { std::memcpy(p, &v, sizeof v); }

// t / 255 rounded, t being a product of two bytes plus 128, on eight 16-bit lanes: the high half
// of t * 257, which is (t + (t >> 8)) >> 8 for every t below 65536, in one multiply.
inline U16x8 div255(U16x8 t) {
  return reinterpret_cast<U16x8>(_mm_mulhi_epu16(reinterpret_cast<__m128i>(t), _mm_set1_epi16(257)));
}

// scale4 on four pixels, each by its own factor (0..255 in both 16-bit halves of its lane).
inline U32x4 scale4x4(U32x4 x, U16x8 f) {
  const U16x8 rb = reinterpret_cast<U16x8>(x & 0x00ff00ffu), ag = reinterpret_cast<U16x8>((x >> 8) & 0x00ff00ffu);
  return reinterpret_cast<U32x4>(div255(rb * f + 128)) | (reinterpret_cast<U32x4>(div255(ag * f + 128)) << 8);
}

// The same with one factor for red and blue and another for alpha and green.
inline U32x4 scale4x4(U32x4 x, U16x8 f_rb, U16x8 f_ag) {
  const U16x8 rb = reinterpret_cast<U16x8>(x & 0x00ff00ffu), ag = reinterpret_cast<U16x8>((x >> 8) & 0x00ff00ffu);
  return reinterpret_cast<U32x4>(div255(rb * f_rb + 128)) | (reinterpret_cast<U32x4>(div255(ag * f_ag + 128)) << 8);
}

// Each source pixel over its destination pixel, n of them.
void blend_row(uint32_t* dst, const uint32_t* src, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const U32x4 s = load4(src + i);
    const U32x4 keep = 255 - (s >> 24);
    store4(dst + i, s + scale4x4(load4(dst + i), reinterpret_cast<U16x8>(keep | (keep << 16))));
  }
  for (; i < n; ++i) dst[i] = blend(dst[i], src[i]);
}

void fill_row(uint32_t* dst, uint32_t colour, int n) {
  const U32x4 c = U32x4{} + colour;
  int i = 0;
  for (; i + 4 <= n; i += 4) store4(dst + i, c);
  for (; i < n; ++i) dst[i] = colour;
}

using U32x8 = uint32_t __attribute__((vector_size(32)));
using U16x16 = uint16_t __attribute__((vector_size(32)));

// keep / 255 as (keep + keep / 128) / 256: exact at 0 and 255 and never more than a level off
// between, which takes the rounding out of the widest fills (screen-sized veils and panels).
inline uint32_t flat_factor(uint32_t keep) { return keep + (keep >> 7); }

// blend_flat's loop eight pixels at a time, for machines with 256-bit integer vectors; the same
// arithmetic, so the same pixels. Returns how many pixels it did.
__attribute__((target("avx2"))) int blend_flat8(uint32_t* dst, const uint32_t* under, uint32_t colour, int n) {
  const uint32_t k = flat_factor(255 - (colour >> 24));
  const U16x16 f = reinterpret_cast<U16x16>(U32x8{} + (k | (k << 16)));
  const U32x8 c = U32x8{} + colour;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    U32x8 x;
    std::memcpy(&x, under + i, sizeof x);
    const U16x16 rb = (reinterpret_cast<U16x16>(x & 0x00ff00ffu) * f) >> 8;
    const U16x16 ag = (reinterpret_cast<U16x16>((x >> 8) & 0x00ff00ffu) * f) >> 8;
    const U32x8 out = c + (reinterpret_cast<U32x8>(rb) | (reinterpret_cast<U32x8>(ag) << 8));
    std::memcpy(dst + i, &out, sizeof out);
  }
  return i;
}

const bool kHasAvx2 = [] {
  __builtin_cpu_init();  // this runs among the constructors, possibly before the one that would
  return __builtin_cpu_supports("avx2") != 0;
}();

// One translucent premultiplied colour over n pixels of `under`, written to dst (which may be `under`).
void blend_flat(uint32_t* dst, const uint32_t* under, uint32_t colour, int n) {
  const uint32_t keep = 255 - (colour >> 24);
  const uint32_t k = flat_factor(keep);
  const U16x8 f = reinterpret_cast<U16x8>(U32x4{} + (k | (k << 16)));
  const U32x4 c = U32x4{} + colour;
  int i = kHasAvx2 ? blend_flat8(dst, under, colour, n) : 0;
  for (; i + 4 <= n; i += 4) {
    const U32x4 x = load4(under + i);
    const U16x8 rb = (reinterpret_cast<U16x8>(x & 0x00ff00ffu) * f) >> 8;
    const U16x8 ag = (reinterpret_cast<U16x8>((x >> 8) & 0x00ff00ffu) * f) >> 8;
    store4(dst + i, c + (reinterpret_cast<U32x4>(rb) | (reinterpret_cast<U32x4>(ag) << 8)));
  }
  for (; i < n; ++i) dst[i] = colour + scale4(under[i], keep);
}

// The tint as per-channel factors of a premultiplied texel: colour times the tint's alpha.
struct Tint {
  uint32_t r, g, b, a;
  bool white;
  explicit Tint(SDL_Color c)
      : r(mul255(c.r, c.a)), g(mul255(c.g, c.a)), b(mul255(c.b, c.a)), a(c.a),
        white(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {}
  uint32_t apply(uint32_t t) const {
    return mul255(t >> 24, a) << 24 | mul255((t >> 16) & 255, r) << 16 | mul255((t >> 8) & 255, g) << 8 |
           mul255(t & 255, b);
  }
  uint32_t flat() const { return a << 24 | r << 16 | g << 8 | b; }
};

inline bool all_zero(U32x4 v) {
  uint64_t h[2];
  std::memcpy(h, &v, sizeof h);
  return (h[0] | h[1]) == 0;
}

// n texels from `fetch` over the span, tinted when `Tinted`, four at a time. Untinted groups are
// blended without looking at them first: a clear texel keeps its pixel and an opaque one replaces
// it all the same, and at the ragged edges of small rotated parts the tests mispredicted more
// than the blend they saved. The fetch is taken by value: its coordinates then live in registers
// instead of being stored back past every pixel written.
template <bool Tinted, class Fetch>
void sampled_span(uint32_t* out, int n, Fetch fetch, const Tint& tint) {
  int i = 0;
  const U16x8 rb_tint = reinterpret_cast<U16x8>(U32x4{} + (tint.b | tint.r << 16));
  const U16x8 ag_tint = reinterpret_cast<U16x8>(U32x4{} + (tint.g | tint.a << 16));
  for (; i + 4 <= n; i += 4) {
    U32x4 s = fetch.next4();
    if constexpr (Tinted) {
      if (all_zero(s)) continue;
      s = scale4x4(s, rb_tint, ag_tint);
    }
    const U32x4 keep = 255 - (s >> 24);
    store4(out + i, s + scale4x4(load4(out + i), reinterpret_cast<U16x8>(keep | (keep << 16))));
  }
  // The last one to three pixels as one more group, through a copy so no pixel past the span is
  // touched; the lanes past its end fetch nothing and stay clear.
  if (const int rest = n - i; rest > 0) {
    U32x4 s = fetch.tail4(rest);
    if (all_zero(s)) return;
    if constexpr (Tinted) s = scale4x4(s, rb_tint, ag_tint);
    uint32_t under[4] = {};
    std::memcpy(under, out + i, size_t(rest) * 4);
    const U32x4 keep = 255 - (s >> 24);
    store4(under, s + scale4x4(load4(under), reinterpret_cast<U16x8>(keep | (keep << 16))));
    std::memcpy(out + i, under, size_t(rest) * 4);
  }
}

template <class Fetch>
void texture_span(uint32_t* out, int n, Fetch fetch, const Tint& tint) {
  if (tint.white) sampled_span<false>(out, n, fetch, tint);
  else sampled_span<true>(out, n, fetch, tint);
}

using I32x4 = int32_t __attribute__((vector_size(16)));

// Four successive 16.16 coordinates from `start`, each `step` on from the one before. Kept
// unsigned so that lanes past a span's end, which are never read, may wrap without harm.
inline U32x4 lanes(int32_t start, int32_t step) {
  const uint32_t s = uint32_t(start), d = uint32_t(step);
  return U32x4{s, s + d, s + 2 * d, s + 3 * d};
}
// The whole texel of each lane's coordinate.
inline I32x4 whole(U32x4 fixed) { return reinterpret_cast<I32x4>(fixed) >> 16; }

inline I32x4 clamp4(I32x4 x, int32_t last) {
  x = x < 0 ? I32x4{} : x;
  return x > last ? I32x4{} + last : x;
}

// Consecutive texels of one row, for pictures drawn at their own size.
struct RunFetch {
  const uint32_t* src;
  U32x4 next4() {
    const U32x4 t = load4(src);
    src += 4;
    return t;
  }
  U32x4 tail4(int rest) const {
    U32x4 t{};
    for (int k = 0; k < rest; ++k) t[k] = src[k];
    return t;
  }
};

// Texels along one texture row, u stepped in 16.16; `Clamp` for spans that run past its ends.
// Lane k holds the coordinate of the k-th texel on.
template <bool Clamp>
struct RowFetch {
  const uint32_t* src;
  U32x4 u;
  uint32_t step;
  int last;
  RowFetch(const uint32_t* row, int32_t u0, int32_t step_u, int last_x)
      : src(row), u(lanes(u0, step_u)), step(uint32_t(step_u)), last(last_x) {}
  U32x4 next4() {
    I32x4 x = whole(u);
    if constexpr (Clamp) x = clamp4(x, last);
    u += 4 * step;
    return U32x4{src[x[0]], src[x[1]], src[x[2]], src[x[3]]};
  }
  U32x4 tail4(int rest) const {
    I32x4 x = whole(u);
    if constexpr (Clamp) x = clamp4(x, last);
    U32x4 t{};
    for (int k = 0; k < rest; ++k) t[k] = src[x[k]];
    return t;
  }
};

// Texels along any line through the texture, u and v stepped in 16.16.
template <bool Clamp>
struct FreeFetch {
  const uint32_t* texels;
  U32x4 u, v;
  uint32_t step_u, step_v;
  int width, last_x, last_y;
  bool pairs;
  FreeFetch(const uint32_t* t, int32_t u0, int32_t v0, int32_t su, int32_t sv, int w, int h)
      : texels(t), u(lanes(u0, su)), v(lanes(v0, sv)), step_u(uint32_t(su)), step_v(uint32_t(sv)), width(w),
        last_x(w - 1), last_y(h - 1), pairs(w < 32768 && h < 32768) {}
  // Each lane's texel as y * width + x. When x, y and the width all fit 15 bits (all art but
  // the oddest), one multiply-add of the pair (x, y) by (1, width) gives it, where SSE2 has no
  // 32-bit multiply.
  I32x4 index(U32x4 fu, U32x4 fv) const {
    I32x4 x = whole(fu), y = whole(fv);
    if constexpr (Clamp) x = clamp4(x, last_x), y = clamp4(y, last_y);
    if (!pairs) return y * width + x;
    const U32x4 xy = reinterpret_cast<U32x4>(x) | (reinterpret_cast<U32x4>(y) << 16);
    return reinterpret_cast<I32x4>(_mm_madd_epi16(reinterpret_cast<__m128i>(xy), _mm_set1_epi32(width << 16 | 1)));
  }
  U32x4 next4() {
    const I32x4 at = index(u, v);
    u += 4 * step_u;
    v += 4 * step_v;
    return U32x4{texels[at[0]], texels[at[1]], texels[at[2]], texels[at[3]]};
  }
  U32x4 tail4(int rest) const {
    const I32x4 at = index(u, v);
    U32x4 t{};
    for (int k = 0; k < rest; ++k) t[k] = texels[at[k]];
    return t;
  }
};

// Texture spans eight pixels a step, for machines with 256-bit integer vectors: the same
// per-pixel arithmetic as sampled_span with FreeFetch, so the same pixels. Every lane's texel is
// clamped into the picture, which leaves the coordinates of spans inside it untouched, so one loop
// serves upright, scaled and rotated art alike and no lane, past the span's end or not, reads
// outside the texels.
namespace wide {

#define HR_AVX2 __attribute__((target("avx2"), always_inline)) inline

// x * f / 255 rounded on every byte, f per 16-bit lane (red and blue in f_rb, alpha and green in f_ag).
HR_AVX2 __m256i scale(__m256i x, __m256i f_rb, __m256i f_ag) {
  const __m256i low = _mm256_set1_epi32(0x00ff00ff), half = _mm256_set1_epi16(128), m257 = _mm256_set1_epi16(257);
  const __m256i rb = _mm256_and_si256(x, low), ag = _mm256_and_si256(_mm256_srli_epi32(x, 8), low);
  const __m256i rb_out = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(rb, f_rb), half), m257);
  const __m256i ag_out = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(ag, f_ag), half), m257);
  return _mm256_or_si256(rb_out, _mm256_slli_epi32(ag_out, 8));
}

// A premultiplied (and, when Tinted, tinted) source over the destination.
template <bool Tinted>
HR_AVX2 __m256i over(__m256i s, __m256i d, __m256i rb_tint, __m256i ag_tint) {
  if constexpr (Tinted) s = scale(s, rb_tint, ag_tint);
  const __m256i keep = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(s, 24));
  const __m256i f = _mm256_or_si256(keep, _mm256_slli_epi32(keep, 16));
  return _mm256_add_epi32(s, scale(d, f, f));
}

// The texels at eight indices, loaded one by one: here the hardware gather waited longer for its
// eight texels than eight plain loads did. The indices leave the vector two at a time, straight
// into general registers, which beat storing them and reading each back.
HR_AVX2 __m256i fetch(const uint32_t* texels, __m256i at) {
  const __m128i low = _mm256_castsi256_si128(at), high = _mm256_extracti128_si256(at, 1);
  const uint64_t pairs[4] = {uint64_t(_mm_cvtsi128_si64(low)), uint64_t(_mm_extract_epi64(low, 1)),
                             uint64_t(_mm_cvtsi128_si64(high)), uint64_t(_mm_extract_epi64(high, 1))};
  const auto t = [&](int k) { return int32_t(texels[uint32_t(pairs[k / 2] >> (32 * (k % 2)))]); };
  return _mm256_setr_epi32(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7));
}

struct Span {
  const uint32_t* texels;
  int32_t u, v, step_u, step_v;
  int width, height;
  const uint32_t* band_end;  // one past the band's last pixel: how far a whole group may reach
};

template <bool Tinted>
__attribute__((target("avx2"))) void span(uint32_t* out, int n, const Span& sp, const Tint& tint) {
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // Lane k's coordinate start + k * step, wrapping as unsigned 32-bit numbers like the narrow path.
  __m256i u = _mm256_add_epi32(_mm256_set1_epi32(sp.u), _mm256_mullo_epi32(lane, _mm256_set1_epi32(sp.step_u)));
  __m256i v = _mm256_add_epi32(_mm256_set1_epi32(sp.v), _mm256_mullo_epi32(lane, _mm256_set1_epi32(sp.step_v)));
  const __m256i du = _mm256_set1_epi32(int32_t(uint32_t(sp.step_u) * 8u));
  const __m256i dv = _mm256_set1_epi32(int32_t(uint32_t(sp.step_v) * 8u));
  const __m256i zero = _mm256_setzero_si256(), last_x = _mm256_set1_epi32(sp.width - 1),
                last_y = _mm256_set1_epi32(sp.height - 1), width = _mm256_set1_epi32(sp.width);
  const __m256i rb_tint = _mm256_set1_epi32(int32_t(tint.b | tint.r << 16));
  const __m256i ag_tint = _mm256_set1_epi32(int32_t(tint.g | tint.a << 16));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i x = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(u, 16), zero), last_x);
    const __m256i y = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), zero), last_y);
    const __m256i s = fetch(sp.texels, _mm256_add_epi32(_mm256_mullo_epi32(y, width), x));
    u = _mm256_add_epi32(u, du);
    v = _mm256_add_epi32(v, dv);
    // Clear texels keep their pixels exactly, tinted or not: a clear group writes nothing. An
    // untinted opaque group replaces its pixels, which the blend would only work out the long way.
    if (_mm256_testz_si256(s, s)) continue;
    auto* p = reinterpret_cast<__m256i*>(out + i);
    if (!Tinted && _mm256_testc_si256(s, _mm256_set1_epi32(int32_t(0xff000000u)))) _mm256_storeu_si256(p, s);
    else _mm256_storeu_si256(p, over<Tinted>(s, _mm256_loadu_si256(p), rb_tint, ag_tint));
  }
  if (const int rest = n - i; rest > 0) {
    // The last one to seven pixels under a mask: no pixel past the span is read or written.
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), lane);
    const __m256i x = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(u, 16), zero), last_x);
    const __m256i y = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), zero), last_y);
    const __m256i s = _mm256_and_si256(mask, fetch(sp.texels, _mm256_add_epi32(_mm256_mullo_epi32(y, width), x)));
    if (_mm256_testz_si256(s, s)) return;
    // Where the band goes on past the group, the whole eight pixels are read and written back,
    // those past the span unchanged: a masked store costs many times a plain one.
    if (out + i + 8 <= sp.band_end) {
      auto* p = reinterpret_cast<__m256i*>(out + i);
      const __m256i d = _mm256_loadu_si256(p);
      _mm256_storeu_si256(p, _mm256_blendv_epi8(d, over<Tinted>(s, d, rb_tint, ag_tint), mask));
      return;
    }
    auto* p = reinterpret_cast<int*>(out + i);
    _mm256_maskstore_epi32(p, mask, over<Tinted>(s, _mm256_maskload_epi32(p, mask), rb_tint, ag_tint));
  }
}

#undef HR_AVX2

}  // namespace wide

struct Point {
  float x, y, u, v;
};

bool finite(const SDL_Vertex& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.tex_coord.x) &&
         std::isfinite(v.tex_coord.y);
}

// Where a triangle edge crosses the row centre y. Endpoints come in (y, x) order, so an edge two
// triangles share is computed from the same numbers in both and lands on the same x.
struct Edge {
  float x0, y0, slope;
  Edge(const Point& a, const Point& b) : x0(a.x), y0(a.y), slope(b.y != a.y ? (b.x - a.x) / (b.y - a.y) : 0.f) {}
  float at(float y) const { return x0 + (y - y0) * slope; }
};

// The smallest whole number at or above x (|x| below 2^30); std::ceil is a library call without SSE4.1.
inline int ceil_int(float x) {
  const int t = static_cast<int>(x);
  return t + (float(t) < x);
}

// The first pixel row whose centre lies at or below y.
inline int row_at_or_below(float y) {
  return static_cast<int>(std::ceil(std::min(std::max(y, -1e9f), 1e9f) - 0.5f));
}

// Pixel columns whose centres lie in [left, right).
inline int first_column(float x) { return ceil_int(x - 0.5f); }

constexpr float kFixedOne = 65536.f;
constexpr float kFixedLimit = 1.f * (1 << 30);

inline int32_t to_fixed(float texels) {
  const float v = std::min(std::max(texels * kFixedOne, -kFixedLimit), kFixedLimit);
  return static_cast<int32_t>(v + (v < 0 ? -0.5f : 0.5f));
}

// Where each row's span starts and ends, and its first texel, for rows crossed by the same edges.
// The wide path works out eight rows at once: the row-by-row arithmetic step for step, in
// vectors, so the same numbers, but eight rows' chains of dependent steps overlap instead of each
// waiting on the row before. The narrow path works row by row, the arithmetic the wide one is
// held to.
struct Rows {
  static constexpr int kCount = 8;
  using F32x8 = float __attribute__((vector_size(32)));
  using I32x8 = int32_t __attribute__((vector_size(32)));

  // Pixel position to texel, in texels: u0 + dudx * (x - origin.x) + dudy * (y - origin.y).
  struct Map {
    float origin_x, origin_y, u0, v0, dudx, dudy, dvdx, dvdy;
  };

  // Row y's values sit at (y - first row of the stretch) % kCount.
  alignas(32) int32_t x_begin[kCount], x_end[kCount], fu[kCount], fv[kCount];

  // Rows y .. y + 7 between the `count` edges, into every slot; `textured` also finds the texels.
  __attribute__((always_inline)) void eight(int y, const Edge* const* edges, int count, int width, bool textured,
                                            const Map& m) {
    const F32x8 yc = __builtin_convertvector(I32x8{0, 1, 2, 3, 4, 5, 6, 7} + y, F32x8) + 0.5f;
    F32x8 lo = F32x8{} + 1e9f, hi = F32x8{} - 1e9f;
    for (int j = 0; j < count; ++j) {
      const F32x8 x = edges[j]->x0 + (yc - edges[j]->y0) * edges[j]->slope;
      lo = x < lo ? x : lo;  // std::min and std::max, lane by lane
      hi = hi < x ? x : hi;
    }
    lo = lo < -1e9f ? F32x8{} - 1e9f : lo;
    hi = 1e9f < hi ? F32x8{} + 1e9f : hi;
    // first_column on every lane of both ends.
    const F32x8 ends[2] = {lo - 0.5f, hi - 0.5f};
    I32x8 columns[2];
    for (int e = 0; e < 2; ++e) {
      const I32x8 t = __builtin_convertvector(ends[e], I32x8);
      columns[e] = t - (__builtin_convertvector(t, F32x8) < ends[e]);  // a true compare is -1
    }
    const I32x8 begin = columns[0] < 0 ? I32x8{} : columns[0], end = width < columns[1] ? I32x8{} + width : columns[1];
    std::memcpy(x_begin, &begin, sizeof x_begin);
    std::memcpy(x_end, &end, sizeof x_end);
    if (!textured) return;
    const F32x8 px = __builtin_convertvector(begin, F32x8) + 0.5f - m.origin_x, py = yc - m.origin_y;
    // to_fixed on every lane of both coordinates.
    const F32x8 texels[2] = {m.u0 + m.dudx * px + m.dudy * py, m.v0 + m.dvdx * px + m.dvdy * py};
    int32_t* const fixed[2] = {fu, fv};
    for (int e = 0; e < 2; ++e) {
      F32x8 t = texels[e] * kFixedOne;
      t = t < -kFixedLimit ? F32x8{} - kFixedLimit : t;
      t = kFixedLimit < t ? F32x8{} + kFixedLimit : t;
      const I32x8 whole = __builtin_convertvector(t + (t < 0.f ? F32x8{} - 0.5f : F32x8{} + 0.5f), I32x8);
      std::memcpy(fixed[e], &whole, sizeof fu);
    }
  }

  // Row y alone, into `slot`.
  void one(int y, int slot, const Edge* const* edges, int count, int width, bool textured, const Map& m) {
    const float yc = float(y) + 0.5f;
    float lo = 1e9f, hi = -1e9f;
    for (int j = 0; j < count; ++j) {
      const float x = edges[j]->at(yc);
      lo = std::min(lo, x), hi = std::max(hi, x);
    }
    x_begin[slot] = std::max(0, first_column(std::max(lo, -1e9f)));
    x_end[slot] = std::min(width, first_column(std::min(hi, 1e9f)));
    if (!textured) return;
    const float px = float(x_begin[slot]) + 0.5f - m.origin_x, py = yc - m.origin_y;
    fu[slot] = to_fixed(m.u0 + m.dudx * px + m.dudy * py);
    fv[slot] = to_fixed(m.v0 + m.dvdx * px + m.dvdy * py);
  }
};

// Runs shorter than this are blended with their neighbours: a skip or a copy costs more to set
// up than a few texels blended.
constexpr int kShortestRun = 8;

// Each row's runs of clear, opaque and mixed texels.
void index_rows(Texture& t) {
  using Kind = Texture::RunKind;
  const auto kind_of = [](uint32_t p) { return p == 0 ? Kind::Clear : p >> 24 == 255 ? Kind::Solid : Kind::Mixed; };
  t.runs.clear();
  t.row_runs.assign(size_t(t.height) + 1, 0);
  for (int y = 0; y < t.height; ++y) {
    const uint32_t* row = t.texels.data() + size_t(y) * size_t(t.width);
    for (int x = 0; x < t.width;) {
      const Kind k = kind_of(row[x]);
      int end = x + 1;
      while (end < t.width && kind_of(row[end]) == k) ++end;
      const Kind kept = k != Kind::Mixed && end - x < kShortestRun ? Kind::Mixed : k;
      if (t.runs.size() > t.row_runs[size_t(y)] && t.runs.back().kind == kept) t.runs.back().to = end;
      else t.runs.push_back({x, end, kept});
      x = end;
    }
    t.row_runs[size_t(y) + 1] = uint32_t(t.runs.size());
  }
}

}  // namespace

Texture make_texture(const void* argb, int width, int height, int pitch) {
  Texture t;
  if (width <= 0 || height <= 0 || !argb) return t;
  t.width = width;
  t.height = height;
  t.texels.resize(size_t(width) * size_t(height));
  bool opaque = true;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb) + size_t(y) * size_t(pitch));
    uint32_t* out = t.texels.data() + size_t(y) * size_t(width);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x], a = p >> 24;
      opaque = opaque && a == 255;
      out[x] = a == 255 ? p : (a << 24) | (scale4(p, a) & 0x00ffffffu);
    }
  }
  t.opaque = opaque;
  index_rows(t);
  return t;
}

Texture make_texture_rgba(const uint8_t* rgba, int width, int height) {
  Texture t;
  if (width <= 0 || height <= 0 || !rgba) return t;
  t.width = width;
  t.height = height;
  const size_t n = size_t(width) * size_t(height);
  t.texels.resize(n);
  uint32_t all = 255;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = rgba + i * 4;
    const uint32_t a = p[3];
    all &= a;
    const uint32_t argb = a << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    t.texels[i] = a == 255 ? argb : (a << 24) | (scale4(argb, a) & 0x00ffffffu);
  }
  t.opaque = all == 255;
  index_rows(t);
  return t;
}

bool Rasteriser::wide_spans() { return kHasAvx2; }

void Rasteriser::clear(SDL_Color c) {
  const uint32_t colour = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
  m_commands.push_back({nullptr, 0, 0, 0, 0, true, colour});
}

void Rasteriser::draw(const Texture* tex, const SDL_Vertex* verts, int vert_count, const int* indices, int index_count) {
  if ((tex && tex->texels.empty()) || vert_count <= 0 || index_count <= 0) return;
  const auto first_vert = uint32_t(m_verts.size()), first_index = uint32_t(m_indices.size());
  m_verts.insert(m_verts.end(), verts, verts + vert_count);
  m_indices.insert(m_indices.end(), indices, indices + index_count);
  m_commands.push_back({tex, first_vert, uint32_t(vert_count), first_index, uint32_t(index_count), false, 0});
}

void Rasteriser::forget(const Texture* tex) {
  for (const Command& c : m_commands)
    if (c.tex == tex) {
      finish();
      return;
    }
}

uint32_t* Rasteriser::row(int y) const {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(m_frame->pixels) + size_t(y) * size_t(m_frame->pitch));
}

namespace {
// Rows per band at least: a band replays every draw of the frame, so a thin one costs more in
// set-up than it saves. Each thread takes a few bands, so one busy band (a crowded lane) does not
// hold up the others.
constexpr int kLeastBandRows = 32;
constexpr unsigned kBandsPerThread = 3;
}  // namespace

void Rasteriser::finish() {
  if (m_commands.empty()) return;
  const int h = m_frame->h;
  const unsigned threads = m_pool ? m_pool->threads() : 1;
  const int bands = threads <= 1 ? 1 : std::clamp(int(threads * kBandsPerThread), 1, std::max(1, h / kLeastBandRows));
  m_bands.clear();
  for (int i = 0; i < bands; ++i) m_bands.push_back({h * i / bands, h * (i + 1) / bands});
  if (bands == 1) replay(m_bands[0]);
  else m_pool->run(m_bands.size(), [this](size_t i) { replay(m_bands[i]); });
  m_commands.clear();
  m_verts.clear();
  m_indices.clear();
}

void Rasteriser::replay(Band& band) const {
  for (const Command& c : m_commands) {
    if (c.clear) {
      band.clear = c.colour;
      band.clear_pending = true;
      band.backdrop = nullptr;
      continue;
    }
    draw_band(band, c.tex, m_verts.data() + c.first_vert, int(c.vert_count), m_indices.data() + c.first_index,
              int(c.index_count));
  }
  finish_band(band);
}

void Rasteriser::finish_band(Band& band) const {
  const int w = m_frame->w;
  if (band.backdrop) {
    for (int y = band.y0; y < band.y1; ++y)
      std::memcpy(row(y), band.backdrop->texels.data() + size_t(y) * size_t(w), size_t(w) * 4);
    band.backdrop = nullptr;
  }
  if (!band.clear_pending) return;
  band.clear_pending = false;
  for (int y = band.y0; y < band.y1; ++y) fill_row(row(y), band.clear, w);
}

bool Rasteriser::backdrop(const Texture* tex, const SDL_Vertex* verts, int vert_count, const int* indices,
                          int index_count) const {
  if (!tex || !tex->opaque || tex->width != m_frame->w || tex->height != m_frame->h || index_count != 6) return false;
  const float w = float(m_frame->w), h = float(m_frame->h);
  for (int i = 0; i < 6; ++i) {
    const SDL_Vertex& v = verts[indices[i]];
    const SDL_Color c = v.color;
    if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    if (!((v.position.x == 0 && v.tex_coord.x == 0) || (v.position.x == w && v.tex_coord.x == 1))) return false;
    if (!((v.position.y == 0 && v.tex_coord.y == 0) || (v.position.y == h && v.tex_coord.y == 1))) return false;
  }
  return true;
}

bool Rasteriser::covers_frame(const Texture* tex, const SDL_Vertex* verts, int vert_count, const int* indices,
                              int index_count) const {
  if (index_count < 6) return false;
  const SDL_Color c = verts[0].color;
  if (c.a != 255 || (tex && (!tex->opaque || c.r != 255 || c.g != 255 || c.b != 255))) return false;
  return covers_frame(verts, vert_count, indices);
}

bool Rasteriser::covers_frame(const SDL_Vertex* verts, int vert_count, const int* indices) const {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < 6; ++i) {
    if (indices[i] < 0 || indices[i] >= vert_count) return false;
    const SDL_FPoint p = verts[indices[i]].position;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // An upright rectangle: every corner on the box, and the two triangles splitting it in half.
  for (int i = 0; i < 6; ++i) {
    const SDL_FPoint p = verts[indices[i]].position;
    if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
  }
  const auto area = [&](int k) {
    const SDL_FPoint a = verts[indices[k]].position, b = verts[indices[k + 1]].position, d = verts[indices[k + 2]].position;
    return std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y));
  };
  const float box = (x1 - x0) * (y1 - y0);
  return x0 <= 0 && y0 <= 0 && x1 >= float(m_frame->w) && y1 >= float(m_frame->h) && area(0) + area(3) >= box * 0.999f &&
         area(0) > 0 && area(3) > 0;
}

void Rasteriser::draw_band(Band& band, const Texture* tex, const SDL_Vertex* verts, int vert_count, const int* indices,
                           int index_count) const {
  // The clear is left undone until something is drawn: when that first thing is an opaque
  // picture or colour over the whole frame (a menu's backdrop), it would only be overwritten.
  // A backdrop picture is left uncopied in the same way: a veil over the whole frame next (a
  // dimmed menu behind a panel) is then blended straight from the picture in one pass.
  if (band.backdrop) {
    const Texture* under = band.backdrop;
    band.backdrop = nullptr;
    const bool veil_shape = !tex && index_count == 6 && covers_frame(verts, vert_count, indices) &&
                            std::memcmp(&verts[indices[0]].color, &verts[indices[3]].color, sizeof(SDL_Color)) == 0;
    const SDL_Color c = veil_shape ? verts[indices[0]].color : SDL_Color{};
    if (veil_shape && c.a > 0 && c.a < 255) {
      const uint32_t veil = Tint(c).flat();
      for (int y = band.y0; y < band.y1; ++y)
        blend_flat(row(y), under->texels.data() + size_t(y) * size_t(m_frame->w), veil, m_frame->w);
      return;
    }
    band.backdrop = under;
    finish_band(band);
  }
  if (band.clear_pending) {
    if (covers_frame(tex, verts, vert_count, indices, index_count)) {
      band.clear_pending = false;
      if (backdrop(tex, verts, vert_count, indices, index_count)) {
        band.backdrop = tex;
        return;
      }
    } else {
      finish_band(band);
    }
  }
  const auto valid = [&](int k) { return k >= 0 && k < vert_count; };
  for (int i = 0; i + 2 < index_count; i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (!valid(a) || !valid(b) || !valid(c)) continue;
    // A picture's quad comes as (a, b, c) and (a, c, d): filled as one parallelogram, each row is
    // set up once instead of once per triangle.
    if (i + 5 < index_count && indices[i + 3] == a && indices[i + 4] == c && valid(indices[i + 5]) &&
        parallelogram(verts[a], verts[b], verts[c], verts[indices[i + 5]])) {
      triangle(band, tex, verts[a], verts[b], verts[c], &verts[indices[i + 5]]);
      i += 3;
      continue;
    }
    triangle(band, tex, verts[a], verts[b], verts[c]);
  }
}

bool Rasteriser::parallelogram(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
  const auto near = [](float x, float y, float tolerance) { return std::fabs(x - y) <= tolerance; };
  const float scale = 1e-4f * (1 + std::fabs(a.position.x) + std::fabs(a.position.y) + std::fabs(c.position.x) +
                               std::fabs(c.position.y));
  return finite(d) && std::memcmp(&a.color, &d.color, sizeof a.color) == 0 &&
         near(a.position.x + c.position.x, b.position.x + d.position.x, scale) &&
         near(a.position.y + c.position.y, b.position.y + d.position.y, scale) &&
         near(a.tex_coord.x + c.tex_coord.x, b.tex_coord.x + d.tex_coord.x, 1e-5f) &&
         near(a.tex_coord.y + c.tex_coord.y, b.tex_coord.y + d.tex_coord.y, 1e-5f);
}

void Rasteriser::triangle(const Band& band, const Texture* tex, const SDL_Vertex& va, const SDL_Vertex& vb,
                          const SDL_Vertex& vc, const SDL_Vertex* vd) const {
  // Most of a frame's triangles lie wholly in other bands: passed over before any set-up. A row
  // is drawn only when its centre lies within the corners' span, so a pixel's margin is plenty.
  float top = std::min({va.position.y, vb.position.y, vc.position.y});
  float bottom = std::max({va.position.y, vb.position.y, vc.position.y});
  if (vd) top = std::min(top, vd->position.y), bottom = std::max(bottom, vd->position.y);
  if (top > float(band.y1) + 1 || bottom < float(band.y0) - 1) return;
  if (m_wide) triangle_wide(band, tex, va, vb, vc, vd);
  else fill<false>(band, tex, va, vb, vc, vd);
}

void Rasteriser::triangle_wide(const Band& band, const Texture* tex, const SDL_Vertex& va, const SDL_Vertex& vb,
                               const SDL_Vertex& vc, const SDL_Vertex* vd) const {
  fill<true>(band, tex, va, vb, vc, vd);
}

template <bool Wide>
void Rasteriser::fill(const Band& band, const Texture* tex, const SDL_Vertex& va, const SDL_Vertex& vb,
                      const SDL_Vertex& vc, const SDL_Vertex* vd) const {
  if (!finite(va) || !finite(vb) || !finite(vc)) return;
  const Tint tint(va.color);
  if (tint.a == 0) return;
  Point p[3] = {{va.position.x, va.position.y, va.tex_coord.x, va.tex_coord.y},
                {vb.position.x, vb.position.y, vb.tex_coord.x, vb.tex_coord.y},
                {vc.position.x, vc.position.y, vc.tex_coord.x, vc.tex_coord.y}};
  const auto before = [](const Point& l, const Point& r) { return l.y != r.y ? l.y < r.y : l.x < r.x; };
  std::sort(p, p + 3, before);
  const float dx1 = p[1].x - p[0].x, dy1 = p[1].y - p[0].y, dx2 = p[2].x - p[0].x, dy2 = p[2].y - p[0].y;
  const float area = dx1 * dy2 - dx2 * dy1;
  if (area == 0 || !std::isfinite(area)) return;

  // The outline: the triangle's three edges, or the parallelogram's four. Each row's span lies
  // between the edges that cross the row's centre ([top, bottom) of each edge, so a row through a
  // corner meets exactly two).
  struct Side {
    Edge edge;
    float top, bottom;
  };
  Side sides[4] = {{Edge(p[0], p[1]), p[0].y, p[1].y}, {Edge(p[1], p[2]), p[1].y, p[2].y},
                   {Edge(p[0], p[2]), p[0].y, p[2].y}, {Edge(p[0], p[0]), 0, 0}};
  int side_count = 3;
  float y_top = p[0].y, y_bottom = p[2].y;
  if (vd) {
    const Point corners[4] = {{va.position.x, va.position.y, 0, 0}, {vb.position.x, vb.position.y, 0, 0},
                              {vc.position.x, vc.position.y, 0, 0}, {vd->position.x, vd->position.y, 0, 0}};
    for (int k = 0; k < 4; ++k) {
      Point e0 = corners[k], e1 = corners[(k + 1) % 4];
      if (before(e1, e0)) std::swap(e0, e1);
      sides[k] = {Edge(e0, e1), e0.y, e1.y};
      y_top = std::min(y_top, e0.y);
      y_bottom = std::max(y_bottom, e1.y);
    }
    side_count = 4;
  }

  // A whole group of the wide spans may reach past its span's end, reading and writing back the
  // pixels there unchanged; never past the band's last pixel, which another band may be filling.
  const int width = m_frame->w, height = m_frame->h;
  const uint32_t* band_end = row(band.y1 - 1) + width;
  const int y_begin = std::max(band.y0, row_at_or_below(y_top));
  const int y_end = std::min(band.y1, row_at_or_below(y_bottom));
  if (y_begin >= y_end) return;

  // Texture coordinates in texels are an affine function of the pixel position.
  float dudx = 0, dudy = 0, dvdx = 0, dvdy = 0, u0 = 0, v0 = 0;
  if (tex) {
    const float inv = 1.f / area, w = float(tex->width), h = float(tex->height);
    const float du1 = (p[1].u - p[0].u) * w, du2 = (p[2].u - p[0].u) * w;
    const float dv1 = (p[1].v - p[0].v) * h, dv2 = (p[2].v - p[0].v) * h;
    dudx = (du1 * dy2 - du2 * dy1) * inv;
    dudy = (du2 * dx1 - du1 * dx2) * inv;
    dvdx = (dv1 * dy2 - dv2 * dy1) * inv;
    dvdy = (dv2 * dx1 - dv1 * dx2) * inv;
    u0 = p[0].u * w;
    v0 = p[0].v * h;
  }
  const int32_t step_u = to_fixed(dudx), step_v = to_fixed(dvdx);
  const Rows::Map map{p[0].x, p[0].y, u0, v0, dudx, dudy, dvdx, dvdy};
  // One texel per pixel along rows and no drift down them: an untinted picture drawn 1:1 reads
  // its texels in a row, and an opaque one is a plain copy.
  // Each row starts at its exact texel; near 1:1 (art rasterised a fraction of a pixel wider than
  // drawn) the drift along a row stays under half a texel, which nearest sampling cannot show.
  const bool unit = tex && std::fabs(dvdx) < 1e-6f && std::fabs(dudx - 1.f) * float(tex->width) < 0.5f;
  const bool copy = unit && tint.white && tex->opaque;
  const uint32_t flat = tint.flat();

  const int tw = tex ? tex->width : 0, th = tex ? tex->height : 0;
  const uint32_t* texels = tex ? tex->texels.data() : nullptr;

  // The rows whose centre each side crosses. Every side starts and ends at a corner, so between two
  // consecutive corners' rows the same sides cross every row: they are picked once per stretch of
  // rows instead of once per row.
  int first[4], last[4];
  for (int k = 0; k < side_count; ++k) {
    first[k] = std::clamp(row_at_or_below(sides[k].top), y_begin, y_end);
    last[k] = std::clamp(row_at_or_below(sides[k].bottom), y_begin, y_end);
  }
  // The triangle's corners come sorted; the parallelogram's four are sorted by a fixed network
  // of compares, which has no branch to mispredict.
  const float corner_y[4] = {vd ? va.position.y : p[0].y, vd ? vb.position.y : p[1].y,
                             vd ? vc.position.y : p[2].y, vd ? vd->position.y : p[2].y};
  int cuts[4];
  const int cut_count = side_count;
  for (int k = 0; k < cut_count; ++k) cuts[k] = std::clamp(row_at_or_below(corner_y[k]), y_begin, y_end);
  if (vd) {
    const auto order = [&](int i, int j) {
      const int low = std::min(cuts[i], cuts[j]);
      cuts[j] = std::max(cuts[i], cuts[j]);
      cuts[i] = low;
    };
    order(0, 1), order(2, 3), order(0, 2), order(1, 3), order(1, 2);
  }
  for (int c = 0; c + 1 < cut_count; ++c) {
   int crossing[4], crossing_count = 0;
   for (int k = 0; k < side_count; ++k)
     if (first[k] <= cuts[c] && cuts[c] < last[k]) crossing[crossing_count++] = k;
   if (crossing_count < 2) continue;
   const Edge* crossing_edges[4];
   for (int j = 0; j < crossing_count; ++j) crossing_edges[j] = &sides[crossing[j]].edge;
   Rows rows;
   for (int y = cuts[c]; y < cuts[c + 1]; ++y) {
    const int slot = (y - cuts[c]) % Rows::kCount;
    if constexpr (Wide) {
      if (slot == 0) rows.eight(y, crossing_edges, crossing_count, width, tex != nullptr, map);
    } else {
      rows.one(y, slot, crossing_edges, crossing_count, width, tex != nullptr, map);
    }
    const int x_begin = rows.x_begin[slot], x_end = rows.x_end[slot];
    if (x_begin >= x_end) continue;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(m_frame->pixels) + size_t(y) * size_t(m_frame->pitch));
    uint32_t* out = row + x_begin;
    const int n = x_end - x_begin;
    // The rows below are drawn next over about the same pixels: the one after next is asked for
    // now, so the frame's memory is not waited for pixel by pixel.
    if (y + 2 < height) {
      const char* below = reinterpret_cast<const char*>(out) + 2 * m_frame->pitch;
      for (int k = 0; k < n * 4; k += 64) __builtin_prefetch(below + k, 1);
      __builtin_prefetch(below + n * 4 - 1, 1);
    }

    if (!tex) {
      if (flat >> 24 == 255) {
        fill_row(out, flat, n);
      } else {
        blend_flat(out, out, flat, n);
      }
      continue;
    }
    const int32_t fu = rows.fu[slot], fv = rows.fv[slot];
    if (unit) {
      const int tx = std::clamp(fu >> 16, 0, tw - 1), ty = std::clamp(fv >> 16, 0, th - 1);
      const uint32_t* src = texels + size_t(ty) * size_t(tw);
      const int m = std::min(n, tw - tx);
      if (copy) {
        std::memcpy(out, src + tx, size_t(m) * 4);
      } else if (tint.white) {
        // Clear runs skipped, opaque ones copied, the rest blended.
        using Kind = Texture::RunKind;
        for (uint32_t r = tex->row_runs[size_t(ty)], r_end = tex->row_runs[size_t(ty) + 1]; r < r_end; ++r) {
          const Texture::Run run = tex->runs[r];
          if (run.from >= tx + m) break;
          const int a = std::max(run.from, tx), b = std::min(run.to, tx + m);
          if (a >= b || run.kind == Kind::Clear) continue;
          if (run.kind == Kind::Solid) std::memcpy(out + (a - tx), src + a, size_t(b - a) * 4);
          else blend_row(out + (a - tx), src + a, b - a);
        }
      } else {
        // Tinted text and faded pictures: the texels are still consecutive.
        texture_span(out, m, RunFetch{src + tx}, tint);
      }
      for (int i = m; i < n; ++i) over(out[i], tint.white ? src[tw - 1] : tint.apply(src[tw - 1]));
      continue;
    }
    if constexpr (Wide) {
      const wide::Span sp{texels, fu, fv, step_u, step_v, tw, th, band_end};
      if (tint.white) wide::span<false>(out, n, sp, tint);
      else wide::span<true>(out, n, sp, tint);
      continue;
    }
    // The coordinates are linear along the span, so when both ends fall inside the picture every
    // texel between does too and needs no clamping; rounding puts only edge spans outside.
    const int64_t u_last = int64_t(fu) + int64_t(step_u) * (n - 1), v_last = int64_t(fv) + int64_t(step_v) * (n - 1);
    const int64_t u_limit = int64_t(tw) << 16, v_limit = int64_t(th) << 16;
    const bool inside_u = fu >= 0 && fu < u_limit && u_last >= 0 && u_last < u_limit;
    if (step_v == 0) {
      // Upright pictures: the texel row is fixed along the span.
      const uint32_t* src = texels + size_t(std::clamp(fv >> 16, 0, th - 1)) * size_t(tw);
      if (inside_u) texture_span(out, n, RowFetch<false>(src, fu, step_u, tw - 1), tint);
      else texture_span(out, n, RowFetch<true>(src, fu, step_u, tw - 1), tint);
      continue;
    }
    if (inside_u && fv >= 0 && fv < v_limit && v_last >= 0 && v_last < v_limit)
      texture_span(out, n, FreeFetch<false>(texels, fu, fv, step_u, step_v, tw, th), tint);
    else
      texture_span(out, n, FreeFetch<true>(texels, fu, fv, step_u, step_v, tw, th), tint);
   }
  }
}

}  // namespace hr::soft
