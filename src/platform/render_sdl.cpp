// Draw calls turned into triangles, and the backends that fill them: the window's SDL renderer,
// SDL's software renderer headless (the reference) and our own rasteriser headless.
#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/render_backend.h"
#include "platform/render_sdl.h"
#include "platform/render_soft.h"
#include "platform/worker_pool.h"

namespace hr {
namespace {

constexpr float kPi = 3.14159265358979f;

SDL_Color to_sdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_FPoint to_fpoint(Vec2 p) { return {p.x, p.y}; }

Vec2 normalised(Vec2 v) {
  const float len = v.length();
  return len > 0 ? Vec2{v.x / len, v.y / len} : Vec2{};
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Segments for a curve of this radius in pixels: about one every 3 px, so edges look round.
int arc_segments(float radius_px, float turn) {
  const int n = static_cast<int>(std::ceil(radius_px * turn / 3.f));
  return std::clamp(n, 2, 256);
}

bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Ear clipping for simple polygons of either winding; appends triangles as index triples.
void triangulate(const std::vector<Vec2>& pts, std::vector<int>& out) {
  const int n = static_cast<int>(pts.size());
  if (n < 3) return;
  float area = 0;
  for (int i = 0; i < n; ++i) area += cross(pts[i], pts[(i + 1) % n]);
  std::vector<int> ring(n);
  for (int i = 0; i < n; ++i) ring[i] = area >= 0 ? i : n - 1 - i;  // counter-clockwise in y-up terms
  int guard = 0;
  while (ring.size() > 3 && guard < 4 * n * n) {
    bool clipped = false;
    const int m = static_cast<int>(ring.size());
    for (int i = 0; i < m && !clipped; ++i) {
      const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
      const Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (cross(b - a, c - b) <= 0) continue;  // reflex or flat: not an ear
      bool empty = true;
      for (int j : ring)
        if (j != ia && j != ib && j != ic && inside_triangle(pts[j], a, b, c)) { empty = false; break; }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + i);
      clipped = true;
    }
    // A self-touching or degenerate outline has no ear left: cut the first corner anyway rather
    // than loop forever; the shape is drawn imperfectly but drawn.
    if (!clipped) {
      out.insert(out.end(), {ring[m - 1], ring[0], ring[1]});
      ring.erase(ring.begin());
    }
    ++guard;
  }
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
}

// Where a ray from the picture's centre at `deg` (clockwise from up, picture space) leaves the
// unit quad.
Vec2 square_edge(float deg) {
  const float r = deg * kPi / 180.f;
  const Vec2 d{std::sin(r), -std::cos(r)};
  const float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return {d.x * 0.5f / m, d.y * 0.5f / m};
}

// ---------------------------------------------------------------------------------------------
// Turns every draw call into triangles with SDL's vertex layout. Consecutive draws with the same
// texture go out as one batch to the rasteriser of the subclass: an SDL_Renderer, or our own.
class SdlBackend : public RenderBackend, public sdl::TextureMaker {
 public:
  ImageId create_image(const PixelData& px) override {
    if (!whole(px)) return {};
    return adopt(make_picture_texture(px), px.width, px.height);
  }

  void destroy_image(ImageId image) override {
    Image* img = find(image);
    if (!img) return;
    if (m_batch_texture == img->texture) flush();
    free_texture(img->texture);
    *img = {};
  }

  Vec2 image_size(ImageId image) const override {
    const Image* img = find(image);
    return img ? Vec2{float(img->width), float(img->height)} : Vec2{};
  }

  void begin_frame(Color clear) override {
    m_verts.clear();
    m_indices.clear();
    m_batch_texture = nullptr;
    m_batch_is_text = false;
    clear_frame(to_sdl(clear));
  }

  void draw_image(ImageId image, const Affine& m, Color tint) override {
    draw_image_fill(image, m, tint, FillDef{});
  }

