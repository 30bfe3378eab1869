// Loading and caching pictures through SDL2_image, per art name and size step.
#include "platform/art_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <array>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/loaded_library.h"
#include "platform/log.h"
#include "platform/worker_pool.h"

namespace hr {
namespace {

constexpr int kMaxRaster = 4096;

std::string lower_extension(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

// The width / height the SVG declares: its width and height attributes in one absolute unit, else
// its viewBox. Nothing for relative sizes or neither, which leave it to the parser's bounds.
std::optional<float> declared_aspect(std::string_view svg) {
  size_t at = 0;
  while ((at = svg.find("<svg", at)) != std::string_view::npos) {
    const size_t next = at + 4;
    if (next < svg.size() && (std::isspace(static_cast<unsigned char>(svg[next])) || svg[next] == '>')) break;
    at = next;
  }
  if (at == std::string_view::npos) return std::nullopt;
  const size_t end = svg.find('>', at);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(at, end - at);
  auto attribute = [&](std::string_view key) -> std::optional<std::string_view> {
    for (size_t pos = tag.find(key); pos != std::string_view::npos; pos = tag.find(key, pos + 1)) {
      if (pos == 0 || !std::isspace(static_cast<unsigned char>(tag[pos - 1]))) continue;  // e.g. stroke-width
      size_t i = pos + key.size();
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || tag[i] != '=') continue;
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
      const size_t close = tag.find(tag[i], i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
  };
  // A length in CSS pixels; nothing for relative units (%, em) or junk.
  auto length = [](std::string_view text) -> std::optional<double> {
    const std::string s(text);
    char* rest = nullptr;
    const double v = std::strtod(s.c_str(), &rest);
    if (rest == s.c_str() || !(v > 0) || !std::isfinite(v)) return std::nullopt;
    std::string unit(rest);
    unit.erase(std::remove_if(unit.begin(), unit.end(), [](unsigned char c) { return std::isspace(c); }), unit.end());
    static const std::pair<const char*, double> units[] = {{"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16},
                                                           {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& [name, factor] : units)
      if (unit == name) return v * factor;
    return std::nullopt;
  };
  const auto w = attribute("width"), h = attribute("height");
  if (w && h) {
    const auto pw = length(*w), ph = length(*h);
    if (pw && ph) return float(*pw / *ph);
  }
  if (const auto box = attribute("viewBox")) {
    std::string numbers(*box);
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    double v[4];
    const char* p = numbers.c_str();
    for (double& x : v) {
      char* rest = nullptr;
      x = std::strtod(p, &rest);
      if (rest == p) return std::nullopt;
      p = rest;
    }
    if (v[2] > 0 && v[3] > 0 && std::isfinite(v[2] / v[3])) return float(v[2] / v[3]);
  }
  return std::nullopt;
}

uint64_t content_hash(std::string_view data) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : data) h = (h ^ c) * 1099511628211ull;
  return h;
}

// The disk cache's file header; the rasteriser's version is part of it, so an upgraded SDL_image
// does not serve rasters of the old one.
struct DiskHeader {
  char magic[8] = {'H', 'R', 'R', 'A', 'S', 'T', '0', '1'};
  uint32_t rasteriser = SDL_IMAGE_MAJOR_VERSION * 10000 + SDL_IMAGE_MINOR_VERSION * 100 + SDL_IMAGE_PATCHLEVEL;
  uint32_t width_step = 0;
  uint64_t hash = 0;
  uint64_t svg_size = 0;
  uint32_t width = 0, height = 0;
};

// The picture in RGBA bytes, rows without padding: the surface itself when it is so already (the
// SVG rasteriser's are), else a converted copy; null if it cannot be converted.
SDL_Surface* as_rgba(SDL_Surface* surface) {
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->pitch == surface->w * 4) return surface;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return rgba;
}

PixelData to_pixels(const SDL_Surface* rgba) {
  PixelData out;
  out.width = rgba->w;
  out.height = rgba->h;
  const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
  out.rgba.assign(bytes, bytes + size_t(out.width) * size_t(out.height) * 4);
  return out;
}

// The raster width for a request, as ArtCache::load documents it. `none_held` and `held(w)` say
// which widths the name holds; `last_exact` is the width last asked for and becomes this one.
template <class Held>
int raster_width(float aspect, int& last_exact, bool none_held, const Held& held, int pixel_w, int pixel_h) {
  // Wide enough that the height covers the box too, if the box is stretched.
  const double needed = std::max<double>(pixel_w, double(pixel_h) * aspect);
  // Less a hair: the aspect's rounding must not turn 1280 into 1280.00001 and one more pixel.
  const int exact = std::clamp(static_cast<int>(std::ceil(std::min(needed, 1e6) - 1e-3)), 1, kMaxRaster);
  int width = std::max(ArtCache::size_step(exact), 1);
  // Art is rasterised at exactly the size asked for when it is first seen, or asked for at one
  // size twice running (most of a scene), so it draws 1:1 without resampling; a size that keeps
  // changing (a zoom) moves onto the steps and re-rasterises only now and then.
  if (none_held || last_exact == exact || held(exact)) width = exact;
  last_exact = exact;
  return width;
}

constexpr int kWaiting = 0, kMaking = 1, kMade = 2;  // states of a planned raster

// SDL2_image is loaded when a picture is first rasterised or decoded, not at start: a run that
// reads every picture from the rasters made at build time loads neither it nor the codec
// libraries it brings.
struct ImageApi {
  decltype(&IMG_LoadSizedSVG_RW) load_sized_svg = nullptr;
  decltype(&IMG_Load_RW) load = nullptr;
};

// Null, with the reason in `error`, when the library cannot be had. Safe on any thread.
const ImageApi* image_api(std::string& error) {
  return load_api<ImageApi>("libSDL2_image-2.0.so.0", [](LoadedLibrary& library, ImageApi& m) {
    library.get(m.load_sized_svg, "IMG_LoadSizedSVG_RW");
    library.get(m.load, "IMG_Load_RW");
  }, error);
}

// SDL_image's own test for an SVG file: "<svg" within its first 4095 bytes (up to a NUL byte).
bool looks_like_svg(std::string_view data) {
  data = data.substr(0, 4095);
  data = data.substr(0, data.find('\0'));
  return data.find("<svg") != std::string_view::npos;
}

}  // namespace

ArtCache::ArtCache(RenderBackend& backend, std::filesystem::path asset_root)
    : m_backend(backend), m_root(std::move(asset_root)) {}

ArtCache::~ArtCache() { clear(); }

int ArtCache::size_step(int pixels) {
  if (pixels <= 0) return 0;
  // Quarter-octave steps from 8 px: never more than 19% larger than asked, and a handful of
  // rasterisations cover a doubling of the zoom.
  static const std::array<int, 41> steps = [] {
    std::array<int, 41> out{};
    for (size_t k = 0; k < out.size(); ++k)
      out[k] = std::min(kMaxRaster, static_cast<int>(std::lround(8.0 * std::pow(2.0, k / 4.0))));
    return out;
  }();
  return *std::lower_bound(steps.begin(), steps.end() - 1, pixels);
}

ImageId ArtCache::placeholder() {
  if (m_placeholder) return m_placeholder;
  constexpr int kSize = 64, kCell = 8;
  PixelData px{kSize, kSize, std::vector<uint8_t>(size_t(kSize) * kSize * 4)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
      uint8_t* p = px.rgba.data() + (size_t(y) * kSize + x) * 4;
      p[0] = magenta ? 255 : 0, p[1] = 0, p[2] = magenta ? 255 : 0, p[3] = 255;
    }
  m_placeholder = m_backend.create_image(px);
  return m_placeholder;
}

void ArtCache::clear() {
  plan_end();  // its threads read the entries
  for (auto& [name, entry] : m_entries)
    for (Sized& s : entry.sizes)
      if (s.image != m_placeholder) m_backend.destroy_image(s.image);
  m_entries.clear();
  if (m_placeholder) m_backend.destroy_image(m_placeholder);
  m_placeholder = {};
}

ArtCache::Entry ArtCache::make_entry(const std::string& name) {
  Entry entry;
  const std::filesystem::path file = m_root / "art" / name;
  const std::string ext = lower_extension(file);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    entry.warning = "art: missing picture \"" + name + "\" (" + file.string() + ")";
    entry.failed = true;
    return entry;
  }
  entry.vector = ext == ".svg";
  if (!entry.vector && ext != ".png") {
    entry.warning = "art: \"" + name + "\" is neither SVG nor PNG (" + file.string() + ")";
    entry.failed = true;
    return entry;
  }
  if (!entry.vector) return entry;

