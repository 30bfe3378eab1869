// Field codecs of the plain member types, and the JSON helpers the typed codecs in the header
// lean on. The JSON library is compiled here, not in every component.
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/component.h"

namespace hr {

// Converts component members to and from JSON, one codec per member type, with the helpers those
// codecs share. A read checks the JSON's type and shape before it converts and throws FieldError
// on a mismatch; a write replaces whatever the output value held. The list codec here puts the
// item's index in front of an item's error as it passes up. The form that returns a value starts
// from null and leaves the filling to write_into.
nlohmann::json FieldInfo::write(const Component& c) const {
  nlohmann::json out;
  write_into(c, out);
  return out;
}

namespace detail {

// Always throws, so a caller can convert the value straight after its check without a return.
void wrong_type(const char* want, const nlohmann::json& j) {
  throw FieldError{std::string("expected ") + want + ", found " + j.type_name()};
}

// Null gives the empty handle. The asset key is tried before ref, so an object with both resolves
// as an asset; a key whose value is not a string counts as absent.
ObjectHandle read_handle(const nlohmann::json& j, FieldContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_object()) {
    if (auto it = j.find("asset"); it != j.end() && it->is_string()) return ctx.resolve_asset(it->get<std::string>());
    if (auto it = j.find("ref"); it != j.end() && it->is_string()) return ctx.resolve_ref(it->get<std::string>());
  }
  throw FieldError{std::string("expected null, {\"asset\": name} or {\"ref\": path}, found ") + j.type_name()};
}

size_t list_size(const nlohmann::json& j) {
  if (!j.is_array()) wrong_type("a list", j);
  return j.size();
}

// Does no bounds check: i must be below list_size(j).
const nlohmann::json& list_item(const nlohmann::json& j, size_t i) { return j[i]; }

void make_list(nlohmann::json& out) { out = nlohmann::json::array(); }

// The reference points into the array's own storage, so fill the item before appending the next,
// which may move it.
nlohmann::json& append_item(nlohmann::json& list) {
  list.push_back(nullptr);
  return list.back();
}

}  // namespace detail

void FieldCodec<float>::read(float& m, const nlohmann::json& j, FieldContext&) {
  if (!j.is_number()) detail::wrong_type("a number", j);
  m = j.get<float>();
}
void FieldCodec<float>::write(const float& m, nlohmann::json& out) { out = m; }

void FieldCodec<int>::read(int& m, const nlohmann::json& j, FieldContext&) {
  if (j.is_number()) {
    // Range first: a wider value must not wrap, nor reach a float-to-int cast, which is undefined.
    const double v = j.get<double>();
    // 3.0 is taken as 3, while 2.5 fails the trunc test and 3000000000 the range test; both end in
    // the error below.
    if (v >= INT_MIN && v <= INT_MAX && v == std::trunc(v)) {
      m = j.is_number_integer() ? j.get<int>() : static_cast<int>(v);
      return;
    }
  }
  detail::wrong_type("a whole number from -2147483648 to 2147483647", j);
}
void FieldCodec<int>::write(const int& m, nlohmann::json& out) { out = m; }

void FieldCodec<bool>::read(bool& m, const nlohmann::json& j, FieldContext&) {
  if (!j.is_boolean()) detail::wrong_type("true or false", j);
  m = j.get<bool>();
}
void FieldCodec<bool>::write(const bool& m, nlohmann::json& out) { out = m; }

void FieldCodec<std::string>::read(std::string& m, const nlohmann::json& j, FieldContext&) {
  if (!j.is_string()) detail::wrong_type("a string", j);
  m = j.get<std::string>();
}
void FieldCodec<std::string>::write(const std::string& m, nlohmann::json& out) { out = m; }
void FieldCodec<Name>::read(Name& m, const nlohmann::json& j, FieldContext&) {
  if (!j.is_string()) detail::wrong_type("a string", j);
  m = Name(j.get_ref<const std::string&>());
}
void FieldCodec<Name>::write(const Name& m, nlohmann::json& out) { out = m.str(); }

void FieldCodec<Vec2>::read(Vec2& m, const nlohmann::json& j, FieldContext&) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) detail::wrong_type("[x, y]", j);
  m = {j[0].get<float>(), j[1].get<float>()};
}
void FieldCodec<Vec2>::write(const Vec2& m, nlohmann::json& out) { out = {m.x, m.y}; }

void FieldCodec<Vec3>::read(Vec3& m, const nlohmann::json& j, FieldContext&) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) detail::wrong_type("[x, y] or [x, y, z]", j);
  for (auto& e : j)
    if (!e.is_number()) detail::wrong_type("[x, y] or [x, y, z]", j);
  // Two numbers leave z at 0: [1, 2] reads as (1, 2, 0).
  m = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
}
void FieldCodec<Vec3>::write(const Vec3& m, nlohmann::json& out) { out = {m.x, m.y, m.z}; }

void FieldCodec<Color>::read(Color& m, const nlohmann::json& j, FieldContext&) {
  if (j.is_string()) {
    if (!parse_color(j.get<std::string>(), m)) throw FieldError{"expected a colour \"#rrggbb\" or \"#rrggbbaa\""};
    return;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha starts at 1, so three numbers give an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
    float p[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) detail::wrong_type("[r, g, b, a]", j);
      p[i] = j[i].get<float>();
    }
    m = {p[0], p[1], p[2], p[3]};
    return;
  }
  detail::wrong_type("a colour", j);
}
void FieldCodec<Color>::write(const Color& m, nlohmann::json& out) { out = {m.r, m.g, m.b, m.a}; }

void FieldCodec<ObjectHandle>::write(const ObjectHandle& m, nlohmann::json& out) {
  // A handle to a destroyed object tests empty too, so it is written as null just like one never
  // set.
  if (!m) {
    out = nullptr;
    return;
  }
  out = object_name_for_trace(m);
}

void FieldCodec<std::vector<bool>>::read(std::vector<bool>& m, const nlohmann::json& j, FieldContext& ctx) {
  if (!j.is_array()) detail::wrong_type("a list", j);
  // Filled apart from m, so a bad item leaves the member's old list whole.
  std::vector<bool> out(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    // The packed vector has no bool& to hand to the codec, hence the local.
    bool b = false;
    try {
      FieldCodec<bool>::read(b, j[i], ctx);
    } catch (FieldError& e) {
      // [true, 3] fails with "item 1: expected true or false, found number".
      throw FieldError{"item " + std::to_string(i) + ": " + e.fault};
    }
    out[i] = b;
  }
  m = std::move(out);
}
void FieldCodec<std::vector<bool>>::write(const std::vector<bool>& m, nlohmann::json& out) {
  // Set to an array first, so an empty list is written as [] and not null.
  out = nlohmann::json::array();
  for (bool b : m) out.push_back(b);
}

}  // namespace hr
