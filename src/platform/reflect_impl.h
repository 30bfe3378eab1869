// Template parts of reflection: field codecs for the member types components use. Only the
// JSON forward declarations are needed here; every codec that looks inside a document lives in
// field_codecs.cpp.
#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/shared_list.h"

namespace hr {

// Finds the first component of `type` (or derived) on the object; empty ref when none.
ComponentRefBase find_component_ref(ObjectHandle object, const TypeInfo& type);
// Name of an object for traces; empty for none.
std::string object_name_for_trace(ObjectHandle object);

namespace detail {
[[noreturn]] void wrong_type(const char* want, const nlohmann::json& j);
// null, {"asset": name} or {"ref": path}
ObjectHandle read_handle(const nlohmann::json& j, FieldContext& ctx);
// Lists, so that the typed codecs below walk them without the JSON library: the length of a
// list (a FieldError when `j` is not one), its i-th item, and appending a null to fill in.
size_t list_size(const nlohmann::json& j);
const nlohmann::json& list_item(const nlohmann::json& j, size_t i);
void make_list(nlohmann::json& out);
nlohmann::json& append_item(nlohmann::json& list);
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

// The codecs of the plain member types are defined in field_codecs.cpp. A codec has a `name`
// for traces, `read` (throws FieldError) and `write` (into a null value), and `remap` when the
// type holds handles.
#define HR_DECLARE_FIELD_CODEC(Type, Name)                                \
  template <>                                                             \
  struct FieldCodec<Type> {                                               \
    static constexpr const char* name = Name;                             \
    static void read(Type& m, const nlohmann::json& j, FieldContext& ctx); \
    static void write(const Type& m, nlohmann::json& out);                \
  };
HR_DECLARE_FIELD_CODEC(float, "float")
HR_DECLARE_FIELD_CODEC(int, "int")
HR_DECLARE_FIELD_CODEC(bool, "bool")
HR_DECLARE_FIELD_CODEC(std::string, "string")
// An interned name reads and writes as its text, so documents cannot tell it from a string.
HR_DECLARE_FIELD_CODEC(Name, "string")
HR_DECLARE_FIELD_CODEC(Vec2, "vec2")
HR_DECLARE_FIELD_CODEC(Vec3, "vec3")
HR_DECLARE_FIELD_CODEC(Color, "color")
// Lists of booleans: std::vector<bool> hands out proxies, not bool&, so it gets its own codec.
HR_DECLARE_FIELD_CODEC(std::vector<bool>, "list")
#undef HR_DECLARE_FIELD_CODEC

template <>
struct FieldCodec<ObjectHandle> {
  static constexpr const char* name = "object";
  static void read(ObjectHandle& m, const nlohmann::json& j, FieldContext& ctx) { m = detail::read_handle(j, ctx); }
  static void write(const ObjectHandle& m, nlohmann::json& out);  // the object's name, or null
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
  static void write(const Ref<T>& m, nlohmann::json& out) { FieldCodec<ObjectHandle>::write(m.object(), out); }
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
  static void write(const E& m, nlohmann::json& out) { FieldCodec<int>::write(static_cast<int>(m), out); }
};

template <class X>
concept HasRemap = requires(X& x, const HandleRemap& f) { FieldCodec<X>::remap(x, f); };

template <class X>
struct FieldCodec<std::vector<X>> {
  static constexpr const char* name = "list";
  static void read(std::vector<X>& m, const nlohmann::json& j, FieldContext& ctx) {
    const size_t n = detail::list_size(j);
    std::vector<X> out(n);
    for (size_t i = 0; i < n; ++i) {
      try {
        FieldCodec<X>::read(out[i], detail::list_item(j, i), ctx);
      } catch (FieldError& e) {
        throw FieldError{"item " + std::to_string(i) + ": " + e.fault};
      }
    }
    m = std::move(out);
  }
  static void write(const std::vector<X>& m, nlohmann::json& out) {
    detail::make_list(out);
    for (auto& x : m) FieldCodec<X>::write(x, detail::append_item(out));
  }
  static void remap(std::vector<X>& m, const HandleRemap& f)
    requires HasRemap<X>
  {
    for (auto& x : m) FieldCodec<X>::remap(x, f);
  }
};

// A shared list reads and writes as the list it holds.
template <class X>
struct FieldCodec<SharedList<X>> {
  static constexpr const char* name = FieldCodec<std::vector<X>>::name;
  static void read(SharedList<X>& m, const nlohmann::json& j, FieldContext& ctx) {
    std::vector<X> items;
    FieldCodec<std::vector<X>>::read(items, j, ctx);
    m = SharedList<X>(std::move(items));
  }
  static void write(const SharedList<X>& m, nlohmann::json& out) { FieldCodec<std::vector<X>>::write(m.items(), out); }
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
  info.write_into = [member](const Component& c, nlohmann::json& out) {
    FieldCodec<M>::write(static_cast<const T&>(c).*member, out);
  };
  info.address = [member](const Component& c) -> const void* { return &(static_cast<const T&>(c).*member); };
  info.value_type = &typeid(M);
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
const TypeInfo& build_type_info(const char* name, uint32_t steps = kStepAll | kStepTrigger) {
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