  std::ifstream in(file, std::ios::binary);
  entry.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    entry.warning = "art: cannot read \"" + name + "\" (" + file.string() + ")";
    entry.failed = true;
    return entry;
  }
  entry.svg_hash = content_hash(entry.svg);
  // The aspect turns a requested box into one width to rasterise at. Most files declare it; the
  // others get a small trial raster, which also checks that they parse.
  // Files that are not SVG at all are turned away before the parser, which leaks on them.
  const bool looks_svg = looks_like_svg(entry.svg);
  if (looks_svg) {
    if (const auto aspect = declared_aspect(entry.svg)) {
      entry.aspect = *aspect;
      return entry;
    }
  }
  std::string unloaded;
  const ImageApi* img = looks_svg ? image_api(unloaded) : nullptr;
  SDL_RWops* rw = img ? SDL_RWFromConstMem(entry.svg.data(), int(entry.svg.size())) : nullptr;
  SDL_Surface* probe = rw ? img->load_sized_svg(rw, 256, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!probe || probe->h <= 0) {
    const std::string why = entry.svg.empty() ? "empty file"
                            : !looks_svg      ? "not an SVG file"
                            : !img            ? unloaded
                                              : IMG_GetError();
    entry.warning = "art: broken picture \"" + name + "\" (" + file.string() + "): " + why;
    entry.failed = true;
  } else {
    entry.aspect = float(probe->w) / float(probe->h);
  }
  SDL_FreeSurface(probe);
  return entry;
}

