// Armature and clip loading, timeline sampling, cross-fades and frame-event dispatch.
#include "platform/armature.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "platform/asset_error.h"
#include "platform/json_text.h"
#include "platform/log.h"

namespace hr {

using nlohmann::json;

namespace {


// ---- Reading JSON -------------------------------------------------------------------------------
// Every fault names the file, a path to the object inside it ("animations.walk0.events[1]") and the
// field, so an author can go straight to the line.

struct Reader {
  // Held by reference, so the caller's string must outlive the reader; the readers here are
  // temporaries that last for one parse.
  const std::string& file;

  // Never returns, so callers may use a value straight after its check, and ease() can end on a
  // call to it without a return value.
  [[noreturn]] void fail(const std::string& object, const std::string& field, const std::string& fault) const {
    throw AssetError(file, object, field, fault);
  }

  void need_object(const json& j, const std::string& object, const std::string& field) const {
    if (!j.is_object()) fail(object, field, "must be an object");
  }

  // Unknown fields are faults, so a misspelt "rotation" does not silently do nothing. Fields whose name
  // starts with '_' are notes for the author.
  void known_fields(const json& obj, const std::string& object, std::initializer_list<std::string_view> keys) const {
    for (const auto& item : obj.items()) {
      const std::string& key = item.key();
      if (!key.empty() && key[0] == '_') continue;
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) fail(object, key, "unknown field");
    }
  }

  // Null means the field is absent. A field written as JSON null is still found, so the typed
  // reads below reject it instead of using their fallback.
  const json* find(const json& obj, const char* key) const {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }

  // The reference points into the document and is good only as long as that document lives.
  const json& need(const json& obj, const char* key, const std::string& object) const {
    const json* j = find(obj, key);
    if (!j) fail(object, key, "missing");
    return *j;
  }

  float as_number(const json& j, const std::string& object, const char* key) const {
    if (!j.is_number()) fail(object, key, "must be a number");
    const double v = j.get<double>();
    if (!std::isfinite(v)) fail(object, key, "must be a finite number");
    return static_cast<float>(v);
  }

  // The fallback covers an absent field only; a present field of the wrong type is a fault, never
  // silently replaced.
  float number(const json& obj, const char* key, const std::string& object, float fallback) const {
    const json* j = find(obj, key);
    return j ? as_number(*j, object, key) : fallback;
  }

  float need_number(const json& obj, const char* key, const std::string& object) const {
    return as_number(need(obj, key, object), object, key);
  }

  // The value is read as 64 bits so that the range check comes before narrowing: 3000000000 is
  // refused instead of wrapping. A number written as 2.0 is refused too, since the parser stores
  // it as floating point.
  int integer(const json& obj, const char* key, const std::string& object, int fallback) const {
    const json* j = find(obj, key);
    if (!j) return fallback;
    if (!j->is_number_integer()) fail(object, key, "must be a whole number");
    const auto v = j->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) fail(object, key, "out of range");
    return static_cast<int>(v);
  }

  bool boolean(const json& obj, const char* key, const std::string& object, bool fallback) const {
    const json* j = find(obj, key);
    if (!j) return fallback;
    if (!j->is_boolean()) fail(object, key, "must be true or false");
    return j->get<bool>();
  }

  // An empty string counts as a fault as well, so names and art references taken from here have at
  // least one character.
  std::string need_string(const json& obj, const char* key, const std::string& object) const {
    const json& j = need(obj, key, object);
    if (!j.is_string()) fail(object, key, "must be a string");
    std::string s = j.get<std::string>();
    if (s.empty()) fail(object, key, "must not be empty");
    return s;
  }