  void draw_image_fill(ImageId image, const Affine& m, Color tint, const FillDef& fill) override {
    const Image* img = find(image);
    if (!img) return;
    const float amount = clamp01(fill.amount);
    if (amount <= 0 || tint.a <= 0) return;
    use_texture(img->texture, false);
    const SDL_Color col = to_sdl(tint);
    // Corners in picture space (u, v in 0..1); the quad's local point is (u - 0.5, v - 0.5).
    auto vertex = [&](float u, float v) {
      return SDL_Vertex{to_fpoint(m.apply({u - 0.5f, v - 0.5f})), col, {u, v}};
    };
    if (fill.method == FillMethod::Radial360 && amount < 1) {
      const float start = fill.origin == FillOrigin::Right    ? 90.f
                          : fill.origin == FillOrigin::Bottom ? 180.f
                          : fill.origin == FillOrigin::Left   ? 270.f
                                                              : 0.f;
      const float end = start + amount * 360.f;
      const int centre = push(vertex(0.5f, 0.5f));
      Vec2 p = square_edge(start);
      int prev = push(vertex(p.x + 0.5f, p.y + 0.5f));
      // The sweep's outline follows the quad's edge, turning at each corner it passes.
      for (float corner = 45.f; corner < start + 720.f; corner += 90.f) {
        if (corner <= start) continue;
        if (corner >= end) break;
        p = square_edge(corner);
        const int next = push(vertex(p.x + 0.5f, p.y + 0.5f));
        m_indices.insert(m_indices.end(), {centre, prev, next});
        prev = next;
      }
      p = square_edge(end);
      const int last = push(vertex(p.x + 0.5f, p.y + 0.5f));
      m_indices.insert(m_indices.end(), {centre, prev, last});
      return;
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (fill.method == FillMethod::Horizontal) {
      if (fill.origin == FillOrigin::Right) u0 = 1 - amount; else u1 = amount;
    } else if (fill.method == FillMethod::Vertical) {
      if (fill.origin == FillOrigin::Top) v1 = amount; else v0 = 1 - amount;
    }
    push_quad(vertex(u0, v0), vertex(u1, v0), vertex(u1, v1), vertex(u0, v1));
  }

  void draw_shape(const ShapeDef& shape, const Affine& m) override {
    outline_points(shape, m, m_ring);
    if (m_ring.size() < 3) return;
    const bool fill = shape.fill.a > 0, stroke = shape.outline.a > 0 && shape.outline_width > 0;
    if (!fill && !stroke) return;
    use_texture(nullptr, false);
    if (fill) {
      const SDL_Color col = to_sdl(shape.fill);
      const int base = static_cast<int>(m_verts.size());
      for (Vec2 p : m_ring) m_verts.push_back({to_fpoint(p), col, {0, 0}});
      if (shape.kind == ShapeKind::Polygon) {
        m_tri.clear();
        triangulate(m_ring, m_tri);
        for (int i : m_tri) m_indices.push_back(base + i);
      } else {
        for (int i = 1; i + 1 < static_cast<int>(m_ring.size()); ++i)
          m_indices.insert(m_indices.end(), {base, base + i, base + i + 1});
      }
    }
    if (stroke) stroke_ring(m_ring, shape.outline_width, to_sdl(shape.outline));
  }

  void draw_text(const TextDef& text, const Affine& m) override {
    if (text.utf8.empty() || text.color.a <= 0 || !m_text) return;
    // Render at the size the text appears on screen, so scaled text stays sharp.
    const float scale = std::clamp(std::sqrt(std::fabs(m.determinant())), 0.01f, 100.f);
    const int px = std::clamp(static_cast<int>(std::lround(text.size_px * scale)), 1, 1000);
    const int wrap = text.box_width > 0 ? std::max(1, static_cast<int>(std::lround(text.box_width * scale))) : 0;
    if (m_batch_is_text) flush();  // the lookup below may drop the batch's texture
    const sdl::TextTexture* tex = m_text->get(text.utf8, px, wrap, text.align);
    if (!tex) return;
    const float w = tex->width / scale, h = tex->height / scale, box = text.box_width > 0 ? text.box_width : 0;
    const float x0 = text.align == TextAlign::Left ? -box * 0.5f : text.align == TextAlign::Right ? box * 0.5f - w : -w * 0.5f;
    const float y0 = -h * 0.5f;
    use_texture(tex->texture, true);
    const SDL_Color col = to_sdl(text.color);
    auto vertex = [&](float u, float v) { return SDL_Vertex{to_fpoint(m.apply({x0 + u * w, y0 + v * h})), col, {u, v}}; };
    push_quad(vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1));
  }

