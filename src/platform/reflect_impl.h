// Template parts of reflection: field codecs for the member types components use.
#pragma once

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <tuple>

#include "platform/math.h"

namespace hr {

// Finds the first component of `type` (or derived) on the object; empty ref when none.
ComponentRefBase find_component_ref(ObjectHandle object, const TypeInfo& type);
// Name of an object for traces; empty for none.
std::string object_name_for_trace(ObjectHandle object);

namespace detail {
inline std::string json_kind(const nlohmann::json& j) { return j.type_name(); }
[[noreturn]] inline void wrong_type(const char* want, const nlohmann::json& j) {
  throw FieldError{std::string("expected ") + want + ", found " + json_kind(j)};
}
inline ObjectHandle read_handle(const nlohmann::json& j, FieldContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_object()) {
    if (auto it = j.find("asset"); it != j.end() && it->is_string()) return ctx.resolve_asset(it->get<std::string>());
    if (auto it = j.find("ref"); it != j.end() && it->is_string()) return ctx.resolve_ref(it->get<std::string>());
  }
  throw FieldError{"expected null, {\"asset\": name} or {\"ref\": path}, found " + json_kind(j)};
}
inline int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace detail

// "#rrggbb" or "#rrggbbaa"; false when malformed.
inline bool parse_color(std::string_view s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
    const int hi = detail::hex_digit(s[1 + 2 * i]), lo = detail::hex_digit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

template <>
struct FieldCodec<float> {
  static constexpr const char* name = "float";
  static void read(float& m, const nlohmann::json& j, FieldContext&) {
    if (!j.is_number()) detail::wrong_type("a number", j);
    m = j.get<float>();
  }
  static nlohmann::json write(const float& m) { return m; }
};

template <>
struct FieldCodec<int> {
  static constexpr const char* name = "int";
  static void read(int& m, const nlohmann::json& j, FieldContext&) {
    if (j.is_number()) {
      // Range first: a wider value must not wrap, nor reach a float-to-int cast, which is undefined.
      const double v = j.get<double>();
      if (v >= INT_MIN && v <= INT_MAX && v == std::trunc(v)) {
        m = j.is_number_integer() ? j.get<int>() : static_cast<int>(v);
        return;
      }
    }
    detail::wrong_type("a whole number from -2147483648 to 2147483647", j);
  }
  static nlohmann::json write(const int& m) { return m; }
};

template <>
struct FieldCodec<bool> {
  static constexpr const char* name = "bool";
  static void read(bool& m, const nlohmann::json& j, FieldContext&) {
    if (!j.is_boolean()) detail::wrong_type("true or false", j);
    m = j.get<bool>();
  }
  static nlohmann::json write(const bool& m) { return m; }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* name = "string";
  static void read(std::string& m, const nlohmann::json& j, FieldContext&) {
    if (!j.is_string()) detail::wrong_type("a string", j);
    m = j.get<std::string>();
  }
  static nlohmann::json write(const std::string& m) { return m; }
};

template <>
struct FieldCodec<Vec2> {
  static constexpr const char* name = "vec2";
  static void read(Vec2& m, const nlohmann::json& j, FieldContext&) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) detail::wrong_type("[x, y]", j);
    m = {j[0].get<float>(), j[1].get<float>()};
  }
  static nlohmann::json write(const Vec2& m) { return {m.x, m.y}; }
};

template <>
struct FieldCodec<Vec3> {
  static constexpr const char* name = "vec3";
  static void read(Vec3& m, const nlohmann::json& j, FieldContext&) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) detail::wrong_type("[x, y] or [x, y, z]", j);
    for (auto& e : j)
      if (!e.is_number()) detail::wrong_type("[x, y] or [x, y, z]", j);
    m = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
  }
  static nlohmann::json write(const Vec3& m) { return {m.x, m.y, m.z}; }
};

