// The 2D drawing interface the scene walker calls each frame: pictures, shapes and text in design
// pixels, with a window implementation and a headless one that renders to a picture in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/text.h"

namespace hr {

// A picture held by a backend. Id 0 is "none"; drawing it draws nothing.
struct ImageId {
  uint32_t value = 0;
  bool valid() const { return value != 0; }
  explicit operator bool() const { return valid(); }
  friend bool operator==(ImageId, ImageId) = default;
};

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom with no padding.
struct PixelData {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba8, Rgba8) = default;
};

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
// Horizontal fills start at Left unless Right; vertical ones at Bottom unless Top; a radial fill
// sweeps clockwise from the given side's direction (Top = twelve o'clock).
enum class FillOrigin : uint8_t { Left, Right, Bottom, Top };

// How much of a picture to show, as UI images with a fill amount do (cooldown masks, progress bars).
struct FillDef {
  FillMethod method = FillMethod::Horizontal;
  FillOrigin origin = FillOrigin::Left;
  float amount = 1;  // 0..1, clamped
};

enum class ShapeKind : uint8_t { Rect, RoundedRect, Ellipse, Polygon };

// A flat shape in its own local space, mapped to design pixels by the draw call's affine.
struct ShapeDef {
  ShapeKind kind = ShapeKind::Rect;
  Vec2 size{1, 1};              // rect, rounded rect and ellipse: centred on the local origin
  float corner_radius = 0;      // rounded rect, local units; clamped to half the shorter side
  std::vector<Vec2> points{};   // polygon, local units, either winding, need not be convex
  Color fill{1, 1, 1, 1};       // alpha 0 draws no fill
  Color outline{0, 0, 0, 0};    // alpha 0 draws no outline
  float outline_width = 0;      // design pixels, centred on the edge
};

// Who fills the headless frame's pixels: our own span filler, or SDL's software renderer (the
// slower reference the window's look and the benchmarks are compared with).
enum class Rasteriser : uint8_t { Own, Sdl };

// What both backends share at creation.
struct RenderDef {
  std::filesystem::path font_file{};  // empty: the CJK font found through fontconfig
  int font_index = -1;              // face in a collection; -1 with font_file set means 0
  std::filesystem::path font_record{};  // where the font found is remembered between runs; empty: not kept
  std::filesystem::path font_shipped{};  // a record made when the game was built, read only; empty: none
  size_t text_cache_entries = 256;  // rendered strings kept, least recently drawn dropped first
  Rasteriser headless_rasteriser = Rasteriser::Own;  // the window always uses its SDL renderer
  // Threads our rasteriser fills a frame on, the drawing thread included; 0: one per CPU this
  // process may run on, at most four (HEDGEROW_THREADS sets the number). One uses no other thread.
  unsigned raster_threads = 0;
};

struct WindowDef {
  std::string title = "Hedgerow";
  int width = 1280, height = 720;                // initial window size, in screen points
  int design_width = 1280, design_height = 720;  // the drawing space, letterboxed into the window
  bool fullscreen = false;                       // desktop fullscreen
  bool vsync = true;
  RenderDef render{};
};

// Pixels a backend has readied for its create_prepared_image (see RenderBackend::prepare_image).
class PreparedImage {
 public:
  virtual ~PreparedImage() = default;
};

