// Pictures by art name: SVG rasterised at the size the screen needs, PNG as drawn, a checker for
// anything missing or broken.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/render_backend.h"

struct SDL_Surface;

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
  // Rasters made when the game was built, in the disk cache's format: read when the disk cache
  // has none, never written. Empty: none.
  void set_shipped_rasters(std::filesystem::path dir);
  // Where the rasters made for the art under `asset_root` are shipped: beside that folder, or, for
  // the source tree's own assets, in the build folder.
  static std::filesystem::path shipped_rasters_for(const std::filesystem::path& asset_root);

  // Planning a frame: between plan_begin and plan_rasterise, load() only notes the SVG rasters it
  // would make (at the widths it would pick) and returns no image. plan_rasterise starts making
  // them on a few threads and returns at once; a later load() of one takes it, waiting if it is
  // not done yet. plan_end waits for the threads and drops what no load took. Pixels, widths and
  // warnings are those of loading one by one.
  void plan_begin();
  void plan_rasterise();
  void plan_end();
  // Rasters planned that no load() has taken yet.
  size_t planned_rasters() const { return m_ready.size(); }
  // Threads plan_rasterise starts at most (default: WorkerPool::default_threads, at most 8);
  // 0 leaves every raster to the load() that asks for it.
  void set_threads(unsigned threads) { m_threads = threads; }
  static unsigned default_threads();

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
    std::string warning;      // why it failed, logged at its first request outside a plan
    bool vector = false;      // SVG: one image per size step; PNG: sizes[0] only
    std::string svg;          // the file, kept so a new size needs no disk access
    uint64_t svg_hash = 0;    // of `svg`, naming its rasters in the disk cache
    float aspect = 1;         // SVG width / height
    int last_exact = 0;       // the width last asked for, before rounding to a step
    std::vector<Sized> sizes;
  };
  // A raster made away from the backend: its pixels, or why there are none. Safe to make on any
  // thread; logging and images wait for the thread that owns the cache.
  struct Raster {
    PixelData px;
    std::unique_ptr<PreparedImage> prepared;  // the pixels readied for the backend, off its thread
    bool from_disk = false;
    bool write_failed = false;  // the disk cache could not keep it
    std::string error;          // the warning to log when there are no pixels
  };
  // A raster of the plan: made by whichever thread claims it first.
  struct Job {
    std::string name;
    int width = 0;
    const Entry* entry = nullptr;
    bool write_cache = false;
    std::atomic<int> state{0};  // kWaiting, kMaking, kMade
    Raster raster;
    SDL_Surface* surface = nullptr;  // the rasterised picture, until keep_job has kept it
  };
  struct Planned {
    std::vector<int> widths;  // held and planned
    int last_exact = 0;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Entry make_entry(const std::string& name);
  void plan(const std::string& name, const Entry& entry, int pixel_w, int pixel_h);
  ImageId rasterise(const std::string& name, Entry& entry, int width);
  Raster make_raster(const std::string& name, const Entry& entry, int width, bool read_cache, bool write_cache) const;
  void make_job(Job& job) const;
  // After make_job, once its picture is handed over: writes it to the disk cache and frees it.
  void keep_job(Job& job) const;
  Raster take(Job& job);
  static std::filesystem::path disk_file(const std::filesystem::path& dir, const Entry& entry, int width);
  // From the disk cache, else from the shipped rasters: the picture readied for the backend.
  bool read_disk(const Entry& entry, int width, Raster& out) const;
  bool read_raster(const std::filesystem::path& file, const Entry& entry, int width, Raster& out) const;
  bool write_disk(const Entry& entry, int width, const uint8_t* rgba, int w, int h) const;
  // The picture decoded or rasterised as RGBA rows; null, with the warning in `error`, if it fails.
  SDL_Surface* load_surface(const std::string& name, const Entry& entry, int width, std::string& error) const;

  RenderBackend& m_backend;
  std::filesystem::path m_root;
  std::filesystem::path m_disk;
  std::filesystem::path m_shipped;
  bool m_disk_failed = false;  // a write failed: reported once, no more tried
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> m_entries;
  ImageId m_placeholder;
  unsigned m_clock = 0;
  unsigned m_threads = default_threads();
  bool m_planning = false;
  std::unordered_map<std::string, Planned, NameHash, std::equal_to<>> m_plan;
  std::vector<std::unique_ptr<Job>> m_jobs;  // in the order first asked
  std::map<std::pair<std::string, int>, Job*> m_ready;  // planned, not yet taken
  std::vector<std::thread> m_workers;
  std::atomic<size_t> m_next_job{0};  // index into m_job_order
  std::vector<size_t> m_job_order;
  std::atomic<bool> m_stop{false};
  mutable std::atomic<bool> m_late_write_failed{false};  // a planned raster could not be kept
  std::mutex m_made_mutex;
  std::condition_variable m_made;
};

}  // namespace hr
