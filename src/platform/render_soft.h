// Backend-internal: our own software rasteriser for the headless frame. It fills the triangles the
// batching produces straight into an ARGB8888 surface, with SDL's blending rule and nearest
// sampling, so its frames match SDL's software renderer while skipping its slow triangle path.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace hr {
class WorkerPool;
}

namespace hr::soft {

// Leaves new elements unset: a texture's texels are all written as it is made, so zeroing them
// first would only touch megabytes of fresh memory twice.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// A picture in premultiplied ARGB8888, one row after another with no padding.
struct Texture {
  int width = 0, height = 0;
  bool opaque = false;  // every texel has alpha 255: a 1:1 untinted draw is a plain copy
  std::vector<uint32_t, UninitialisedAllocator<uint32_t>> texels;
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
//
// Clears and draws are recorded and filled by finish(), in horizontal bands of the frame, one task
// each on the worker pool when there is one. A band fills only its own rows, every draw of the
// frame in order, so the bands write disjoint pixels and the picture is the one a single band over
// the whole frame makes, bit for bit. Textures and the pool are read by the bands: keep them
// unchanged until finish() returns.
class Rasteriser {
 public:
  // Scaled and rotated art is drawn eight pixels a step where the machine has 256-bit integer
  // vectors (`wide`), else four; both give the same pixels. Without a pool (or with a pool of one
  // thread) the whole frame is one band, filled on the calling thread.
  explicit Rasteriser(SDL_Surface* frame, bool wide = wide_spans(), WorkerPool* pool = nullptr)
      : m_frame(frame), m_wide(wide && wide_spans()), m_pool(pool) {}
  // True when this machine can draw the eight-pixel spans.
  static bool wide_spans();

  // The whole frame becomes `c` (no blending), at the latest by finish().
  void clear(SDL_Color c);
  // Completes the frame's pixels; call before reading them.
  void finish();
  // Call before freeing a texture: a draw of it not yet filled is filled now.
  void forget(const Texture* tex);
  // Triangles as index triples into `verts`. Each triangle takes its colour from its first vertex:
  // the batching gives every vertex of one draw the same colour. Texture null: flat colour.
  // Pixels whose centre lies inside a triangle are drawn (top-left edges in, bottom-right out), so
  // two triangles sharing an edge never draw a pixel twice. The vertices are copied.
  void draw(const Texture* tex, const SDL_Vertex* verts, int vert_count, const int* indices, int index_count);

 private:
  // A clear (`clear` set) or a draw of verts [first_vert, first_vert + vert_count) and indices
  // [first_index, first_index + index_count) of the frame's records.
  struct Command {
    const Texture* tex;
    uint32_t first_vert, vert_count, first_index, index_count;
    bool clear;
    uint32_t colour;
  };
  // Rows [y0, y1) and what is left undone in them as the commands are replayed.
  struct Band {
    int y0, y1;
    uint32_t clear = 0;
    bool clear_pending = false;
    const Texture* backdrop = nullptr;  // drawn over the whole frame but not yet copied into it
  };
  void replay(Band& band) const;
  void draw_band(Band& band, const Texture* tex, const SDL_Vertex* verts, int vert_count, const int* indices,
                 int index_count) const;
  void finish_band(Band& band) const;
  // Fills (a, b, c), or with `d` the parallelogram (a, b, c, d) that (a, b, c) and (a, c, d) make,
  // in the band's rows.
  void triangle(const Band& band, const Texture* tex, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                const SDL_Vertex* d = nullptr) const;
  // The same with eight-pixel spans: the whole row loop is compiled for the wide vectors, so each
  // row's span is set up without a call.
  __attribute__((target("avx2"), flatten)) void triangle_wide(const Band& band, const Texture* tex,
                                                             const SDL_Vertex& a, const SDL_Vertex& b,
                                                             const SDL_Vertex& c, const SDL_Vertex* d) const;
  template <bool Wide>
  void fill(const Band& band, const Texture* tex, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
            const SDL_Vertex* d) const;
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
  bool m_wide;
  WorkerPool* m_pool;
  // The frame's commands since the last finish(), and the vertices and indices they draw.
  std::vector<Command> m_commands;
  std::vector<SDL_Vertex> m_verts;
  std::vector<int> m_indices;
  std::vector<Band> m_bands;
};

}  // namespace hr::soft
