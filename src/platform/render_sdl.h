// Backend-internal: SDL pieces shared by the render backend's own sources. It includes SDL, so no
// header that game code includes may include it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render_backend.h"
#include "platform/text.h"

namespace hr::sdl {

// Makes and frees one backend's textures, so the text cache serves every rasteriser.
class TextureMaker {
 public:
  virtual ~TextureMaker() = default;
  // A texture from straight ARGB8888 pixels, `pitch` bytes a row; null (logged) on failure.
  virtual void* make_texture(const void* argb, int width, int height, int pitch) = 0;
  virtual void free_texture(void* texture) = 0;
};

// A string rendered white, to be tinted by vertex colour when drawn, so a fading colour reuses it.
struct TextTexture {
  void* texture = nullptr;  // the backend's own, from its TextureMaker
  int width = 0, height = 0;  // pixels
};

// Rendered strings by (text, pixel size, wrap width, alignment), least recently used dropped first.
// One font object serves every size; the size is switched only when a string is not cached.
class TextCache {
 public:
  TextCache(TextureMaker& maker, const RenderDef& def);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null for empty text, or when there is no font (the fault is logged once). The texture stays
  // valid until a later call to get() drops it.
  const TextTexture* get(std::string_view utf8, int size_px, int wrap_px, TextAlign align);
  // Opens the font on first use; false (logged once) when none can be opened.
  bool ensure_font();
  size_t size() const { return m_entries.size(); }

 private:
  struct Key {
    std::string text;
    int size_px, wrap_px;
    TextAlign align;
  };
  struct KeyView {
    std::string_view text;
    int size_px, wrap_px;
    TextAlign align;
  };
  struct Entry {
    Key key;
    TextTexture value;
  };
  using EntryList = std::list<Entry>;
  struct Hash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const;
    size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.size_px, k.wrap_px, k.align}); }
  };
  struct Equal {
    using is_transparent = void;
    static KeyView view(const Key& k) { return {k.text, k.size_px, k.wrap_px, k.align}; }
    static KeyView view(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = view(a), y = view(b);
      return x.text == y.text && x.size_px == y.size_px && x.wrap_px == y.wrap_px && x.align == y.align;
    }
  };

  TextureMaker& m_maker;
  RenderDef m_def;
  TTF_Font* m_font = nullptr;
  // The font file mapped read-only: FreeType then reads glyphs from memory, not by a seek and a
  // read per table. Unmapped after the font is closed.
  void* m_font_map = nullptr;
  size_t m_font_map_size = 0;
  int m_font_size = 0;
  bool m_font_tried = false;
  bool m_ttf_ready = false;
  EntryList m_entries;  // most recently used first
  std::unordered_map<Key, EntryList::iterator, Hash, Equal> m_index;
};

}  // namespace hr::sdl