void ArtCache::set_disk_cache(std::filesystem::path dir) {
  plan_end();
  m_disk = std::move(dir);
  m_disk_failed = false;
}

void ArtCache::set_shipped_rasters(std::filesystem::path dir) {
  plan_end();
  m_shipped = std::move(dir);
}

std::filesystem::path ArtCache::shipped_rasters_for(const std::filesystem::path& asset_root) {
  std::error_code ec;
  if (std::filesystem::equivalent(asset_root, HEDGEROW_SOURCE_ASSETS, ec)) return HEDGEROW_BUILD_RASTERS;
  return asset_root.parent_path() / "rasters";
}

std::filesystem::path ArtCache::disk_file(const std::filesystem::path& dir, const Entry& entry, int width) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%zu-%d.rgba", static_cast<unsigned long long>(entry.svg_hash),
                entry.svg.size(), width);
  return dir / name;
}

bool ArtCache::read_disk(const Entry& entry, int width, Raster& out) const {
  return (!m_disk.empty() && read_raster(disk_file(m_disk, entry, width), entry, width, out)) ||
         (!m_shipped.empty() && read_raster(disk_file(m_shipped, entry, width), entry, width, out));
}

bool ArtCache::read_raster(const std::filesystem::path& file, const Entry& entry, int width, Raster& out) const {
  // Mapped rather than read: the backend readies its texture straight from the file's pages, with
  // no copy of megabytes of pixels into fresh memory on the way.
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool sized = fstat(fd, &st) == 0 && size_t(st.st_size) >= sizeof(DiskHeader);
  void* map = sized ? mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED;
  close(fd);
  if (map == MAP_FAILED) return false;
  const size_t size = size_t(st.st_size);
  DiskHeader want, got;
  std::memcpy(&got, map, sizeof got);
  want.width_step = uint32_t(width);
  want.hash = entry.svg_hash;
  want.svg_size = entry.svg.size();
  const bool ok =
      std::memcmp(got.magic, want.magic, sizeof want.magic) == 0 && got.rasteriser == want.rasteriser &&
      got.width_step == want.width_step && got.hash == want.hash && got.svg_size == want.svg_size && got.width != 0 &&
      got.height != 0 && got.width <= kMaxRaster && got.height <= 16u * kMaxRaster &&
      (width <= 0 || got.width == uint32_t(width)) && size == sizeof got + size_t(got.width) * got.height * 4;
  if (ok) {
    out.prepared = m_backend.prepare_image(static_cast<const uint8_t*>(map) + sizeof got, int(got.width), int(got.height));
    out.from_disk = true;
  }
  munmap(map, size);
  return ok;
}

