// Text to draw, and finding a font that can show the game's Chinese strings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/math.h"

namespace hr {

enum class TextAlign : uint8_t { Left, Centre, Right };

// A block of text. Its lines are aligned inside a box `box_width` wide, centred on the local origin
// horizontally and vertically; a box width of 0 means no wrapping (only at '\n'), so the alignment
// then picks which edge of the block sits on the origin (Left: the left edge, and so on).
struct TextDef {
  std::string utf8{};
  float size_px = 24;   // font size in design pixels before the draw call's transform
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Left;
  float box_width = 0;  // design pixels; words wrap to fit when > 0
};

struct FontFile {
  std::filesystem::path path;
  int index = 0;  // face inside a font collection (.ttc)
};

// A font file that covers Chinese: "WenQuanYi Micro Hei" first, then other CJK families, through
// fontconfig. Empty when nothing installed has the glyphs.
std::optional<FontFile> find_cjk_font();
// The same, remembered in `remembered` between runs: the file named there is used while it still
// has the size and time it had when found; a missing, damaged or stale record is looked up afresh
// and rewritten. An empty path looks up every time.
std::optional<FontFile> find_cjk_font(const std::filesystem::path& remembered);
// The same, with a record made when the game was built (`shipped`, read only) asked after
// `remembered` and before fontconfig; either may be empty.
std::optional<FontFile> find_cjk_font(const std::filesystem::path& remembered, const std::filesystem::path& shipped);

}  // namespace hr