  static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // "#rrggbb" or "#rrggbbaa".
  Color color(const json& obj, const char* key, const std::string& object, Color fallback) const {
    const json* j = find(obj, key);
    if (!j) return fallback;
    // A value that is not a string becomes an empty text and fails the length test below, so one
    // message covers both faults.
    const std::string s = j->is_string() ? j->get<std::string>() : std::string();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail(object, key, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
    float c[4] = {1, 1, 1, 1};
    // Seven characters stop the loop at i = 3 (3 * 2 + 1 = 7), which leaves alpha at 1; nine let
    // it read the fourth pair as alpha. The pair "80" gives 128 / 255, about 0.5.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      const int hi = hex_digit(s[1 + i * 2]), lo = hex_digit(s[2 + i * 2]);
      if (hi < 0 || lo < 0) fail(object, key, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
      c[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {c[0], c[1], c[2], c[3]};
  }

  // The ease belongs to the key that opens a stretch: it shapes the way from this key to the next,
  // so on a last key it has no effect.
  Ease ease(const json& obj, const std::string& object) const {
    const json* j = find(obj, "ease");
    if (!j) return Ease::Linear;
    const std::string s = j->is_string() ? j->get<std::string>() : std::string();
    if (s == "linear") return Ease::Linear;
    if (s == "step") return Ease::Step;
    if (s == "in_out") return Ease::InOut;
    fail(object, "ease", "must be \"linear\", \"step\" or \"in_out\"");
  }

  // A key time: inside the animation, and not before the previous key.
  float key_time(const json& key, const std::string& object, float duration, float previous) const {
    // Equal times are allowed, which lets two keys at one time make a jump; locate() then picks
    // the later of the two. Callers whose items may come in any order pass 0 as `previous`, which
    // switches the order test off.
    const float t = need_number(key, "t", object);
    if (t < 0 || t > duration) fail(object, "t", "must lie within 0 and the duration " + format(duration));
    if (t < previous) fail(object, "t", "keys must be in time order");
    return t;
  }

  // A stream writes 1.5 as "1.5", where std::to_string would give "1.500000" in the message.
  static std::string format(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
  }
};

// Turns the text parser's error into an AssetError that names the file, so loading reports syntax
// and content faults through one type.
json parse_text(std::string_view text, const std::string& file) {
  try {
    return parse_json_text(text);
  } catch (const JsonTextError& e) {
    throw AssetError(file, "", "", e.what());
  }
}

std::string read_file(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path.string(), "", "", "cannot open the file");
  std::ostringstream out;
  out << in.rdbuf();
  // Opening can succeed and reading still fail, so the stream is checked again before the text is
  // handed on as complete.
  if (in.bad()) throw AssetError(path.string(), "", "", "cannot read the file");
  return out.str();
}

// ---- Sampling -----------------------------------------------------------------------------------

float eased(Ease ease, float f) {
  // Maps a linear fraction to the shaped one. Step stays at 0, so the opening key's value holds
  // until the next key's time is reached. InOut starts and ends slowly: 0.25 becomes about 0.146,
  // and 0.5 stays 0.5.
  switch (ease) {
    case Ease::Linear: return f;
    case Ease::Step: return 0;
    case Ease::InOut: return 0.5f - 0.5f * std::cos(f * 3.14159265358979f);
  }
  return f;
}

// With f = 0 the result is a itself, which is how locate()'s held first and last keys come through
// unchanged.
float lerp(float a, float b, float f) { return a + (b - a) * f; }
Color lerp(Color a, Color b, float f) { return {lerp(a.r, b.r, f), lerp(a.g, b.g, f), lerp(a.b, b.b, f), lerp(a.a, b.a, f)}; }

// The key at or before `time` and the eased fraction of the way to the next one. Before the first key
// the first holds, after the last the last holds. `keys` is not empty.
template <class Key>
std::pair<size_t, float> locate(const std::vector<Key>& keys, double time) {
  // Finds the first key strictly later than `time`; the one before it is current. With keys at 0,
  // 0.5 and 1 and time 0.75, that is the third key, so i = 1 and the linear fraction is 0.25 / 0.5
  // = 0.5.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& k) { return t < k.t; });
  if (it == keys.begin()) return {0, 0.f};
  const size_t i = static_cast<size_t>(it - keys.begin()) - 1;
  // The last key has no next one to move towards. Callers clamp i + 1 to the list for the same
  // reason.
  if (i + 1 >= keys.size()) return {i, 0.f};
  const Key& a = keys[i];
  const Key& b = keys[i + 1];  // b.t > time >= a.t, so the span is never empty
  const float f = static_cast<float>((time - a.t) / (b.t - a.t));
  return {i, eased(a.ease, f)};
}

// Marks (events, display keys) inside one stretch of a play head.
template <class Item>
bool in_span(const Item& item, double from, double to, bool include_from) {
  // The start is normally left out and the end taken in, so two stretches that meet at a mark pass
  // it once: a mark at 0.5 belongs to 0.25..0.5 and not to 0.5..0.75. `include_from` closes the
  // start for a stretch that opens a play, or a mark at t = 0 would be lost.
  return item.t <= to && (item.t > from || (include_from && item.t >= from));
}

// Whether any of the sorted `marks` lies in the stretch, by in_span's rule.
bool any_mark_in(const std::vector<float>& marks, double from, double to, bool include_from) {
  // lower_bound keeps a mark equal to `from` and upper_bound skips it, matching the two forms of
  // in_span. Testing the first candidate is enough, because the marks after it are no earlier.
  const auto first = include_from
                         ? std::lower_bound(marks.begin(), marks.end(), from, [](float m, double v) { return m < v; })
                         : std::upper_bound(marks.begin(), marks.end(), from, [](double v, float m) { return v < m; });
  return first != marks.end() && *first <= to;
}

// One set serves the whole process, so many instances of the same armature share a single warning
// per missing name.
std::unordered_set<std::string>& warned() {
  static std::unordered_set<std::string> set;
  return set;
}

// Content faults found while playing (a name the armature lacks) are worth one line, not one a frame.
void warn_once(const std::string& armature, std::string_view what, std::string_view name) {
  // The line breaks keep the parts apart; without them "ab" + "c" and "a" + "bc" would make the
  // same key and one warning would hide the other.
  std::string key = armature;
  key += '\n';
  key += what;
  key += '\n';
  key += name;
  if (!warned().insert(key).second) return;
  std::string line = "armature '" + armature + "' has no " + std::string(what) + " '" + std::string(name) + "'";
  log_warning(line);
}

const std::shared_ptr<const ArmatureData>& empty_armature() {
  static const auto empty = ArmatureData::parse(R"({"name":"","bones":[],"slots":[]})", "(none)");
  return empty;
}

}  // namespace

// ---- Armature data ------------------------------------------------------------------------------

struct ArmatureReader : Reader {
  // Filled while reading, so name lookups see just what has been read so far; the reading order
  // below depends on this.
  ArmatureData& out;

  // Bones come first, then slots, then animations, whatever their order in the text: slots look up
  // bones by name, and timelines look up both. A fault throws out of here, and the half-filled
  // armature is dropped by from_json.
  void read(const json& doc) {
    if (!doc.is_object()) fail("", "", "the armature must be a JSON object");
    known_fields(doc, "", {"name", "bones", "slots", "animations"});
    out.m_name = need_string(doc, "name", "");
    const json& bones = need(doc, "bones", "");
    if (!bones.is_array()) fail("", "bones", "must be a list");
    for (size_t i = 0; i < bones.size(); ++i) read_bone(bones[i], "bones[" + std::to_string(i) + "]");
    const json& slots = need(doc, "slots", "");
    if (!slots.is_array()) fail("", "slots", "must be a list");
    for (size_t i = 0; i < slots.size(); ++i) read_slot(slots[i], "slots[" + std::to_string(i) + "]");
    if (const json* anims = find(doc, "animations")) {
      need_object(*anims, "", "animations");
      // The library's default object type keeps its keys sorted, so animation indexes follow the
      // names and not the order in the text. Look animations up by name and do not store indexes
      // across edits of the file.
      for (const auto& item : anims->items()) read_animation(item.key(), item.value());
    }
  }

  void read_bone(const json& j, const std::string& object) {
    need_object(j, object, "");
    known_fields(j, object, {"name", "parent", "x", "y", "rot", "sx", "sy"});
    ArmatureBone bone;
    bone.name = need_string(j, "name", object);
    // Lookups return the first match, so a second bone of the same name could never be reached by
    // a slot or timeline.
    if (out.bone_index(bone.name) >= 0) fail(object, "name", "a bone '" + bone.name + "' is listed already");
    if (const json* parent = find(j, "parent")) {
      if (!parent->is_string()) fail(object, "parent", "must be a bone name");
      // The bone itself is not in the list yet, so naming itself as parent fails like any other
      // unknown name.
      bone.parent = out.bone_index(parent->get<std::string>());
      // Parents first: the hierarchy is then evaluated in one pass and can have no cycle.
      if (bone.parent < 0) fail(object, "parent", "no bone '" + parent->get<std::string>() + "' listed before this one");
    }
    bone.x = number(j, "x", object, 0);
    bone.y = number(j, "y", object, 0);
    bone.rotation = number(j, "rot", object, 0);
    // Scales default to 1, not 0, because they are multiplied with the animated scale and with the
    // parent's transform.
    bone.scale_x = number(j, "sx", object, 1);
    bone.scale_y = number(j, "sy", object, 1);
    out.m_bones.push_back(std::move(bone));
  }

