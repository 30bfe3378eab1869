// Pictures by art name: SVG rasterised at the size the screen needs, PNG as drawn, a checker for
// anything missing or broken.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render_backend.h"

namespace hr {

class ArtCache {
 public:
  // Each name keeps this many rasterised sizes; asking for another drops the least recently used.
  static constexpr size_t kSizesPerName = 8;

  // `asset_root` is the folder holding art/. The cache's images live in `backend`, which must
  // outlive the cache.
  ArtCache(RenderBackend& backend, std::filesystem::path asset_root);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  // The picture `art_name` (a path under art/, e.g. "plants/sunflower.svg") for drawing at about
  // `pixel_w` x `pixel_h` pixels. SVG keeps its own aspect and is rasterised wide enough to cover
  // that box, the width rounded up to a size step (steps are about 19% apart), so gradual zooming
  // re-rasterises only now and then; but a picture's first width, a width asked for twice running
  // and one already held are used exactly, so steady art draws 1:1. 0 or less on both sides means
  // the size written in the file.
  // PNG ignores the size. A missing, unreadable or unsupported picture gives the placeholder and
  // one warning naming it, however often and at whatever size it is asked for.
  // An id stays valid until its size is dropped (see kSizesPerName) or the cache is cleared.
  ImageId load(std::string_view art_name, int pixel_w, int pixel_h);

  // Magenta and black squares, so missing art is impossible to miss.
  ImageId placeholder();
  bool is_placeholder(ImageId image) const { return image.valid() && image == m_placeholder; }
  // Drops every picture (a scene switch calls it); names that failed are reported again next time.
  void clear();

  // Keeps SVG rasters in `dir` too (created when first needed), keyed by the file's content and
  // the raster width, so the next run reads them back instead of rasterising. Empty: none kept.
  // A cached file that is damaged or does not match is ignored and written afresh.
  void set_disk_cache(std::filesystem::path dir);
  const std::filesystem::path& disk_cache() const { return m_disk; }

  const std::filesystem::path& root() const { return m_root; }
  // The rasterising size for a requested one: the smallest step at or above it (up to 4096).
  static int size_step(int pixels);

 private:
  struct Sized {
    int width = 0;  // size step of the raster's width; 0 is the picture's own size
    ImageId image;
    unsigned last_use = 0;
  };
  struct Entry {
    bool failed = false;
    bool vector = false;      // SVG: one image per size step; PNG: sizes[0] only
    std::string svg;          // the file, kept so a new size needs no disk access
    uint64_t svg_hash = 0;    // of `svg`, naming its rasters in the disk cache
    float aspect = 1;         // SVG width / height
    int last_exact = 0;       // the width last asked for, before rounding to a step
    std::vector<Sized> sizes;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Entry make_entry(const std::string& name);
  ImageId rasterise(const std::string& name, Entry& entry, int width);
  std::filesystem::path disk_file(const Entry& entry, int width) const;
  bool read_disk(const Entry& entry, int width, PixelData& out) const;
  void write_disk(const Entry& entry, int width, const PixelData& px);

  RenderBackend& m_backend;
  std::filesystem::path m_root;
  std::filesystem::path m_disk;
  bool m_disk_failed = false;  // a write failed: reported once, no more tried
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> m_entries;
  ImageId m_placeholder;
  unsigned m_clock = 0;
};

}  // namespace hr