template <>
struct FieldCodec<Color> {
  static constexpr const char* name = "color";
  static void read(Color& m, const nlohmann::json& j, FieldContext&) {
    if (j.is_string()) {
      if (!parse_color(j.get<std::string>(), m)) throw FieldError{"expected a colour \"#rrggbb\" or \"#rrggbbaa\""};
      return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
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
  static nlohmann::json write(const Color& m) { return {m.r, m.g, m.b, m.a}; }
};

template <>
struct FieldCodec<ObjectHandle> {
  static constexpr const char* name = "object";
  static void read(ObjectHandle& m, const nlohmann::json& j, FieldContext& ctx) { m = detail::read_handle(j, ctx); }
  static nlohmann::json write(const ObjectHandle& m) {
    if (!m) return nullptr;
    return object_name_for_trace(m);
  }
  static void remap(ObjectHandle& m, const HandleRemap& f) { m = f(m); }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr const char* name = "component";
  static void read(Ref<T>& m, const nlohmann::json& j, FieldContext& ctx) {
    const ObjectHandle h = detail::read_handle(j, ctx);
    if (h.is_null()) { m = {}; return; }
    const ComponentRefBase found = find_component_ref(h, T::static_type());
    if (found.object().is_null()) throw FieldError{"the referenced object has no " + T::static_type().name()};
    m = Ref<T>(found.object(), found.slot());
  }
  static nlohmann::json write(const Ref<T>& m) { return FieldCodec<ObjectHandle>::write(m.object()); }
  static void remap(Ref<T>& m, const HandleRemap& f) { m = Ref<T>(f(m.object()), m.slot()); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* name = "enum";
  static void read(E& m, const nlohmann::json& j, FieldContext& ctx) {
    int v = 0;
    FieldCodec<int>::read(v, j, ctx);
    m = static_cast<E>(v);
  }
  static nlohmann::json write(const E& m) { return static_cast<int>(m); }
};

template <class X>
concept HasRemap = requires(X& x, const HandleRemap& f) { FieldCodec<X>::remap(x, f); };

template <class X>
struct FieldCodec<std::vector<X>> {
  static constexpr const char* name = "list";
  static void read(std::vector<X>& m, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) detail::wrong_type("a list", j);
    std::vector<X> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<X>::read(out[i], j[i], ctx);
      } catch (FieldError& e) {
        throw FieldError{"item " + std::to_string(i) + ": " + e.fault};
      }
    }
    m = std::move(out);
  }
  static nlohmann::json write(const std::vector<X>& m) {
    auto out = nlohmann::json::array();
    for (auto& x : m) out.push_back(FieldCodec<X>::write(x));
    return out;
  }
  static void remap(std::vector<X>& m, const HandleRemap& f)
    requires HasRemap<X>
  {
    for (auto& x : m) FieldCodec<X>::remap(x, f);
  }
};

// Lists of booleans: std::vector<bool> hands out proxies, not bool&, so it gets its own codec.
template <>
struct FieldCodec<std::vector<bool>> {
  static constexpr const char* name = "list";
  static void read(std::vector<bool>& m, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) detail::wrong_type("a list", j);
    std::vector<bool> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      bool b = false;
      try {
        FieldCodec<bool>::read(b, j[i], ctx);
      } catch (FieldError& e) {
        throw FieldError{"item " + std::to_string(i) + ": " + e.fault};
      }
      out[i] = b;
    }
    m = std::move(out);
  }
  static nlohmann::json write(const std::vector<bool>& m) {
    auto out = nlohmann::json::array();
    for (bool b : m) out.push_back(b);
    return out;
  }
};

template <class T>
template <class M>
TypeBuilder<T>& TypeBuilder<T>::field(std::string_view name, M T::*member) {
  FieldInfo info;
  info.name = std::string(name);
  info.type_name = FieldCodec<M>::name;
  info.read = [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
    FieldCodec<M>::read(static_cast<T&>(c).*member, j, ctx);
  };
  info.write = [member](const Component& c) { return FieldCodec<M>::write(static_cast<const T&>(c).*member); };
  if constexpr (HasRemap<M>) {
    info.remap = [member](Component& c, const HandleRemap& f) { FieldCodec<M>::remap(static_cast<T&>(c).*member, f); };
  }
  m_info.add_field(std::move(info));
  return *this;
}

template <class T>
template <class R, class... A>
TypeBuilder<T>& TypeBuilder<T>::method(std::string_view name, R (T::*fn)(A...)) {
  static_assert(sizeof...(A) <= 1, "named methods take at most one argument");
  MethodFn call;
  if constexpr (sizeof...(A) == 0) {
    call = [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); };
  } else {
    using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
    call = [fn](Component& c, const Value& v) {
      T& self = static_cast<T&>(c);
      if constexpr (std::is_same_v<Arg, Value>) (self.*fn)(v);
      else if constexpr (std::is_same_v<Arg, float>) (self.*fn)(v.as_float());
      else if constexpr (std::is_same_v<Arg, int>) (self.*fn)(v.as_int());
      else if constexpr (std::is_same_v<Arg, bool>) (self.*fn)(v.as_bool());
      else if constexpr (std::is_same_v<Arg, std::string>) (self.*fn)(v.as_string());
      else if constexpr (std::is_same_v<Arg, ObjectHandle>) (self.*fn)(v.as_object());
      else static_assert(sizeof(Arg) == 0, "unsupported argument type for a named method");
    };
  }
  m_info.add_method(name, std::move(call));
  return *this;
}

template <class Self, class Base>
const TypeInfo& build_type_info(const char* name, uint32_t steps = kStepAll) {
  // Leaked on purpose: type descriptions live for the whole process.
  auto* info = new TypeInfo(name, &Base::static_type());
  info->set_steps(steps);
  info->set_factory([] { return std::make_unique<Self>(); });
  TypeBuilder<Self> builder(*info);
  // A class without a reflect() of its own inherits its base's, which takes the base's builder.
  if constexpr (std::is_invocable_v<decltype(&Self::reflect), TypeBuilder<Self>&>) Self::reflect(builder);
  return *info;
}

}  // namespace hr