  void read_slot(const json& j, const std::string& object) {
    need_object(j, object, "");
    known_fields(j, object, {"name", "bone", "display", "displays", "color"});
    ArmatureSlot slot;
    slot.name = need_string(j, "name", object);
    if (out.slot_index(slot.name) >= 0) fail(object, "name", "a slot '" + slot.name + "' is listed already");
    const std::string bone = need_string(j, "bone", object);
    // The name is resolved to an index once here, so evaluating a pose needs no string lookup.
    slot.bone = out.bone_index(bone);
    if (slot.bone < 0) fail(object, "bone", "no bone '" + bone + "'");
    slot.color = color(j, "color", object, Color{});
    if (const json* displays = find(j, "displays")) {
      if (!displays->is_array()) fail(object, "displays", "must be a list");
      for (size_t i = 0; i < displays->size(); ++i)
        slot.displays.push_back(read_display((*displays)[i], object + ".displays[" + std::to_string(i) + "]"));
    }
    // Read after the displays, since the range check needs their count. Without a "display" field
    // the first one shows, or nothing (-1) if the slot has none.
    slot.display_index = integer(j, "display", object, slot.displays.empty() ? -1 : 0);
    check_display_index(slot, slot.display_index, object, "display");
    out.m_slots.push_back(std::move(slot));
  }

  // Shared by a slot's initial display and its display keys. With three displays it accepts -1 to
  // 2; a slot with none accepts -1 only.
  void check_display_index(const ArmatureSlot& slot, int index, const std::string& object, const char* field) const {
    if (index < -1 || index >= static_cast<int>(slot.displays.size()))
      fail(object, field,
           "must be -1 (nothing) or one of the slot's " + std::to_string(slot.displays.size()) + " displays");
  }

  ArmatureDisplay read_display(const json& j, const std::string& object) const {
    need_object(j, object, "");
    known_fields(j, object, {"art", "shape", "w", "h", "x", "y", "rot", "points", "color", "outline", "outline_width"});
    ArmatureDisplay d;
    // Exactly one of the two must be there. Equal flags mean both or neither: with both the
    // message points at "shape" as the extra one, with neither at "art" as the missing one.
    const bool art = find(j, "art"), shape = find(j, "shape");
    if (art == shape) fail(object, art ? "shape" : "art", "a display has either \"art\" or \"shape\"");
    if (art) {
      d.kind = DisplayKind::Art;
      d.art = need_string(j, "art", object);
    } else {
      const std::string s = need_string(j, "shape", object);
      if (s == "ellipse") d.kind = DisplayKind::Ellipse;
      else if (s == "rect") d.kind = DisplayKind::Rect;
      else if (s == "polygon") d.kind = DisplayKind::Polygon;
      else fail(object, "shape", "must be \"ellipse\", \"rect\" or \"polygon\"");
    }
    // A polygon takes its outline from its points, so its size may be left out and is then 0. Art,
    // ellipses and rectangles must give both "w" and "h".
    if (d.kind == DisplayKind::Polygon) {
      d.width = number(j, "w", object, 0);
      d.height = number(j, "h", object, 0);
      const json& points = need(j, "points", object);
      if (!points.is_array() || points.size() < 3) fail(object, "points", "must list at least 3 points [x, y]");
      for (const json& p : points) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
          fail(object, "points", "each point must be [x, y]");
        d.points.push_back({p[0].get<float>(), p[1].get<float>()});
      }
    } else {
      d.width = need_number(j, "w", object);
      d.height = need_number(j, "h", object);
      if (find(j, "points")) fail(object, "points", "only a polygon has points");
    }
    if (d.width < 0 || d.height < 0) fail(object, d.width < 0 ? "w" : "h", "must not be negative");
    d.x = number(j, "x", object, 0);
    d.y = number(j, "y", object, 0);
    d.rotation = number(j, "rot", object, 0);
    d.color = color(j, "color", object, Color{});
    d.outline = color(j, "outline", object, Color{0, 0, 0, 0});
    // Naming an outline colour without a width gives a thin 0.05 line; without a colour the
    // default width is 0 and the default outline colour is fully transparent.
    d.outline_width = number(j, "outline_width", object, find(j, "outline") ? 0.05f : 0.f);
    if (d.outline_width < 0) fail(object, "outline_width", "must not be negative");
    return d;
  }

