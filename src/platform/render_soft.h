// Backend-internal: our own software rasteriser for the headless frame. It fills the triangles the
// batching produces straight into an ARGB8888 surface, with SDL's blending rule and nearest
// sampling, so its frames match SDL's software renderer while skipping its slow triangle path.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace hr::soft {

// A picture in premultiplied ARGB8888, one row after another with no padding.
struct Texture {
  int width = 0, height = 0;
  bool opaque = false;  // every texel has alpha 255: a 1:1 untinted draw is a plain copy
  std::vector<uint32_t> texels;
  // Each row cut into runs of clear, opaque and mixed texels, for art drawn 1:1: clear runs are
  // skipped, opaque ones copied, only the mixed blended. Row y's runs are
  // runs[row_runs[y]] .. runs[row_runs[y + 1]].
  enum class RunKind : uint8_t { Clear, Solid, Mixed };
  struct Run {
    int from, to;
    RunKind kind;
  };
  std::vector<Run> runs;
  std::vector<uint32_t> row_runs;
};

// Straight (not premultiplied) ARGB8888 pixels, `pitch` bytes a row, into a texture.
Texture make_texture(const void* argb, int width, int height, int pitch);
// Straight RGBA bytes (R first), rows without padding, into a texture.
Texture make_texture_rgba(const uint8_t* rgba, int width, int height);

// Draws into `frame` (ARGB8888, not locked: a software surface needs no lock). The caller keeps the
// surface alive while the rasteriser is used.
class Rasteriser {
 public:
  // Scaled and rotated art is drawn eight pixels a step where the machine has 256-bit integer
  // vectors (`wide`), else four; both give the same pixels.
  explicit Rasteriser(SDL_Surface* frame, bool wide = wide_spans()) : m_frame(frame), m_wide(wide && wide_spans()) {}
  // True when this machine can draw the eight-pixel spans.
  static bool wide_spans();

  // The whole frame becomes `c` (no blending), at the latest by finish().
  void clear(SDL_Color c);
  // Completes the frame's pixels; call before reading them.
  void finish();
  // Call before freeing a texture drawn this frame: a backdrop not yet copied is copied now.
  void forget(const Texture* tex) {
    if (tex == m_backdrop) finish();
  }
  // Triangles as index triples into `verts`. Each triangle takes its colour from its first vertex:
  // the batching gives every vertex of one draw the same colour. Texture null: flat colour.
  // Pixels whose centre lies inside a triangle are drawn (top-left edges in, bottom-right out), so
  // two triangles sharing an edge never draw a pixel twice.
  void draw(const Texture* tex, const SDL_Vertex* verts, int vert_count, const int* indices, int index_count);

 private:
  // Fills (a, b, c), or with `d` the parallelogram (a, b, c, d) that (a, b, c) and (a, c, d) make.
  void triangle(const Texture* tex, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                const SDL_Vertex* d = nullptr);
  // The same with eight-pixel spans: the whole row loop is compiled for the wide vectors, so each
  // row's span is set up without a call.
  __attribute__((target("avx2"), flatten)) void triangle_wide(const Texture* tex, const SDL_Vertex& a,
                                                             const SDL_Vertex& b, const SDL_Vertex& c,
                                                             const SDL_Vertex* d);
  template <bool Wide>
  void fill(const Texture* tex, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex* d);
  static bool parallelogram(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d);
  // True when the first two triangles are an opaque upright rectangle over the whole frame.
  bool covers_frame(const Texture* tex, const SDL_Vertex* verts, int vert_count, const int* indices,
                    int index_count) const;
  // The same for the shape alone: the first two triangles an upright rectangle over the frame.
  bool covers_frame(const SDL_Vertex* verts, int vert_count, const int* indices) const;
  // True for an opaque untinted picture of the frame's size drawn exactly over it: a plain copy.
  bool backdrop(const Texture* tex, const SDL_Vertex* verts, int vert_count, const int* indices, int index_count) const;
  uint32_t* row(int y) const;

  SDL_Surface* m_frame;
  uint32_t m_clear = 0;
  bool m_clear_pending = false;
  bool m_wide;
  const Texture* m_backdrop = nullptr;  // drawn over the whole frame but not yet copied into it
};

}  // namespace hr::soft