  bool has_font() override { return m_text && m_text->ensure_font(); }
  int design_width() const override { return m_design_w; }
  int design_height() const override { return m_design_h; }

 protected:
  struct Image {
    void* texture = nullptr;
    int width = 0, height = 0;
  };

  // Pixels of a positive size with every byte there.
  static bool whole(const PixelData& px) {
    return px.width > 0 && px.height > 0 && px.rgba.size() == size_t(px.width) * size_t(px.height) * 4;
  }
  // A new image for a texture made of a width x height picture; none for a null texture.
  ImageId adopt(void* texture, int width, int height) {
    if (!texture) return {};
    m_images.push_back({texture, width, height});
    return ImageId{static_cast<uint32_t>(m_images.size())};
  }

  // A texture from a picture's RGBA bytes. The default converts to ARGB8888, which is what every
  // SDL renderer takes without converting on each upload or blit.
  virtual void* make_picture_texture(const PixelData& px) {
    std::vector<uint8_t> native(px.rgba.size());
    SDL_ConvertPixels(px.width, px.height, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, native.data(), px.width * 4);
    return make_texture(native.data(), px.width, px.height, px.width * 4);
  }
  // Replaces every pixel of the frame with `c` (no blending).
  virtual void clear_frame(SDL_Color c) = 0;
  // Blends the triangles over the frame; `texture` null draws them in their vertex colour.
  virtual void submit(void* texture, const SDL_Vertex* verts, int vert_count, const int* indices, int index_count) = 0;

  void attach(int design_w, int design_h, const RenderDef& def) {
    m_design_w = design_w;
    m_design_h = design_h;
    m_text = std::make_unique<sdl::TextCache>(*this, def);
  }

  // Frees every texture while the subclass can still free them; each subclass calls it first
  // thing in its destructor.
  void release() {
    m_text.reset();
    for (Image& img : m_images)
      if (img.texture) free_texture(img.texture);
    m_images.clear();
  }

  void flush() {
    if (!m_indices.empty())
      submit(m_batch_texture, m_verts.data(), static_cast<int>(m_verts.size()), m_indices.data(),
             static_cast<int>(m_indices.size()));
    m_verts.clear();
    m_indices.clear();
  }

 private:
  const Image* find(ImageId id) const {
    if (id.value == 0 || id.value > m_images.size()) return nullptr;
    const Image& img = m_images[id.value - 1];
    return img.texture ? &img : nullptr;
  }
  Image* find(ImageId id) { return const_cast<Image*>(std::as_const(*this).find(id)); }

  void use_texture(void* tex, bool is_text) {
    if (tex != m_batch_texture) {
      flush();
      m_batch_texture = tex;
    }
    m_batch_is_text = is_text;
  }

  int push(const SDL_Vertex& v) {
    m_verts.push_back(v);
    return static_cast<int>(m_verts.size()) - 1;
  }

  void push_quad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
    const int i = static_cast<int>(m_verts.size());
    m_verts.insert(m_verts.end(), {a, b, c, d});
    m_indices.insert(m_indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  }

  // The shape's outline in design pixels, one point per corner or curve step, no repeats.
  static void outline_points(const ShapeDef& s, const Affine& m, std::vector<Vec2>& out) {
    out.clear();
    const float hw = s.size.x * 0.5f, hh = s.size.y * 0.5f;
    const float radius_px = std::max(m.apply_vector({hw, 0}).length(), m.apply_vector({0, hh}).length());
    switch (s.kind) {
      case ShapeKind::Rect:
        for (Vec2 p : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}}) out.push_back(m.apply(p));
        break;
      case ShapeKind::Ellipse: {
        const int n = std::max(12, arc_segments(radius_px, 2 * kPi));
        for (int i = 0; i < n; ++i) {
          const float t = 2 * kPi * i / n;
          out.push_back(m.apply({hw * std::cos(t), hh * std::sin(t)}));
        }
        break;
      }
      case ShapeKind::RoundedRect: {
        const float r = std::clamp(s.corner_radius, 0.f, std::min(std::fabs(hw), std::fabs(hh)));
        const float scale = std::fabs(hw) > 0 ? radius_px / std::fabs(hw) : 0;
        const int n = arc_segments(r * scale, kPi / 2);
        const Vec2 centres[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
        for (int c = 0; c < 4; ++c)
          for (int i = 0; i <= n; ++i) {
            if (r <= 0 && i > 0) break;
            const float t = kPi / 2 * (c + float(i) / n);
            out.push_back(m.apply({centres[c].x + r * std::cos(t), centres[c].y + r * std::sin(t)}));
          }
        break;
      }
      case ShapeKind::Polygon:
        for (Vec2 p : s.points) out.push_back(m.apply(p));
        break;
    }
    // Repeated points give zero-length edges, which have no direction to offset an outline by.
    std::vector<Vec2> kept;
    kept.reserve(out.size());
    for (Vec2 p : out)
      if (kept.empty() || (p - kept.back()).length() > 1e-4f) kept.push_back(p);
    while (kept.size() > 1 && (kept.front() - kept.back()).length() <= 1e-4f) kept.pop_back();
    out.swap(kept);
  }