  void read_animation(const std::string& name, const json& j) {
    const std::string object = "animations." + name;
    need_object(j, object, "");
    known_fields(j, object, {"duration", "fade_in", "play_times", "bones", "slots", "events"});
    ArmatureAnimation anim;
    anim.name = name;
    // The interned id is what animation_index and the display controllers compare, which spares
    // string comparisons while playing.
    anim.id = intern(name);
    anim.duration = need_number(j, "duration", object);
    if (anim.duration < 0) fail(object, "duration", "must not be negative");
    anim.fade_in = number(j, "fade_in", object, 0);
    if (anim.fade_in < 0) fail(object, "fade_in", "must not be negative");
    // Left out, the animation plays once; 0 makes it loop without end.
    anim.play_times = integer(j, "play_times", object, 1);
    if (anim.play_times < 0) fail(object, "play_times", "must be 0 (loop) or more");

    if (const json* bones = find(j, "bones")) {
      need_object(*bones, object, "bones");
      for (const auto& item : bones->items()) {
        BoneTimeline line;
        line.bone = out.bone_index(item.key());
        if (line.bone < 0) fail(object + ".bones", item.key(), "no bone of that name");
        const std::string path = object + ".bones." + item.key();
        if (!item.value().is_array()) fail(object + ".bones", item.key(), "must be a list of keys");
        // Starting at 0 lets the first key sit anywhere inside the duration; before it is reached,
        // locate() holds its pose.
        float previous = 0;
        for (size_t i = 0; i < item.value().size(); ++i) {
          const json& k = item.value()[i];
          const std::string key_path = path + "[" + std::to_string(i) + "]";
          need_object(k, key_path, "");
          known_fields(k, key_path, {"t", "x", "y", "rot", "sx", "sy", "ease"});
          BoneKey key;
          key.t = previous = key_time(k, key_path, anim.duration, previous);
          // A field left out means the neutral offset, not the previous key's value. If one key
          // sets x to 2 and the next sets just a rotation, x moves back from 2 to 0, so a value
          // that should hold must be repeated.
          key.x = number(k, "x", key_path, 0);
          key.y = number(k, "y", key_path, 0);
          key.rotation = number(k, "rot", key_path, 0);
          key.scale_x = number(k, "sx", key_path, 1);
          key.scale_y = number(k, "sy", key_path, 1);
          key.ease = ease(k, key_path);
          line.keys.push_back(key);
        }
        // An empty list is accepted but dropped, because locate() needs at least one key.
        if (!line.keys.empty()) anim.bones.push_back(std::move(line));
      }
    }

    if (const json* slots = find(j, "slots")) {
      need_object(*slots, object, "slots");
      for (const auto& item : slots->items()) {
        SlotTimeline line;
        line.slot = out.slot_index(item.key());
        if (line.slot < 0) fail(object + ".slots", item.key(), "no slot of that name");
        // The reference stays good because all slots are read before the first animation and the
        // list no longer grows.
        const ArmatureSlot& slot = out.m_slots[line.slot];
        const std::string path = object + ".slots." + item.key();
        if (!item.value().is_array()) fail(object + ".slots", item.key(), "must be a list of keys");
        float previous = 0;
        for (size_t i = 0; i < item.value().size(); ++i) {
          const json& k = item.value()[i];
          const std::string key_path = path + "[" + std::to_string(i) + "]";
          need_object(k, key_path, "");
          known_fields(k, key_path, {"t", "display", "color", "alpha", "ease"});
          const float t = previous = key_time(k, key_path, anim.duration, previous);
          // Alpha is part of the colour, so a key with just "alpha" still makes a colour key. One
          // slot key can feed both lists, which are played in different ways: displays switch as
          // marks are passed, colours are sampled at the current time.
          const bool has_display = find(k, "display"), has_color = find(k, "color") || find(k, "alpha");
          if (!has_display && !has_color) fail(key_path, "display", "a slot key sets \"display\", \"color\" or \"alpha\"");
          if (has_display) {
            const int index = integer(k, "display", key_path, 0);
            check_display_index(slot, index, key_path, "display");
            line.display_keys.push_back({t, index});
          }
          if (has_color) {
            // Only the colour key carries the ease, as a display switches at once. A separate
            // "alpha" replaces the alpha in the colour text: "#ff000080" with alpha 1 is opaque
            // red.
            ColorKey key{t, color(k, "color", key_path, Color{}), ease(k, key_path)};
            if (find(k, "alpha")) {
              key.color.a = number(k, "alpha", key_path, 1);
              if (key.color.a < 0 || key.color.a > 1) fail(key_path, "alpha", "must lie within 0 and 1");
            }
            line.color_keys.push_back(key);
          }
        }
        // Kept if either list has keys, so a stored timeline may still have no colour keys;
        // sample() has to check for that.
        if (!line.display_keys.empty() || !line.color_keys.empty()) anim.slots.push_back(std::move(line));
      }
    }

    if (const json* events = find(j, "events")) {
      if (!events->is_array()) fail(object, "events", "must be a list");
      for (size_t i = 0; i < events->size(); ++i) {
        const json& e = (*events)[i];
        const std::string path = object + ".events[" + std::to_string(i) + "]";
        need_object(e, path, "");
        known_fields(e, path, {"t", "name"});
        FrameEvent event;
        // Each event is checked against 0 and not against the one before it, as the list is sorted
        // only after reading. The sort is stable, so events at the same time fire in the order
        // they were listed.
        event.t = key_time(e, path, anim.duration, 0);
        event.name = need_string(e, "name", path);
        anim.events.push_back(std::move(event));
      }
      // Authors may list events in any order; playing wants them by time.
      std::stable_sort(anim.events.begin(), anim.events.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
    }
    // Marks are the moments at which playing has to do something: fire an event or switch a
    // display. Bone and colour keys are left out because evaluate_pose samples them at any time.
    // Repeated times may stay, since the binary searches work with them.
    for (const FrameEvent& e : anim.events) anim.marks.push_back(e.t);
    for (const SlotTimeline& line : anim.slots)
      for (const DisplayKey& k : line.display_keys) anim.marks.push_back(k.t);
    std::sort(anim.marks.begin(), anim.marks.end());
    out.m_animations.push_back(std::move(anim));
  }
};

// Throws AssetError on the first fault, so a returned armature has passed every check above. It is
// handed out as const, which lets many instances share one copy.
std::shared_ptr<const ArmatureData> ArmatureData::from_json(const json& doc, const std::string& file) {
  auto data = std::make_shared<ArmatureData>();
  // The inner braces fill the Reader base with the file name, the second value binds the armature
  // to fill.
  ArmatureReader{{file}, *data}.read(doc);
  return data;
}

std::shared_ptr<const ArmatureData> ArmatureData::parse(std::string_view json_text, const std::string& file) {
  return from_json(parse_text(json_text, file), file);
}

// The path's text becomes the file name used in the fault messages.
std::shared_ptr<const ArmatureData> ArmatureData::load(const std::filesystem::path& file) {
  return parse(read_file(file), file.string());
}

namespace {
template <class T>
int index_by_name(const std::vector<T>& items, std::string_view name) {
  // A plain scan that returns -1 when nothing matches; callers use the sign as their test for an
  // unknown name.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

int ArmatureData::bone_index(std::string_view name) const { return index_by_name(m_bones, name); }
int ArmatureData::slot_index(std::string_view name) const { return index_by_name(m_slots, name); }
// Compares interned ids, so the cost is one integer comparison per animation and the text is not
// touched.
int ArmatureData::animation_index(Name name) const {
  for (size_t i = 0; i < m_animations.size(); ++i)
    if (m_animations[i].id == name.id()) return static_cast<int>(i);
  return -1;
}

// ---- Play head ----------------------------------------------------------------------------------

namespace detail {

// The whole head is reset before the two settings are stored, so nothing of an earlier play, such
// as its completed flag or play count, carries over.
void PlayHead::start(float duration, int play_times) {
  *this = PlayHead{};
  m_duration = duration;
  m_play_times = play_times;
}

// Moves the head by dt and calls `span` with from, to and whether the stretch opens a play, once
// for each play touched. A looping head of duration 1 at 0.75, moved by 0.5, reports 0.75 to 1 and
// then 0 to 0.25 with the flag set. The caller decides what lies in each stretch.
template <class Span>
void PlayHead::advance(double dt, Span&& span) {
  // Written as a negated comparison so that a NaN step is refused along with zero and negative
  // ones.
  if (m_complete || !(dt > 0)) return;
  const double d = m_duration;
  if (d <= 0) {  // a still pose: its marks pass once and it never loops
    if (m_at_start) span(0.0, 0.0, true);
    m_at_start = false;
    // A still pose with a play count is complete after its first step; a looping one never reports
    // completion.
    if (m_play_times != 0) m_complete = true;
    return;
  }
  double remaining = dt;
  for (;;) {
    // A step that lands exactly on d takes the lower path, so the play ends in this step and not
    // at the start of the next.
    const double to = m_time + remaining;
    if (to < d) {
      span(m_time, to, m_at_start);
      m_at_start = false;
      m_time = to;
      return;
    }
    // This play ends inside the step: its marks up to and including t = d pass now.
    span(m_time, d, m_at_start);
    remaining = to - d;
    // For a looping head the first test fails and the counter is left alone, so it cannot overflow
    // in a long-running loop.
    if (m_play_times > 0 && ++m_plays_done >= m_play_times) {
      m_time = d;  // the last pose holds
      m_at_start = false;
      m_complete = true;
      return;
    }
    // The next play opens at once, so a mark at t = 0 passes at the boundary, even with nothing left.
    m_time = 0;
    m_at_start = true;
  }
}

}  // namespace detail

// ---- Armature instance --------------------------------------------------------------------------

ArmatureInstance::ArmatureInstance(std::shared_ptr<const ArmatureData> data)
    : m_data(data ? std::move(data) : empty_armature()) {
  // The work lists get their final size here, since the armature never changes afterwards.
  // evaluate_pose can then run each frame without allocating.
  const size_t bones = m_data->bones().size(), slots = m_data->slots().size();
  m_display.reserve(slots);
  for (const ArmatureSlot& slot : m_data->slots()) m_display.push_back(slot.display_index);
  m_controller.resize(slots);
  m_offsets.resize(bones);
  m_scratch_offsets.resize(bones);
  m_world.resize(bones);
  m_colors.resize(slots);
  m_scratch_colors.resize(slots);
  m_pose.resize(slots);
  // Room for an ordinary step's events; a step that passes more makes the list grow.
  m_events.value.pending.reserve(16);
}

// The -1 asks start() for the play count stored in the animation.
void ArmatureInstance::fade_in(Name animation) { start(animation, -1, true); }
void ArmatureInstance::play(Name animation) { start(animation, -1, false); }
// Negative counts are raised to 0, which loops; passed on as they are, they would select the
// animation's own count.
void ArmatureInstance::play(Name animation, int play_times) { start(animation, std::max(play_times, 0), false); }

// Puts the animation on top of the track list, where the last track is the current one. An unknown
// name is warned about once and leaves what is playing untouched.
void ArmatureInstance::start(Name animation, int play_times, bool fade) {
  const int index = m_data->animation_index(animation);
  if (index < 0) {
    warn_once(m_data->name(), "animation", animation);
    return;
  }
  const ArmatureAnimation& anim = m_data->animations()[index];
  const float fade_time = fade ? anim.fade_in : 0.f;
  // Without a fade the new animation covers everything at once, so the old tracks can go. With one
  // they stay beneath it for the blend, and when the list is full the oldest is given up to make
  // room.
  if (fade_time <= 0) m_tracks.clear();
  else if (m_tracks.size() >= kMaxTracks) m_tracks.erase_front(1);

  Track track;
  track.animation = index;
  track.head.start(anim.duration, play_times < 0 ? anim.play_times : play_times);
  track.fade_time = fade_time;
  m_tracks.push_back(track);
  // Changing the serial tells a dispatch in progress that its remaining events belong to an
  // animation that is no longer current.
  ++m_serial;
  // The first frame's displays show at once, before any time passes (a paused unit changes look too).
  apply_display_keys(anim, 0, 0, true);
}

// A slot with a controller accepts display keys from that one animation and ignores those of
// others. Setting a display by hand through set_display_index does not pass through here.
void ArmatureInstance::apply_display_key(int slot, int display_index, NameId animation) {
  const Name controller = m_controller[slot];
  if (!controller.empty() && controller.id() != animation) return;
  m_display[slot] = display_index;
}

void ArmatureInstance::apply_display_keys(const ArmatureAnimation& anim, double from, double to, bool include_from) {
  for (const SlotTimeline& line : anim.slots) {
    // Only the last key passed matters: the ones before it would be overwritten at once.
    for (auto it = line.display_keys.rbegin(); it != line.display_keys.rend(); ++it) {
      // Keys after `to` have not been reached. The first key at or before `to` settles the matter:
      // inside the stretch it is applied, otherwise it was passed earlier and there is nothing
      // new.
      if (it->t > to) continue;
      if (in_span(*it, from, to, include_from)) apply_display_key(line.slot, it->display_index, anim.id);
      break;
    }
  }
}

// Moves every track, collects the events passed by the newest one, drops tracks that are fully
// covered, and only then calls the listeners. In that order a listener may start another animation
// without disturbing the loops over the tracks.
void ArmatureInstance::advance(float dt) {
  Events& ev = m_events.value;
  if (ev.busy) return;  // called from inside a listener: the current advance is still running
  // A time scale of zero or less gives no positive step, so the instance then stands still and
  // fires nothing.
  const double step = static_cast<double>(dt) * m_time_scale;
  if (!(step > 0) || m_tracks.empty()) return;
  ev.busy = true;
  ev.pending.clear();

  // Animations fading out keep moving so the blend stays smooth, but fire nothing.
  for (size_t k = 0; k + 1 < m_tracks.size(); ++k) {
    m_tracks[k].head.advance(step, [](double, double, bool) {});
    m_tracks[k].fade_elapsed += static_cast<float>(step);
  }
  // This reference is good until the tracks are trimmed below; no listener runs before that, so
  // nothing can add a track under it.
  Track& current = m_tracks.back();
  // The fade goes on by time alone, even when the animation itself is complete and its head no
  // longer moves.
  current.fade_elapsed += static_cast<float>(step);
  current.head.advance(step, [&](double from, double to, bool at_start) {
    // Most frames fall between marks: nothing to collect and no slot to look at then. A stretch
    // that does not open a play begins where the last one ended, after which no mark comes
    // before `next_mark`.
    if (!at_start && to < current.next_mark) {
      current.first_span = false;
      return;
    }
    // The data is looked up only once a stretch may hold a mark, which keeps ordinary frames
    // cheap.
    const ArmatureAnimation& anim = m_data->animations()[current.animation];
    // The display keys' own rule opens fewer stretches than `at_start`, never more.
    if (any_mark_in(anim.marks, from, to, at_start)) {
      for (const FrameEvent& e : anim.events) {
        // The events are sorted by time, so the first one beyond the stretch ends the search.
        if (e.t > to) break;
        if (in_span(e, from, to, at_start)) ev.pending.push_back(e.name);
      }
      // start() has already applied the display keys at t = 0, so the first stretch leaves them
      // out; a display set by hand since then would otherwise be overwritten. Later loops do
      // include them, so each play begins with its own displays.
      apply_display_keys(anim, from, to, at_start && !current.first_span);
    }
    current.first_span = false;
    const auto next = std::upper_bound(anim.marks.begin(), anim.marks.end(), to, [](double v, float m) { return v < m; });
    // Infinity means that no mark is left in this play: later stretches are skipped until a new
    // play opens with `at_start` set and the search runs again.
    current.next_mark = next == anim.marks.end() ? std::numeric_limits<double>::infinity() : static_cast<double>(*next);
  });

  // Once an animation is fully faded in, everything under it is hidden for good.
  for (size_t k = m_tracks.size(); k-- > 1;) {
    // Searched from the newest track down to index 1, as index 0 has nothing beneath it. With
    // three tracks and the middle one at full weight, k is 1: the oldest goes, and the other two
    // keep blending.
    if (m_tracks[k].weight() >= 1) {
      m_tracks.erase_front(k);
      break;
    }
  }

  // `busy` stays set during the calls, so a listener that calls advance() returns at once and
  // cannot change the pending list being walked.
  dispatch_pending();
  ev.busy = false;
}

// Calls the listeners for each collected event in time order, then tidies up. Listeners may add or
// remove listeners and start animations from inside their call.
void ArmatureInstance::dispatch_pending() {
  Events& ev = m_events.value;
  const uint32_t serial = m_serial;
  for (const Name name : ev.pending) {
    // A listener started another animation: the rest of this step's events were the old one's.
    if (m_serial != serial) break;
    // By index over the listeners there were when this event began: one added meanwhile hears from
    // the next event on. Each lives in its own allocation, so growing the list moves none of them.
    const size_t count = ev.listeners.size();
    for (size_t i = 0; i < count; ++i) {
      Listener& l = *ev.listeners[i];
      // Checked before each call, because a listener called earlier for this same event may have
      // removed this one.
      if (!l.removed) l.fn(name);
    }
  }
  ev.pending.clear();
  if (ev.any_removed) {
    // Erased only after all calls are done: a listener that removes itself is still running at
    // that moment, and destroying its function then would pull it away beneath the call.
    std::erase_if(ev.listeners, [](const auto& l) { return l->removed; });
    ev.any_removed = false;
  }
}

// Returns the id to use for removal. Ids are handed out by counting up, so they do not depend on
// the position in the list, which shifts as listeners go.
int ArmatureInstance::add_event_listener(FrameEventListener listener) {
  Events& ev = m_events.value;
  auto l = std::make_unique<Listener>();
  l->id = ev.next_id++;
  l->fn = std::move(listener);
  // An empty function still gets an id, but is marked as removed so that dispatching never calls
  // it.
  if (!l->fn) l->removed = true;
  ev.listeners.push_back(std::move(l));
  return ev.listeners.back()->id;
}

// An unknown id is ignored, so removing twice does no harm. While an advance is running the
// listener is just marked: it gets no more calls, and dispatch_pending erases it afterwards.
void ArmatureInstance::remove_event_listener(int id) {
  Events& ev = m_events.value;
  for (auto& l : ev.listeners) {
    if (l->id != id) continue;
    l->removed = true;
    if (ev.busy) ev.any_removed = true;  // erased once the dispatch is over
    else std::erase_if(ev.listeners, [id](const auto& x) { return x->id == id; });
    return;
  }
}

// Having nothing to play counts as complete. A looping animation never does, so code waiting for
// this needs a finite play count.
bool ArmatureInstance::is_complete() const { return m_tracks.empty() || m_tracks.back().head.complete(); }

// The view points into the shared armature data, so it must not be kept longer than that data
// lives.
std::string_view ArmatureInstance::current_animation() const {
  if (m_tracks.empty()) return {};
  return m_data->animations()[m_tracks.back().animation].name;
}

// The time inside the current play, which starts again from 0 at each loop; it is not the total
// time played.
float ArmatureInstance::current_time() const {
  return m_tracks.empty() ? 0.f : static_cast<float>(m_tracks.back().head.time());
}

// Ignores the slot's controller and does not compare the index with the number of displays;
// evaluate_pose treats an index out of range as showing nothing. The value holds until a display
// key that is allowed to act on this slot passes.
void ArmatureInstance::set_display_index(int slot, int display_index) {
  if (slot < 0 || slot >= static_cast<int>(m_display.size())) return;
  m_display[slot] = display_index;
}

void ArmatureInstance::set_display_index(std::string_view slot, int display_index) {
  const int index = slot_index(slot);
  if (index < 0) return warn_once(m_data->name(), "slot", slot);
  set_display_index(index, display_index);
}

// A missing slot gives -1, the same answer as a slot that shows nothing. The lookup by name relies
// on this and gives no warning.
int ArmatureInstance::display_index(int slot) const {
  return slot >= 0 && slot < static_cast<int>(m_display.size()) ? m_display[slot] : -1;
}

int ArmatureInstance::display_index(std::string_view slot) const { return display_index(slot_index(slot)); }

void ArmatureInstance::set_display_controller(int slot, std::string_view animation) {
  if (slot < 0 || slot >= static_cast<int>(m_controller.size())) return;
  m_controller[slot] = Name(animation);
}

void ArmatureInstance::set_display_controller(std::string_view slot, std::string_view animation) {
  const int index = slot_index(slot);
  if (index < 0) return warn_once(m_data->name(), "slot", slot);
  set_display_controller(index, animation);
}

const std::string& ArmatureInstance::display_controller(int slot) const {
  // A static string, so that the reference returned for a slot out of range still points at
  // something that exists.
  static const std::string none;
  return slot >= 0 && slot < static_cast<int>(m_controller.size()) ? m_controller[slot].str() : none;
}

// Writes one animation's offsets and colours at `time` into the scratch lists, which the caller
// must use before the next call overwrites them. They are reset first, so bones and slots without
// a timeline do not keep values of the track sampled before.
void ArmatureInstance::sample(const ArmatureAnimation& anim, double time) {
  std::fill(m_scratch_offsets.begin(), m_scratch_offsets.end(), BoneOffset{});
  std::fill(m_scratch_colors.begin(), m_scratch_colors.end(), Color{});
  for (const BoneTimeline& line : anim.bones) {
    const auto [i, f] = locate(line.keys, time);
    const BoneKey& a = line.keys[i];
    // The clamp makes the last key its own neighbour, so holding it reads nothing past the end of
    // the list.
    const BoneKey& b = line.keys[std::min(i + 1, line.keys.size() - 1)];
    // Rotation is blended as a plain number, not along the shorter arc: halfway from 350 to 10 is
    // 180. A turn across zero has to be written as 350 to 370.
    m_scratch_offsets[line.bone] = {lerp(a.x, b.x, f), lerp(a.y, b.y, f), lerp(a.rotation, b.rotation, f),
                                    lerp(a.scale_x, b.scale_x, f), lerp(a.scale_y, b.scale_y, f)};
  }
  for (const SlotTimeline& line : anim.slots) {
    // A timeline with just display keys ends up here too, and locate() may not be given an empty
    // list.
    if (line.color_keys.empty()) continue;
    const auto [i, f] = locate(line.color_keys, time);
    const ColorKey& a = line.color_keys[i];
    const ColorKey& b = line.color_keys[std::min(i + 1, line.color_keys.size() - 1)];
    m_scratch_colors[line.slot] = lerp(a.color, b.color, f);
  }
}

// Blends the tracks into one offset per bone and one colour per slot, builds the bone transforms,
// then fills the pose. The returned list belongs to the instance and is overwritten by the next
// call.
const PoseList& ArmatureInstance::evaluate_pose() {
  // Blend oldest to newest: each animation is laid over what is under it by its own fade weight.
  std::fill(m_offsets.begin(), m_offsets.end(), BoneOffset{});
  std::fill(m_colors.begin(), m_colors.end(), Color{});
  for (size_t k = 0; k < m_tracks.size(); ++k) {
    const Track& track = m_tracks[k];
    sample(m_data->animations()[track.animation], track.head.time());
    // The oldest track is taken whole whatever its weight, since there is nothing beneath it to
    // blend with. Swapping avoids a copy; the lists received in exchange are reset by the next
    // sample().
    if (k == 0) {
      m_offsets.swap(m_scratch_offsets);
      m_colors.swap(m_scratch_colors);
      continue;
    }
    const float w = track.weight();
    for (size_t i = 0; i < m_offsets.size(); ++i) {
      BoneOffset& o = m_offsets[i];
      const BoneOffset& s = m_scratch_offsets[i];
      // Each newer track pulls the result towards itself by its weight: with x = 2 so far, 6 in
      // this track and a weight of 0.25, x becomes 3.
      o = {lerp(o.x, s.x, w), lerp(o.y, s.y, w), lerp(o.rotation, s.rotation, w), lerp(o.scale_x, s.scale_x, w),
           lerp(o.scale_y, s.scale_y, w)};
    }
    for (size_t i = 0; i < m_colors.size(); ++i) m_colors[i] = lerp(m_colors[i], m_scratch_colors[i], w);
  }

  const auto& bones = m_data->bones();
  for (size_t i = 0; i < bones.size(); ++i) {
    const ArmatureBone& b = bones[i];
    const BoneOffset& o = m_offsets[i];
    // Offsets are added to the bone's own position and rotation, while scales are multiplied: a
    // bone scale of 2 with a key of 1.5 gives 3.
    const Affine local = Affine::trs(b.x + o.x, b.y + o.y, b.rotation + o.rotation, b.scale_x * o.scale_x,
                                     b.scale_y * o.scale_y);
    // Parents are listed before their children, so the parent's transform of this frame is already
    // there. Any other order would mix in the previous frame's pose.
    m_world[i] = b.parent >= 0 ? m_world[b.parent] * local : local;
  }

  const auto& slots = m_data->slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const ArmatureSlot& slot = slots[i];
    SlotPose& p = m_pose[i];
    p.slot = static_cast<int>(i);
    p.display_index = m_display[i];
    // Displays set from code are not range-checked earlier, so this test is what keeps the lookup
    // in the next line inside the list.
    p.visible = p.display_index >= 0 && p.display_index < static_cast<int>(slot.displays.size());
    p.display = p.visible ? &slot.displays[p.display_index] : nullptr;
    // Set for hidden slots as well, so code that follows a slot's bone still gets a position when
    // no display shows.
    p.transform = m_world[slot.bone];
    // The display's own offset applies inside the bone's space. Its scale is 1 because its size is
    // given by width and height.
    if (p.display) p.transform = p.transform * Affine::trs(p.display->x, p.display->y, p.display->rotation, 1, 1);
    // The three colours multiply, so the tint can dim or fade the whole figure without losing the
    // slot's own colour or the animated one.
    p.color = slot.color * m_colors[i] * m_tint;
  }
  return m_pose;
}

// ---- Second runtime -----------------------------------------------------------------------------

void SkeletonPlayer::set_animation(int track, std::string_view animation, bool loop) {
  // Track 0 is the only one there is; another number is reported once and plays nothing.
  if (track != 0) return warn_once(m_armature.name(), "track", std::to_string(track));
  // A loop is asked for as 0 plays and a single run as 1, so the play count in the animation's own
  // data is overridden either way.
  m_armature.play(animation, loop ? 0 : 1);
}

// ---- Clips --------------------------------------------------------------------------------------

struct ClipReader : Reader {
  ClipData& out;

