// JSON text as every asset and script reads it: nesting and numbers bounded, so no file can
// overflow a recursive walk later or hand the game a number it cannot hold.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace hr {

// Arrays and objects may nest this deep and no deeper (the outermost value is level 1). Room for
// a tree of the deepest objects a file may hold (two levels each), with no recursion at risk.
constexpr int kMaxJsonDepth = 256;

// A fault in the text itself; what() says what, without naming the file (the caller knows it).
struct JsonTextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses `text`, refusing malformed JSON, nesting beyond kMaxJsonDepth and numbers beyond the
// range of a float (every value the game reads is a float or an int).
nlohmann::json parse_json_text(std::string_view text);

}  // namespace hr
