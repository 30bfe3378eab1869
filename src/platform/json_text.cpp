// Bounded JSON parsing.
#include "platform/json_text.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace hr {

using nlohmann::json;

json parse_json_text(std::string_view text) {
  std::string last_key;
  // nlohmann's parser itself is iterative; the bound protects what walks the value afterwards
  // (dump, comparison, the object builder).
  const json::parser_callback_t check = [&](int depth, json::parse_event_t event, json& parsed) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth)
      throw JsonTextError("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    if (event == json::parse_event_t::key) last_key = parsed.get<std::string>();
    if (event == json::parse_event_t::value && parsed.is_number_float() &&
        !(std::fabs(parsed.get<double>()) <= FLT_MAX))
      throw JsonTextError("number " + parsed.dump() + (last_key.empty() ? "" : " (after \"" + last_key + "\")") +
                          " is out of range (at most 3.4e38 either way)");
    return true;
  };
  try {
    return json::parse(text.begin(), text.end(), check);
  } catch (const json::parse_error& e) {
    throw JsonTextError(std::string("malformed JSON: ") + e.what());
  } catch (const json::exception& e) {
    // A number too large even for a double (1e400) arrives here, not as a parse error.
    throw JsonTextError(std::string("bad JSON value: ") + e.what());
  }
}

}  // namespace hr
