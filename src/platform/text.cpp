// Font lookup through fontconfig, and the cache of strings rendered with SDL2_ttf.
#include "platform/text.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "platform/loaded_library.h"
#include "platform/log.h"
#include "platform/render_sdl.h"

namespace hr {

namespace {

// Fontconfig is loaded for a lookup, not at start: a run that finds its font remembered loads
// neither it nor the XML parser it brings.
struct FontconfigApi {
  // decltype only names the function and does not call it, so each pointer gets the exact
  // signature from fontconfig's header while the address comes from the library at run time.
  decltype(&FcInitLoadConfigAndFonts) init_load_config_and_fonts = nullptr;
  decltype(&FcConfigDestroy) config_destroy = nullptr;
  decltype(&FcNameParse) name_parse = nullptr;
  decltype(&FcConfigSubstitute) config_substitute = nullptr;
  decltype(&FcDefaultSubstitute) default_substitute = nullptr;
  decltype(&FcFontMatch) font_match = nullptr;
  decltype(&FcPatternDestroy) pattern_destroy = nullptr;
  decltype(&FcPatternGetCharSet) pattern_get_char_set = nullptr;
  decltype(&FcCharSetHasChar) char_set_has_char = nullptr;
  decltype(&FcPatternGetString) pattern_get_string = nullptr;
  decltype(&FcPatternGetInteger) pattern_get_integer = nullptr;
};

// Returns null after logging when the library cannot be loaded; find_cjk_font then takes that as
// no font found.
const FontconfigApi* fontconfig_api() {
  std::string error;
  const FontconfigApi* api = load_api<FontconfigApi>("libfontconfig.so.1", [](LoadedLibrary& library, FontconfigApi& m) {
    library.get(m.init_load_config_and_fonts, "FcInitLoadConfigAndFonts");
    library.get(m.config_destroy, "FcConfigDestroy");
    library.get(m.name_parse, "FcNameParse");
    library.get(m.config_substitute, "FcConfigSubstitute");
    library.get(m.default_substitute, "FcDefaultSubstitute");
    library.get(m.font_match, "FcFontMatch");
    library.get(m.pattern_destroy, "FcPatternDestroy");
    library.get(m.pattern_get_char_set, "FcPatternGetCharSet");
    library.get(m.char_set_has_char, "FcCharSetHasChar");
    library.get(m.pattern_get_string, "FcPatternGetString");
    library.get(m.pattern_get_integer, "FcPatternGetInteger");
  }, error);
  if (!api) log_warning("text: " + error + "; no font can be looked up");
  return api;
}

// Matching never fails in fontconfig (it returns its best guess), so each candidate is checked
// for glyphs the game actually uses before it is accepted.
bool covers_chinese(const FontconfigApi& fc, FcPattern* font) {
  // The set belongs to the pattern, so it is read here but not freed.
  FcCharSet* chars = nullptr;
  if (fc.pattern_get_char_set(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars) return false;
  for (FcChar32 c : {0x5411u, 0x65E5u, 0x8475u})  // 向 日 葵
    if (!fc.char_set_has_char(chars, c)) return false;
  return true;
}

// Resolves one pattern to a font file, or nullopt when the best guess lacks the glyphs. Both
// patterns are owned here and destroyed on every path that created them. The two substitute calls
// have to come before the match, because fontconfig expects a pattern already completed by its
// rules and defaults.
std::optional<FontFile> match_font(const FontconfigApi& fc, FcConfig* config, const char* pattern_text) {
  FcPattern* pattern = fc.name_parse(reinterpret_cast<const FcChar8*>(pattern_text));
  if (!pattern) return std::nullopt;
  fc.config_substitute(config, pattern, FcMatchPattern);
  fc.default_substitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* font = fc.font_match(config, pattern, &result);
  fc.pattern_destroy(pattern);
  if (!font) return std::nullopt;
  std::optional<FontFile> out;
  FcChar8* file = nullptr;
  int index = 0;
  // The file string lives inside the font pattern, so FontFile must copy it before pattern_destroy
  // below.
  if (result == FcResultMatch && covers_chinese(fc, font) &&
      fc.pattern_get_string(font, FC_FILE, 0, &file) == FcResultMatch && file) {
    // A font without an index entry is read as face 0, the first in its file.
    if (fc.pattern_get_integer(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    out = FontFile{reinterpret_cast<const char*>(file), index};
  }
  fc.pattern_destroy(font);
  return out;
}

}  // namespace

std::optional<FontFile> find_cjk_font() {
  // Looked up once: fontconfig's scan of the font directories is slow and the answer fixed.
  // A private configuration, destroyed after use, so fontconfig keeps nothing alive afterwards.
  static const std::optional<FontFile> found = [] {
    const FontconfigApi* fc = fontconfig_api();
    FcConfig* config = fc ? fc->init_load_config_and_fonts() : nullptr;
    if (!config) return std::optional<FontFile>{};
    std::optional<FontFile> out;
    // Tried in order until one is accepted, the last naming only the language. Acceptance rests on
    // glyphs and not on the family name, so the first pattern may already yield another family
    // that covers them.
    for (const char* pattern : {"WenQuanYi Micro Hei:lang=zh-cn", "WenQuanYi Zen Hei:lang=zh-cn",
                                "Noto Sans CJK SC:lang=zh-cn", "Source Han Sans SC:lang=zh-cn",
                                "Droid Sans Fallback:lang=zh-cn", ":lang=zh-cn"})
      if ((out = match_font(*fc, config, pattern))) break;
    fc->config_destroy(config);
    return out;
  }();
  // A failed lookup is kept too: after one nullopt, later calls answer nullopt without asking
  // fontconfig again.
  return found;
}

namespace {

constexpr const char* kFontRecord = "hedgerow font 1";

// What identifies the font file as it was when found: its size and modification time.
std::optional<std::pair<uintmax_t, long long>> stamp_of(const std::filesystem::path& file) {
  // The error_code overloads turn a missing or unreadable file into nullopt instead of an
  // exception.
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  const auto time = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  // The raw tick count is compared for equality only, so its unit and epoch do not matter.
  return std::pair{size, static_cast<long long>(time.time_since_epoch().count())};
}

// Reads three lines: the heading, then size, time and face index, then the path, which has a line
// of its own so that spaces survive. The record counts only while the font file still matches its
// stamp: one recorded with size 5000 and now 5001 bytes long gives nullopt, and the caller goes on
// to its next source.
std::optional<FontFile> read_font_record(const std::filesystem::path& record) {
  std::ifstream in(record, std::ios::binary);
  std::string head, stamp, path;
  if (!in || !std::getline(in, head) || head != kFontRecord || !std::getline(in, stamp) || !std::getline(in, path) ||
      path.empty())
    return std::nullopt;
  std::istringstream fields(stamp);
  uintmax_t size = 0;
  long long time = 0;
  int index = 0;
  if (!(fields >> size >> time >> index) || index < 0) return std::nullopt;
  const auto now = stamp_of(path);
  if (!now || now->first != size || now->second != time) return std::nullopt;
  return FontFile{path, index};
}

void write_font_record(const std::filesystem::path& record, const FontFile& font) {
  const auto stamp = stamp_of(font.path);
  // The reader takes the path from a single line, so a path holding a newline could not be read
  // back.
  if (!stamp || font.path.string().find('\n') != std::string::npos) return;
  std::error_code ec;
  std::filesystem::create_directories(record.parent_path(), ec);
  // Written aside and renamed over, so a run that stops half-way leaves no half record.
  std::filesystem::path part = record;
  // The part file sits in the record's own directory, which keeps the rename within one file
  // system.
  part += ".part";
  {
    // The inner scope closes the stream, and so flushes it, before the rename below.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << kFontRecord << '\n' << stamp->first << ' ' << stamp->second << ' ' << font.index << '\n'
        << font.path.string() << '\n';
    if (!out) {
      log_warning("text: cannot remember the font in " + record.string() + "; every run looks it up afresh");
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::filesystem::rename(part, record, ec);
  if (ec) {
    log_warning("text: cannot remember the font in " + record.string() + ": " + ec.message());
    std::filesystem::remove(part, ec);
  }
}

}  // namespace

std::optional<FontFile> find_cjk_font(const std::filesystem::path& remembered) { return find_cjk_font(remembered, {}); }

// Asks the cheapest sources first: the remembered record, then the shipped one, then fontconfig.
// Only a font that fontconfig found is written back; one from the shipped record is not copied
// into the remembered one. An empty path skips its step.
std::optional<FontFile> find_cjk_font(const std::filesystem::path& remembered, const std::filesystem::path& shipped) {
  if (!remembered.empty())
    if (auto font = read_font_record(remembered)) return font;
  if (!shipped.empty())
    if (auto font = read_font_record(shipped)) return font;
  auto font = find_cjk_font();
  if (font && !remembered.empty()) write_font_record(remembered, *font);
  return font;
}

namespace sdl {

size_t TextCache::Hash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>{}(k.text);
  // Multiplying before each xor makes position count, so size 24 with wrap 0 and size 0 with wrap
  // 24 generally hash apart.
  for (size_t v : {size_t(k.size_px), size_t(k.wrap_px), size_t(k.align)}) h = h * 1000003u ^ v;
  return h;
}

TextCache::TextCache(TextureMaker& maker, const RenderDef& def) : m_maker(maker), m_def(def) {
  // With a limit of 0 the eviction loop in get would hold even for an empty list and call back()
  // on it.
  m_def.text_cache_entries = std::max<size_t>(1, m_def.text_cache_entries);
}

// The font reads its glyphs from the mapping for as long as it is open, so it is closed before
// munmap, and TTF_Quit comes after both.
TextCache::~TextCache() {
  for (Entry& e : m_entries) m_maker.free_texture(e.value.texture);
  if (m_font) TTF_CloseFont(m_font);
  if (m_font_map) munmap(m_font_map, m_font_map_size);
  if (m_ttf_ready) TTF_Quit();
}

bool TextCache::ensure_font() {
  // The first outcome is final: a failure is logged once, and later calls return false without
  // trying again.
  if (m_font_tried) return m_font != nullptr;
  m_font_tried = true;
  if (TTF_Init() != 0) {
    log_error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError() + "; text will not be drawn");
    return false;
  }
  // Set before the font is looked for, so the destructor balances TTF_Init even when no font
  // opens.
  m_ttf_ready = true;
  FontFile file;
  if (!m_def.font_file.empty()) {
    file = {m_def.font_file, std::max(0, m_def.font_index)};
  } else if (auto found = find_cjk_font(m_def.font_record, m_def.font_shipped)) {
    file = *found;
  } else {
    log_error("text: no installed font covers Chinese (looked for \"WenQuanYi Micro Hei\" through fontconfig); "
              "text will not be drawn");
    return false;
  }
  // Only a starting size; get switches the font whenever a string asks for another.
  m_font_size = 24;
  if (const int fd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    struct stat st {};
    // SDL_RWFromConstMem takes its size as an int, which sets the upper bound, and mmap refuses a
    // length of zero.
    if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
      void* map = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (map != MAP_FAILED) {
        m_font_map = map;
        m_font_map_size = size_t(st.st_size);
      }
    }
    // The mapping stays valid after its descriptor is closed.
    close(fd);
  }
  if (m_font_map) {
    SDL_RWops* rw = SDL_RWFromConstMem(m_font_map, int(m_font_map_size));
    // The 1 hands rw over to SDL_ttf, which closes it even when opening fails. The mapped memory
    // itself remains this object's to release.
    m_font = rw ? TTF_OpenFontIndexRW(rw, 1, m_font_size, file.index) : nullptr;
  } else {  // not mappable (e.g. a pipe): SDL reads the file itself
    m_font = TTF_OpenFontIndex(file.path.c_str(), m_font_size, file.index);
  }
  if (!m_font) {
    log_error("text: cannot open font " + file.path.string() + ": " + TTF_GetError() + "; text will not be drawn");
    return false;
  }
  return true;
}

// Returns the cached texture or renders and stores a new one. The cache owns the result, and a
// later miss may evict it, so the pointer should not be kept across calls. A failure returns null
// and is not cached, so the same string is tried again next time.
const TextTexture* TextCache::get(std::string_view utf8, int size_px, int wrap_px, TextAlign align) {
  if (utf8.empty() || !ensure_font()) return nullptr;
  const KeyView key{utf8, size_px, wrap_px, align};
  if (auto it = m_index.find(key); it != m_index.end()) {
    // Moves the hit to the front as most recently used. splice relinks the node without copying
    // it, so the iterators held in m_index stay valid.
    m_entries.splice(m_entries.begin(), m_entries, it->second);
    return &it->second->value;
  }

  if (size_px != m_font_size) {
    if (TTF_SetFontSize(m_font, size_px) != 0) return nullptr;
    // Updated only after SDL_ttf accepts the size, so m_font_size keeps matching the font when the
    // call fails.
    m_font_size = size_px;
  }
  TTF_SetFontWrappedAlign(m_font, align == TextAlign::Centre  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
  const std::string text(utf8);  // SDL_ttf wants a terminated string
  // A wrap width of 0 breaks lines only at newlines, and negative widths are treated the same way.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(m_font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, wrap_px)));
  if (!surface) return nullptr;  // e.g. only spaces: nothing to draw
  // make_texture gets no format argument, so the pixels are brought to ARGB8888 here. The first
  // surface is freed before the result is tested, so a failed conversion leaks nothing.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!(surface = argb)) return nullptr;
  }
  void* texture = m_maker.make_texture(surface->pixels, surface->w, surface->h, surface->pitch);
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;

  // Eviction waits until the new texture exists, so a failed render costs no cached entry. With a
  // limit of 2 and the list B, A, adding C drops A and leaves C, B.
  while (m_entries.size() >= m_def.text_cache_entries) {
    Entry& last = m_entries.back();
    m_maker.free_texture(last.value.texture);
    // last.key lives in the node that pop_back frees, so the index entry has to be erased first.
    m_index.erase(last.key);
    m_entries.pop_back();
  }
  m_entries.push_front(Entry{Key{text, size_px, wrap_px, align}, TextTexture{texture, w, h}});
  m_index.emplace(m_entries.front().key, m_entries.begin());
  return &m_entries.front().value;
}

}  // namespace sdl
}  // namespace hr