bool ArtCache::write_disk(const Entry& entry, int width, const uint8_t* rgba, int w, int h) const {
  std::error_code ec;
  std::filesystem::create_directories(m_disk, ec);
  const std::filesystem::path file = disk_file(m_disk, entry, width);
  // Written aside and renamed over, so a run reading at the same time never sees half a file. The
  // aside name is this process's and this write's own: two threads may keep the same raster.
  static std::atomic<unsigned> writes{0};
  std::filesystem::path tmp = file;
  tmp += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(writes.fetch_add(1));
  DiskHeader header;
  header.width_step = uint32_t(width);
  header.hash = entry.svg_hash;
  header.svg_size = entry.svg.size();
  header.width = uint32_t(w);
  header.height = uint32_t(h);
  std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(rgba), std::streamsize(size_t(w) * size_t(h) * 4));
  out.close();
  if (out) std::filesystem::rename(tmp, file, ec);
  if (!out || ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

SDL_Surface* ArtCache::load_surface(const std::string& name, const Entry& entry, int width, std::string& error) const {
  const std::filesystem::path file = m_root / "art" / name;
  std::string unloaded;
  const ImageApi* img = image_api(unloaded);
  if (!img) {
    error = "art: cannot rasterise \"" + name + "\" (" + file.string() + "): " + unloaded;
    return nullptr;
  }
  SDL_RWops* rw = entry.vector ? SDL_RWFromConstMem(entry.svg.data(), int(entry.svg.size()))
                               : SDL_RWFromFile(file.c_str(), "rb");
  // SDL keeps its error text per thread, so it is read here, on the thread that failed.
  if (!rw) {
    error = "art: cannot open \"" + name + "\" (" + file.string() + "): " + SDL_GetError();
    return nullptr;
  }
  // IMG_Load would also take an SVG, but only at the size written in the file.
  SDL_Surface* surface = entry.vector ? img->load_sized_svg(rw, width, 0) : img->load(rw, 0);
  SDL_RWclose(rw);
  if (!surface) {
    error = "art: broken picture \"" + name + "\" (" + file.string() + "): " + IMG_GetError();
    return nullptr;
  }
  return as_rgba(surface);
}

ArtCache::Raster ArtCache::make_raster(const std::string& name, const Entry& entry, int width, bool read_cache,
                                       bool write_cache) const {
  Raster r;
  if (read_cache && read_disk(entry, width, r)) return r;
  SDL_Surface* surface = load_surface(name, entry, width, r.error);
  if (!surface) return r;
  r.px = to_pixels(surface);
  SDL_FreeSurface(surface);
  if (write_cache && !r.px.rgba.empty())
    r.write_failed = !write_disk(entry, width, r.px.rgba.data(), r.px.width, r.px.height);
  return r;
}

void ArtCache::make_job(Job& job) const {
  Raster& r = job.raster;
  try {
    if (!read_disk(*job.entry, job.width, r) && (job.surface = load_surface(job.name, *job.entry, job.width, r.error))) {
      // Straight from the rasteriser's bytes: the texture first, the disk's copy after.
      r.prepared = m_backend.prepare_image(static_cast<const uint8_t*>(job.surface->pixels), job.surface->w,
                                           job.surface->h);
    }
  } catch (const std::exception& e) {
    r = {};
    r.error = "art: cannot rasterise \"" + job.name + "\": " + e.what();
  }
}

void ArtCache::keep_job(Job& job) const {
  if (!job.surface) return;
  try {
    if (job.write_cache && !write_disk(*job.entry, job.width, static_cast<const uint8_t*>(job.surface->pixels),
                                       job.surface->w, job.surface->h))
      m_late_write_failed = true;
  } catch (const std::exception&) {
    m_late_write_failed = true;
  }
  SDL_FreeSurface(job.surface);
  job.surface = nullptr;
}

ArtCache::Raster ArtCache::take(Job& job) {
  int waiting = kWaiting;
  if (job.state.compare_exchange_strong(waiting, kMaking)) {
    make_job(job);
    keep_job(job);
    job.state = kMade;
  } else {
    std::unique_lock lock(m_made_mutex);
    m_made.wait(lock, [&] { return job.state == kMade; });
  }
  return std::move(job.raster);
}

ImageId ArtCache::rasterise(const std::string& name, Entry& entry, int width) {
  const bool keep = entry.vector && !m_disk.empty();
  const bool read = entry.vector && (!m_disk.empty() || !m_shipped.empty());
  Raster r;
  if (auto ready = m_ready.find({name, width}); ready != m_ready.end()) {
    r = take(*ready->second);
    m_ready.erase(ready);
  } else {
    r = make_raster(name, entry, width, read, keep && !m_disk_failed);
  }
  const auto create = [&] {
    return r.prepared ? m_backend.create_prepared_image(std::move(r.prepared)) : m_backend.create_image(r.px);
  };
  if (r.from_disk) {
    if (const ImageId id = create()) return id;
    r = make_raster(name, entry, width, false, keep && !m_disk_failed);
  }
  // A planned raster is kept on disk after it is handed over: a failure shows at a later load.
  if ((r.write_failed || m_late_write_failed.exchange(false)) && !m_disk_failed) {
    log_warning("art: cannot keep rasters in " + m_disk.string() + "; every run rasterises afresh");
    m_disk_failed = true;
  }
  if (!r.error.empty()) {
    log_warning(r.error);
    return {};
  }
  const ImageId id = create();
  if (!id) log_warning("art: picture \"" + name + "\" has no pixels (" + (m_root / "art" / name).string() + ")");
  return id;
}

ImageId ArtCache::load(std::string_view art_name, int pixel_w, int pixel_h) {
  auto it = m_entries.find(art_name);
  if (it == m_entries.end()) {
    std::string name(art_name);
    Entry entry = make_entry(name);
    it = m_entries.emplace(std::move(name), std::move(entry)).first;
  }
  Entry& entry = it->second;
  if (m_planning) {
    if (entry.vector && !entry.failed) plan(it->first, entry, pixel_w, pixel_h);
    return {};
  }
  if (!entry.warning.empty()) {
    log_warning(entry.warning);
    entry.warning.clear();
  }
  if (entry.failed) return placeholder();

  int width = 0;
  if (entry.vector && (pixel_w > 0 || pixel_h > 0)) {
    const auto held = [&](int w) {
      return std::any_of(entry.sizes.begin(), entry.sizes.end(), [&](const Sized& z) { return z.width == w; });
    };
    width = raster_width(entry.aspect, entry.last_exact, entry.sizes.empty(), held, pixel_w, pixel_h);
  }
  ++m_clock;
  for (Sized& s : entry.sizes)
    if (s.width == width) {
      s.last_use = m_clock;
      return s.image;
    }

  const ImageId image = rasterise(it->first, entry, width);
  if (!image) {
    // One warning per name: every later request, at any size, gets the placeholder quietly.
    for (Sized& s : entry.sizes) m_backend.destroy_image(s.image);
    entry.sizes.clear();
    entry.failed = true;
    return placeholder();
  }
  if (entry.sizes.size() >= kSizesPerName) {
    auto oldest = std::min_element(entry.sizes.begin(), entry.sizes.end(),
                                   [](const Sized& a, const Sized& b) { return a.last_use < b.last_use; });
    m_backend.destroy_image(oldest->image);
    entry.sizes.erase(oldest);
  }
  entry.sizes.push_back({width, image, m_clock});
  return image;
}

unsigned ArtCache::default_threads() { return WorkerPool::default_threads(8); }

void ArtCache::plan_begin() {
  plan_end();
  m_planning = true;
}

void ArtCache::plan(const std::string& name, const Entry& entry, int pixel_w, int pixel_h) {
  // The same choice load() makes, on a copy of the name's sizes that grows as the plan goes.
  auto [at, fresh] = m_plan.try_emplace(name);
  Planned& p = at->second;
  if (fresh) {
    for (const Sized& s : entry.sizes) p.widths.push_back(s.width);
    p.last_exact = entry.last_exact;
  }
  const auto held = [&](int w) { return std::find(p.widths.begin(), p.widths.end(), w) != p.widths.end(); };
  int width = 0;
  if (pixel_w > 0 || pixel_h > 0)
    width = raster_width(entry.aspect, p.last_exact, p.widths.empty(), held, pixel_w, pixel_h);
  if (held(width)) return;
  p.widths.push_back(width);
  auto job = std::make_unique<Job>();
  job->name = name;
  job->width = width;
  job->entry = &entry;  // entries stay put while the map grows, and clear() stops the jobs first
  m_jobs.push_back(std::move(job));
}

void ArtCache::plan_rasterise() {
  m_planning = false;
  m_plan.clear();
  const bool write_cache = !m_disk.empty() && !m_disk_failed;
  m_job_order.clear();
  for (size_t i = 0; i < m_jobs.size(); ++i) {
    Job& job = *m_jobs[i];
    job.write_cache = write_cache;
    m_ready.emplace(std::pair(job.name, job.width), &job);
    m_job_order.push_back(i);
  }
  // Widest first, so no thread is left with one big raster at the end.
  std::stable_sort(m_job_order.begin(), m_job_order.end(),
                   [&](size_t a, size_t b) { return m_jobs[a]->width > m_jobs[b]->width; });
  m_next_job = 0;
  m_stop = false;
  const auto work = [this] {
    for (size_t k; !m_stop && (k = m_next_job.fetch_add(1)) < m_job_order.size();) {
      Job& job = *m_jobs[m_job_order[k]];
      int waiting = kWaiting;
      if (!job.state.compare_exchange_strong(waiting, kMaking)) continue;  // its load() got there first
      make_job(job);
      {
        std::lock_guard lock(m_made_mutex);
        job.state = kMade;
      }
      m_made.notify_all();
      keep_job(job);  // the picture is out; writing the file holds up no frame
    }
    SDL_TLSCleanup();  // SDL's error text for this thread, which SDL frees only in its own threads
  };
  const size_t threads = std::min<size_t>(m_threads, m_jobs.size());
  for (size_t t = 0; t < threads; ++t) {
    try {
      m_workers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: loads make what the others do not
    }
  }
}

void ArtCache::plan_end() {
  m_stop = true;
  for (std::thread& t : m_workers) t.join();
  m_workers.clear();
  if (m_late_write_failed.exchange(false) && !m_disk_failed) {
    log_warning("art: cannot keep rasters in " + m_disk.string() + "; every run rasterises afresh");
    m_disk_failed = true;
  }
  m_stop = false;
  m_planning = false;
  m_plan.clear();
  m_ready.clear();
  m_jobs.clear();
  m_job_order.clear();
}

}  // namespace hr