  // The duration is read first because every event and key time is checked against it.
  void read(const json& doc) {
    if (!doc.is_object()) fail("", "", "the clip must be a JSON object");
    known_fields(doc, "", {"name", "duration", "loop", "events", "tracks"});
    out.m_duration = need_number(doc, "duration", "");
    if (out.m_duration < 0) fail("", "duration", "must not be negative");
    out.m_loop = boolean(doc, "loop", "", false);
    if (const json* events = find(doc, "events")) {
      if (!events->is_array()) fail("", "events", "must be a list");
      for (size_t i = 0; i < events->size(); ++i) {
        const json& e = (*events)[i];
        const std::string path = "events[" + std::to_string(i) + "]";
        need_object(e, path, "");
        known_fields(e, path, {"t", "method", "arg"});
        ClipEvent event;
        // As with armature events, the order in the file is free: each time is checked against 0
        // alone, and the list is sorted once it is complete.
        event.t = key_time(e, path, out.m_duration, 0);
        event.method = need_string(e, "method", path);
        if (const json* arg = find(e, "arg")) event.arg = value(*arg, path);
        out.m_events.push_back(std::move(event));
      }
      std::stable_sort(out.m_events.begin(), out.m_events.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
    }
    if (const json* tracks = find(doc, "tracks")) {
      need_object(*tracks, "", "tracks");
      // A misspelt track name is caught here; read_track would just find its own track absent.
      known_fields(*tracks, "tracks", {"x", "y", "scale", "alpha"});
      read_track(*tracks, "x", out.m_x);
      read_track(*tracks, "y", out.m_y);
      read_track(*tracks, "scale", out.m_scale);
      read_track(*tracks, "alpha", out.m_alpha);
    }
  }

  // The integer test has to come before the general number test, which is true for integers too.
  // That way 3 stays an integer and 3.0 becomes a float. Null gives the default value, the same as
  // leaving "arg" out.
  Value value(const json& j, const std::string& object) const {
    if (j.is_null()) return {};
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_number_integer()) return Value(j.get<int>());
    if (j.is_number()) return Value(j.get<float>());
    if (j.is_string()) return Value(j.get<std::string>());
    fail(object, "arg", "must be a number, a string or true/false");
  }

