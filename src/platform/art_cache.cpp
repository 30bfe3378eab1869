// Loading and caching pictures through SDL2_image, per art name and size step.
#include "platform/art_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/log.h"

namespace hr {
namespace {

constexpr int kMaxRaster = 4096;

std::string lower_extension(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

PixelData to_pixels(SDL_Surface* surface) {
  PixelData out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.rgba.data() + size_t(y) * size_t(out.width) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(out.width) * 4);
  SDL_FreeSurface(rgba);
  return out;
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
    log_warning("art: missing picture \"" + name + "\" (" + file.string() + ")");
    entry.failed = true;
    return entry;
  }
  entry.vector = ext == ".svg";
  if (!entry.vector && ext != ".png") {
    log_warning("art: \"" + name + "\" is neither SVG nor PNG (" + file.string() + ")");
    entry.failed = true;
    return entry;
  }
  if (!entry.vector) return entry;

  std::ifstream in(file, std::ios::binary);
  entry.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    log_warning("art: cannot read \"" + name + "\" (" + file.string() + ")");
    entry.failed = true;
    return entry;
  }
  // A small trial raster checks the file parses and gives its aspect, which turns a requested box
  // into one width to rasterise at.
  // Files that are not SVG at all are turned away before the parser, which leaks on them.
  SDL_RWops* rw = entry.svg.empty() ? nullptr : SDL_RWFromConstMem(entry.svg.data(), int(entry.svg.size()));
  const bool looks_svg = rw && IMG_isSVG(rw);
  SDL_Surface* probe = looks_svg ? IMG_LoadSizedSVG_RW(rw, 256, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!probe || probe->h <= 0) {
    const std::string why = entry.svg.empty() ? "empty file" : !looks_svg ? "not an SVG file" : IMG_GetError();
    log_warning("art: broken picture \"" + name + "\" (" + file.string() + "): " + why);
    entry.failed = true;
  } else {
    entry.aspect = float(probe->w) / float(probe->h);
  }
  SDL_FreeSurface(probe);
  return entry;
}

ImageId ArtCache::rasterise(const std::string& name, Entry& entry, int width) {
  const std::filesystem::path file = m_root / "art" / name;
  SDL_RWops* rw = entry.vector ? SDL_RWFromConstMem(entry.svg.data(), int(entry.svg.size()))
                               : SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    log_warning("art: cannot open \"" + name + "\" (" + file.string() + "): " + SDL_GetError());
    return {};
  }
  // IMG_Load would also take an SVG, but only at the size written in the file.
  SDL_Surface* surface = entry.vector ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!surface) {
    log_warning("art: broken picture \"" + name + "\" (" + file.string() + "): " + IMG_GetError());
    return {};
  }
  const PixelData px = to_pixels(surface);
  SDL_FreeSurface(surface);
  const ImageId id = m_backend.create_image(px);
  if (!id) log_warning("art: picture \"" + name + "\" has no pixels (" + file.string() + ")");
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
  if (entry.failed) return placeholder();

  int width = 0;
  if (entry.vector && (pixel_w > 0 || pixel_h > 0)) {
    // Wide enough that the height covers the box too, if the box is stretched.
    const double needed = std::max<double>(pixel_w, double(pixel_h) * entry.aspect);
    width = size_step(static_cast<int>(std::ceil(std::min(needed, 1e6))));
    width = std::max(width, 1);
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

}  // namespace hr