  // A band `width` px wide centred on a closed outline, with mitred corners (capped so a sharp
  // spike does not shoot out).
  void stroke_ring(const std::vector<Vec2>& ring, float width, SDL_Color col) {
    const int n = static_cast<int>(ring.size());
    const float half = width * 0.5f;
    const int base = static_cast<int>(m_verts.size());
    for (int i = 0; i < n; ++i) {
      const Vec2 prev = ring[(i + n - 1) % n], p = ring[i], next = ring[(i + 1) % n];
      const Vec2 d1 = normalised(p - prev), d2 = normalised(next - p);
      const Vec2 n1{-d1.y, d1.x}, n2{-d2.y, d2.x};
      Vec2 miter = normalised(n1 + n2);
      float cosine = miter.x * n1.x + miter.y * n1.y;
      if (miter.length() == 0) miter = n1, cosine = 1;  // the outline doubles back on itself
      const float len = std::min(half / std::max(cosine, 0.25f), half * 4);
      m_verts.push_back({to_fpoint(p + miter * len), col, {0, 0}});
      m_verts.push_back({to_fpoint(p - miter * len), col, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
      const int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
      m_indices.insert(m_indices.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  }

  int m_design_w = 0, m_design_h = 0;
  std::vector<Image> m_images;  // ImageId n is m_images[n - 1]; ids are never reused
  std::unique_ptr<sdl::TextCache> m_text;
  std::vector<SDL_Vertex> m_verts;
  std::vector<int> m_indices;
  void* m_batch_texture = nullptr;
  bool m_batch_is_text = false;
  std::vector<Vec2> m_ring;  // scratch, reused by every shape
  std::vector<int> m_tri;
};

uint8_t* put_be32(uint8_t* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) *out++ = uint8_t(v >> shift);
  return out;
}

// A chunk whose type and `size` data bytes already stand at `at` + 4: its length goes before them,
// its CRC after. Returns the end of the chunk.
uint8_t* close_chunk(uint8_t* at, size_t size) {
  put_be32(at, uint32_t(size));
  return put_be32(at + 8 + size, uint32_t(crc32(0, at + 4, uInt(size + 4))));
}

// A PNG file in one buffer, not zero-filled first: only the bytes written are ever touched.
struct EncodedPng {
  std::unique_ptr<uint8_t[]> bytes;
  size_t size = 0;
};

// Each row: its filter byte (1, "difference to the pixel on the left", cheap and compresses flat
// lawns and panels well), then the RGBA bytes.
void filter_row(const uint32_t* src, int w, uint8_t* out) {
  *out++ = 1;
  // A pixel at a time: ARGB swizzled to R, G, B, A in memory order, then the four bytes less the
  // left pixel's, each wrapping on its own (no borrow crosses a byte).
  constexpr uint32_t kHigh = 0x80808080u;
  uint32_t prev = 0;
  for (int x = 0; x < w; ++x, out += 4) {
    const uint32_t p = src[x];
    const uint32_t rgba = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    const uint32_t diff = ((rgba | kHigh) - (prev & ~kHigh)) ^ ((rgba ^ ~prev) & kHigh);
    const uint8_t bytes[4] = {uint8_t(diff), uint8_t(diff >> 8), uint8_t(diff >> 16), uint8_t(diff >> 24)};
    std::memcpy(out, bytes, 4);
    prev = rgba;
  }
}

// PNG, 8-bit RGBA, with zlib's fastest level: a screenshot is written in a few milliseconds where
// SDL_image's default level took tens, for files a little larger. Rows are filtered a strip at a
// time into a buffer that stays in cache, and deflate writes straight into the file's IDAT chunk.
EncodedPng encode_png(SDL_Surface* s) {
  const int w = s->w, h = s->h;
  const size_t row_bytes = size_t(w) * 4 + 1;
  // Run-length matches only: after the filter, flat areas are runs of zeros, and this is several
  // times faster than even the fastest full search.
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return {};
  const size_t bound = deflateBound(&z, uLong(row_bytes * size_t(h)));
  constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  constexpr size_t kIhdr = 8, kIdat = kIhdr + 25, kData = kIdat + 8;
  EncodedPng png{std::unique_ptr<uint8_t[]>(new uint8_t[kData + bound + 4 + 12]), 0};
  uint8_t* const out = png.bytes.get();
  std::memcpy(out, kSignature, sizeof kSignature);
  std::memcpy(out + kIhdr + 4, "IHDR", 4);
  uint8_t* header = put_be32(put_be32(out + kIhdr + 8, uint32_t(w)), uint32_t(h));
  const uint8_t format[5] = {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  std::memcpy(header, format, sizeof format);
  close_chunk(out + kIhdr, 13);
  std::memcpy(out + kIdat + 4, "IDAT", 4);

  const int strip_rows = std::max(1, int((128 * 1024) / row_bytes));
  const std::unique_ptr<uint8_t[]> strip(new uint8_t[row_bytes * size_t(std::min(strip_rows, std::max(h, 1)))]);
  z.next_out = out + kData;
  z.avail_out = uInt(bound);
  int status = Z_OK;
  for (int y0 = 0;; y0 += strip_rows) {
    const int rows = std::clamp(h - y0, 0, strip_rows);
    for (int r = 0; r < rows; ++r)
      filter_row(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y0 + r) * size_t(s->pitch)),
                 w, strip.get() + size_t(r) * row_bytes);
    z.next_in = strip.get();
    z.avail_in = uInt(size_t(rows) * row_bytes);
    const bool last = y0 + rows >= h;
    status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (last || z.avail_in != 0 || status != Z_OK) break;
  }
  const size_t packed_size = z.total_out;
  deflateEnd(&z);
  if (status != Z_STREAM_END) return {};

  uint8_t* end = close_chunk(out + kIdat, packed_size);
  std::memcpy(end + 4, "IEND", 4);
  png.size = size_t(close_chunk(end, 0) - out);
  return png;
}

bool save_surface_png(SDL_Surface* surface, const std::filesystem::path& path) {
  if (!surface) return false;
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  const EncodedPng png = argb ? encode_png(argb) : EncodedPng{};
  if (argb != surface) SDL_FreeSurface(argb);
  if (png.size == 0) {
    log_error("render: cannot encode the frame for " + path.string());
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.bytes.get()), std::streamsize(png.size));
  out.close();
  if (!out) {
    log_error("render: cannot write " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

Rgba8 surface_pixel(SDL_Surface* s, int x, int y) {
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
  Uint32 value = 0;
  std::memcpy(&value, row + size_t(x) * 4, 4);
  Rgba8 out;
  SDL_GetRGBA(value, s->format, &out.r, &out.g, &out.b, &out.a);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Drawing through an SDL_Renderer: the window's (usually on the GPU) and SDL's software one.
class RendererBackend : public SdlBackend {
 public:
  void* make_texture(const void* argb, int width, int height, int pitch) override {
    SDL_Texture* tex = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) {
      log_error(std::string("render: cannot create a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, argb, pitch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
  }
  void free_texture(void* texture) override { SDL_DestroyTexture(static_cast<SDL_Texture*>(texture)); }

 protected:
  void clear_frame(SDL_Color c) override {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
    // The clear replaces pixels; everything drawn after it blends.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  }
  void submit(void* texture, const SDL_Vertex* verts, int vert_count, const int* indices, int index_count) override {
    SDL_RenderGeometry(m_renderer, static_cast<SDL_Texture*>(texture), verts, vert_count, indices, index_count);
  }

  SDL_Renderer* m_renderer = nullptr;
};

void check_frame_size(int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::runtime_error("render: headless frame size must be positive, got " + std::to_string(width) + "x" +
                             std::to_string(height));
}

SDL_Surface* make_frame(int width, int height) {
  check_frame_size(width, height);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw std::runtime_error(std::string("render: cannot allocate the headless frame: ") + SDL_GetError());
  return s;
}

// What every headless backend shares: a frame in memory that is read back and saved, and no
// window. The derived backend releases what draws into the frame; the frame goes last.
template <class Base>
class HeadlessFrame : public Base {
 public:
  HeadlessFrame(int width, int height) : m_surface(make_frame(width, height)) {}
  ~HeadlessFrame() override { SDL_FreeSurface(m_surface); }

  Rgba8 read_pixel(int x, int y) override {
    this->end_frame();
    return surface_pixel(m_surface, x, y);
  }
  bool save_png(const std::filesystem::path& path) override {
    this->end_frame();
    return save_surface_png(m_surface, path);
  }
  Vec2 window_size() const override { return {float(m_surface->w), float(m_surface->h)}; }
  void set_fullscreen(bool) override {}
  bool fullscreen() const override { return false; }
  void* native_window() const override { return nullptr; }

 protected:
  SDL_Surface* const m_surface;
};

// ---------------------------------------------------------------------------------------------
// The headless frame drawn by SDL's software renderer: the reference our own rasteriser is held to.
class SdlHeadlessBackend final : public HeadlessFrame<RendererBackend> {
 public:
  SdlHeadlessBackend(int width, int height, const RenderDef& def) : HeadlessFrame(width, height) {
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) throw std::runtime_error(std::string("render: cannot create the software renderer: ") + SDL_GetError());
    attach(width, height, def);
  }
  ~SdlHeadlessBackend() override {
    release();
    SDL_DestroyRenderer(m_renderer);
  }

  void end_frame() override {
    flush();
    SDL_RenderFlush(m_renderer);
  }
};

// ---------------------------------------------------------------------------------------------
// The headless frame filled by our own rasteriser: the same triangles and blending as SDL's
// software renderer, at a fraction of its cost per pixel.
class SoftHeadlessBackend final : public HeadlessFrame<SdlBackend> {
  struct SoftPrepared final : PreparedImage {
    bool whole = false;
    soft::Texture texture;
  };

 public:
  SoftHeadlessBackend(int width, int height, const RenderDef& def)
      : HeadlessFrame(width, height),
        m_pool(raster_pool(def.raster_threads)),
        m_raster(m_surface, soft::Rasteriser::wide_spans(), m_pool.get()) {
    attach(width, height, def);
  }
  ~SoftHeadlessBackend() override { release(); }

  void* make_texture(const void* argb, int width, int height, int pitch) override {
    return new soft::Texture(soft::make_texture(argb, width, height, pitch));
  }
  void free_texture(void* texture) override {
    m_raster.forget(static_cast<const soft::Texture*>(texture));
    delete static_cast<soft::Texture*>(texture);
  }
  // Straight from the RGBA bytes: a large picture is not copied once more on the way.
  void* make_picture_texture(const PixelData& px) override {
    return new soft::Texture(soft::make_texture_rgba(px.rgba.data(), px.width, px.height));
  }
  // The texture is built wherever the pixels were made: it needs nothing of the backend.
  std::unique_ptr<PreparedImage> prepare_image(const uint8_t* rgba, int width, int height) const override {
    auto prepared = std::make_unique<SoftPrepared>();
    prepared->whole = rgba && width > 0 && height > 0;
    if (prepared->whole) prepared->texture = soft::make_texture_rgba(rgba, width, height);
    return prepared;
  }
  ImageId create_prepared_image(std::unique_ptr<PreparedImage> prepared) override {
    auto& p = static_cast<SoftPrepared&>(*prepared);
    if (!p.whole) return {};
    const int width = p.texture.width, height = p.texture.height;
    return adopt(new soft::Texture(std::move(p.texture)), width, height);
  }

  void end_frame() override {
    flush();
    m_raster.finish();
  }

 protected:
  void clear_frame(SDL_Color c) override { m_raster.clear(c); }
  void submit(void* texture, const SDL_Vertex* verts, int vert_count, const int* indices, int index_count) override {
    m_raster.draw(static_cast<const soft::Texture*>(texture), verts, vert_count, indices, index_count);
  }

 private:
  // No pool on one thread: the frame is filled on the thread that draws.
  static std::unique_ptr<WorkerPool> raster_pool(unsigned threads) {
    if (threads == 0) threads = WorkerPool::default_threads(kRasterThreads);
    return threads > 1 ? std::make_unique<WorkerPool>(threads) : nullptr;
  }
  // Beyond four bands at a time the frame's memory, not the arithmetic, sets the pace.
  static constexpr unsigned kRasterThreads = 4;

  std::unique_ptr<WorkerPool> m_pool;
  soft::Rasteriser m_raster;
};

// ---------------------------------------------------------------------------------------------
class WindowBackend final : public RendererBackend {
 public:
  explicit WindowBackend(const WindowDef& def) : m_fullscreen(def.fullscreen) {
    if (def.design_width <= 0 || def.design_height <= 0)
      throw std::runtime_error("render: design resolution must be positive");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(std::string("render: cannot start SDL video: ") + SDL_GetError());
    // Linear filtering, so art drawn a little off its rasterised size does not shimmer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, def.width), std::max(1, def.height), flags);
    if (!m_window) {
      const std::string err = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("render: cannot open the window: " + err);
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    m_renderer = renderer;
    if (!renderer) {
      const std::string err = SDL_GetError();
      SDL_DestroyWindow(m_window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("render: cannot create a renderer for the window: " + err);
    }
    // SDL keeps the design aspect and fills the rest with black bars; it also maps pointer events
    // into design pixels.
    SDL_RenderSetLogicalSize(renderer, def.design_width, def.design_height);
    attach(def.design_width, def.design_height, def.render);
  }
  ~WindowBackend() override {
    release();
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void end_frame() override {
    flush();
    SDL_RenderPresent(m_renderer);
  }
  Rgba8 read_pixel(int x, int y) override {
    if (x < 0 || y < 0 || x >= design_width() || y >= design_height()) return {};
    SDL_Surface* frame = capture();
    if (!frame) return {};
    // The frame is read at the output's resolution; pick the pixel under the design pixel's centre.
    const Rgba8 out = surface_pixel(frame, int((x + 0.5f) * frame->w / design_width()),
                                    int((y + 0.5f) * frame->h / design_height()));
    SDL_FreeSurface(frame);
    return out;
  }
  bool save_png(const std::filesystem::path& path) override {
    SDL_Surface* frame = capture();
    const bool ok = save_surface_png(frame, path);
    SDL_FreeSurface(frame);
    return ok;
  }
  Vec2 window_size() const override {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {float(w), float(h)};
  }
  void set_fullscreen(bool on) override {
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      log_warning(std::string("render: cannot switch fullscreen: ") + SDL_GetError());
      return;
    }
    m_fullscreen = on;
  }
  bool fullscreen() const override { return m_fullscreen; }
  void* native_window() const override { return m_window; }

 private:
  // The letterboxed design area as the renderer holds it now (before present).
  SDL_Surface* capture() {
    flush();
    SDL_Rect view;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(m_renderer, &view);
    SDL_RenderGetScale(m_renderer, &sx, &sy);
    const int w = std::max(1, int(std::lround(view.w * sx))), h = std::max(1, int(std::lround(view.h * sy)));
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return nullptr;
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0) {
      log_error(std::string("render: cannot read the frame back: ") + SDL_GetError());
      SDL_FreeSurface(frame);
      return nullptr;
    }
    return frame;
  }

  SDL_Window* m_window = nullptr;
  bool m_fullscreen = false;
};

}  // namespace

std::unique_ptr<RenderBackend> create_window_backend(const WindowDef& def) {
  return std::make_unique<WindowBackend>(def);
}

std::unique_ptr<RenderBackend> create_headless_backend(int width, int height, const RenderDef& def) {
  if (def.headless_rasteriser == Rasteriser::Sdl) return std::make_unique<SdlHeadlessBackend>(width, height, def);
  return std::make_unique<SoftHeadlessBackend>(width, height, def);
}

}  // namespace hr