  void read_track(const json& tracks, const char* name, std::vector<ClipKey>& keys) const {
    const json* track = find(tracks, name);
    // An absent track leaves its key list empty, which ClipPlayer::sample reports as no value.
    if (!track) return;
    if (!track->is_array()) fail("tracks", name, "must be a list of keys");
    float previous = 0;
    for (size_t i = 0; i < track->size(); ++i) {
      const json& k = (*track)[i];
      const std::string path = std::string("tracks.") + name + "[" + std::to_string(i) + "]";
      need_object(k, path, "");
      known_fields(k, path, {"t", "v", "ease"});
      ClipKey key;
      key.t = previous = key_time(k, path, out.m_duration, previous);
      // The value is required here, unlike the fields of a bone key, because a clip key carries
      // nothing else.
      key.value = need_number(k, "v", path);
      key.ease = ease(k, path);
      keys.push_back(key);
    }
  }
};

std::shared_ptr<const ClipData> ClipData::from_json(const json& doc, const std::string& file) {
  auto clip = std::make_shared<ClipData>();
  // Reads into a clip nobody else holds yet; a fault throws and discards it, so no caller sees a
  // partly read one.
  ClipReader{{file}, *clip}.read(doc);
  return clip;
}

std::shared_ptr<const ClipData> ClipData::parse(std::string_view json_text, const std::string& file) {
  return from_json(parse_text(json_text, file), file);
}

std::shared_ptr<const ClipData> ClipData::load(const std::filesystem::path& file) {
  return parse(read_file(file), file.string());
}

// When called from inside the handler, the new one waits until the current step is over: the rest
// of that step's events still go to the old handler. If it is set several times meanwhile, the
// last one wins.
void ClipPlayer::set_event_handler(ClipEventHandler handler) {
  Events& ev = m_events.value;
  if (ev.busy) ev.next = std::move(handler);  // the running handler must not be destroyed under it
  else ev.handler = std::move(handler);
}

// Restarts from the beginning, even in the middle of a play. The new serial makes an advance in
// progress drop the events it has not delivered yet.
void ClipPlayer::play() {
  m_head.start(m_clip->duration(), m_clip->loop() ? 0 : 1);
  m_playing = true;
  ++m_serial;
}

// Collects the events passed first and calls the handler afterwards, so a handler that restarts
// the clip does not change the head while it is moving. A nested call returns at once because of
// `busy`.
void ClipPlayer::advance(float dt) {
  Events& ev = m_events.value;
  if (ev.busy || !m_playing || !(dt > 0)) return;
  ev.busy = true;
  ev.pending.clear();
  const auto& events = m_clip->events();
  m_head.advance(dt, [&](double from, double to, bool at_start) {
    for (const ClipEvent& e : events) {
      if (e.t > to) break;
      // Stores pointers into the clip's own event list, so names and arguments are not copied.
      if (in_span(e, from, to, at_start)) ev.pending.push_back(&e);
    }
  });
  const uint32_t serial = m_serial;
  for (const ClipEvent* e : ev.pending) {
    if (m_serial != serial) break;  // the handler restarted or stopped the clip
    if (ev.handler) ev.handler(e->method, e->arg);
  }
  ev.pending.clear();
  // The old handler has returned by now, so it can be replaced.
  if (ev.next) {
    ev.handler = std::move(*ev.next);
    ev.next.reset();
  }
  ev.busy = false;
}

// Gives one optional value per track at the head's current time. A track without keys yields no
// value, so the caller can tell "not animated" from an animated value of 0.
ClipSample ClipPlayer::sample() const {
  const double time = m_head.time();
  auto at = [time](const std::vector<ClipKey>& keys) -> std::optional<float> {
    if (keys.empty()) return std::nullopt;
    const auto [i, f] = locate(keys, time);
    // Before the first key and after the last one the fraction is 0, so the nearest key's value
    // holds.
    return lerp(keys[i].value, keys[std::min(i + 1, keys.size() - 1)].value, f);
  };
  return {at(m_clip->x()), at(m_clip->y()), at(m_clip->scale()), at(m_clip->alpha())};
}

}  // namespace hr