// Coordinates of every draw call are design pixels: x right, y down, (0, 0) the frame's top-left.
// Draw calls between begin_frame and end_frame appear in call order, later over earlier.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Makes a picture from pixels. A PixelData with no pixels or the wrong byte count gives id 0.
  virtual ImageId create_image(const PixelData& pixels) = 0;
  // Readies pixels for create_prepared_image, on any thread: what a backend does to each picture
  // (converting, indexing) can then happen beside the thread that draws. The default keeps the
  // pixels as they are, for create_image.
  // `rgba` holds width x height pixels as PixelData lays them out.
  virtual std::unique_ptr<PreparedImage> prepare_image(const uint8_t* rgba, int width, int height) const {
    auto kept = std::make_unique<KeptPixels>();
    if (rgba && width > 0 && height > 0) {
      kept->pixels = {width, height, {}};
      kept->pixels.rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
    }
    return kept;
  }
  // The picture from this backend's own prepare_image, the one create_image makes of the pixels.
  virtual ImageId create_prepared_image(std::unique_ptr<PreparedImage> prepared) {
    return create_image(static_cast<KeptPixels&>(*prepared).pixels);
  }
  virtual void destroy_image(ImageId image) = 0;
  virtual Vec2 image_size(ImageId image) const = 0;  // pixels; (0, 0) for an unknown id

  virtual void begin_frame(Color clear) = 0;
  // The picture stretched over the unit quad [-0.5, 0.5]^2, mapped by `transform`. The quad is in
  // picture space: (-0.5, -0.5) gets the top-left pixel, so a y-up caller passes a negative y scale
  // (Camera::sprite_transform does). Any affine works, mirrored and rotated ones included.
  virtual void draw_image(ImageId image, const Affine& transform, Color tint) = 0;
  virtual void draw_image_fill(ImageId image, const Affine& transform, Color tint, const FillDef& fill) = 0;
  virtual void draw_shape(const ShapeDef& shape, const Affine& transform) = 0;
  // Text local space is design pixels before `transform`; see TextDef for where the block sits.
  virtual void draw_text(const TextDef& text, const Affine& transform) = 0;
  void draw_text(const TextDef& text, Vec2 position) { draw_text(text, Affine{1, 0, 0, 1, position.x, position.y}); }
  // Shows the frame (window) or keeps it for read_pixel and save_png (headless).
  virtual void end_frame() = 0;

  // The design pixel as last drawn; transparent black outside the frame. On the window backend the
  // frame is only readable before end_frame presents it.
  virtual Rgba8 read_pixel(int x, int y) = 0;
  // Writes the frame as PNG (same timing as read_pixel). False, with a logged error, on failure.
  virtual bool save_png(const std::filesystem::path& path) = 0;

  virtual int design_width() const = 0;
  virtual int design_height() const = 0;
  // Window size in screen points (what pointer events are measured in); the design size headless.
  virtual Vec2 window_size() const = 0;
  virtual void set_fullscreen(bool on) = 0;
  virtual bool fullscreen() const = 0;
  // The SDL_Window* for the input module; nullptr headless.
  virtual void* native_window() const = 0;
  // True when a font was found and opened, so text can be drawn.
  virtual bool has_font() = 0;

 private:
  struct KeptPixels final : PreparedImage {
    PixelData pixels;
  };
};

// Takes every call and draws nothing, at the standard design size, with no pictures, font or
// window: a base for backends that only watch the calls (planning walks, benchmarks, tests).
class SilentBackend : public RenderBackend {
 public:
  ImageId create_image(const PixelData&) override { return {}; }
  void destroy_image(ImageId) override {}
  Vec2 image_size(ImageId) const override { return {}; }
  void begin_frame(Color) override {}
  void draw_image(ImageId, const Affine&, Color) override {}
  void draw_image_fill(ImageId, const Affine&, Color, const FillDef&) override {}
  void draw_shape(const ShapeDef&, const Affine&) override {}
  void draw_text(const TextDef&, const Affine&) override {}
  using RenderBackend::draw_text;
  void end_frame() override {}
  Rgba8 read_pixel(int, int) override { return {}; }
  bool save_png(const std::filesystem::path&) override { return false; }
  int design_width() const override { return 1280; }
  int design_height() const override { return 720; }
  Vec2 window_size() const override { return {1280, 720}; }
  void set_fullscreen(bool) override {}
  bool fullscreen() const override { return false; }
  void* native_window() const override { return nullptr; }
  bool has_font() override { return false; }
};

// Opens a resizable, high-DPI-aware window. Throws std::runtime_error naming the fault when SDL
// cannot open a window or a renderer.
std::unique_ptr<RenderBackend> create_window_backend(const WindowDef& def = {});
// Renders into memory (RenderDef::headless_rasteriser picks who fills the pixels): no display and
// no video driver needed.
// Throws std::runtime_error for a non-positive size or when SDL cannot allocate the frame.
std::unique_ptr<RenderBackend> create_headless_backend(int width, int height, const RenderDef& def = {});

}  // namespace hr
