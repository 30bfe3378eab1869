// Reflection: each component declares its fields and named methods once; loading, saving,
// messages, invocations and traces all go through that one declaration.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/handle.h"
#include "platform/names.h"
#include "platform/value.h"

namespace hr {

class Component;
class TypeInfo;

// Raised by a field codec; the loader adds the file, object and field names.
struct FieldError {
  std::string fault;
};

// What a codec needs from whoever loads: turning {"asset": ...} and {"ref": ...} into handles.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  virtual ObjectHandle resolve_asset(const std::string& template_name) = 0;
  virtual ObjectHandle resolve_ref(const std::string& path) = 0;
};

using HandleRemap = std::function<ObjectHandle(ObjectHandle)>;

// The codecs take JSON by reference only, so this header and every component header get by on
// the forward declarations; the JSON library itself is compiled into field_codecs.cpp and the
// few sources that read or write documents.
struct FieldInfo {
  std::string name;
  std::string type_name;
  std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
  std::function<void(const Component&, nlohmann::json&)> write_into;
  std::function<void(Component&, const HandleRemap&)> remap;  // empty when the field holds no handles
  // The member itself, for per-frame readers that must not go through JSON; see value_in.
  std::function<const void*(const Component&)> address;
  const std::type_info* value_type = nullptr;

  // The field's value as JSON (a caller of this includes <nlohmann/json.hpp>).
  nlohmann::json write(const Component& c) const;
  // The member, if the field holds an M; null for a field of another type.
  template <class M>
  const M* value_in(const Component& c) const {
    return value_type && *value_type == typeid(M) ? static_cast<const M*>(address(c)) : nullptr;
  }
};

using MethodFn = std::function<void(Component&, const Value&)>;

// The per-frame steps a component class overrides, so that the frame loop visits only those.
enum StepBits : uint32_t {
  kStepFixed = 1u << 0,
  kStepUpdate = 1u << 1,
  kStepAnimate = 1u << 2,
  kStepLate = 1u << 3,
  kStepAll = kStepFixed | kStepUpdate | kStepAnimate | kStepLate,
  // Not a frame step: the class hears trigger entries or exits, so the physics calls it.
  kStepTrigger = 1u << 4,
};

class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base)
      : m_name(std::move(name)), m_name_id(intern(m_name)), m_base(base) {
    if (base) {
      m_fields = base->m_fields;
      m_methods = base->m_methods;
      m_method_bits = base->m_method_bits;
    }
  }

  const std::string& name() const { return m_name; }
  NameId name_id() const { return m_name_id; }  // one compare finds a class by name
  const TypeInfo* base() const { return m_base; }
  bool is_a(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->m_base)
      if (t == &other) return true;
    return false;
  }

  const std::vector<FieldInfo>& fields() const { return m_fields; }
  const FieldInfo* find_field(std::string_view name) const {
    for (auto& f : m_fields)
      if (f.name == name) return &f;
    return nullptr;
  }
  const MethodFn* find_method(NameId id) const {
    // A message visits every component of its object and most lack the method: one bit tells.
    if (!((m_method_bits >> (id & 63u)) & 1u)) return nullptr;
    auto it = m_methods.find(id);
    return it == m_methods.end() ? nullptr : &it->second;
  }

  std::unique_ptr<Component> create() const { return m_create ? m_create() : nullptr; }
  // StepBits of the steps the class overrides; a class that does not say is visited for all.
  uint32_t steps() const { return m_steps; }
  void set_steps(uint32_t steps) { m_steps = steps; }

  // Used by TypeBuilder only.
  void add_field(FieldInfo field);
  void add_method(std::string_view name, MethodFn fn) {
    const NameId id = intern(name);
    m_methods[id] = std::move(fn);
    m_method_bits |= uint64_t{1} << (id & 63u);
  }
  void set_factory(std::function<std::unique_ptr<Component>()> f) { m_create = std::move(f); }

 private:
  std::string m_name;
  NameId m_name_id;
  const TypeInfo* m_base;
  std::vector<FieldInfo> m_fields;
  std::unordered_map<NameId, MethodFn> m_methods;
  uint64_t m_method_bits = 0;  // bit (id mod 64) of every method id in m_methods
  std::function<std::unique_ptr<Component>()> m_create;
  uint32_t m_steps = kStepAll | kStepTrigger;
};

// ---- field codecs -------------------------------------------------------------------------

template <class M, class Enable = void>
struct FieldCodec;  // specialised in reflect_impl.h for every supported member type

template <class T>
class TypeBuilder {
 public:
  using Owner = T;
  explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

  template <class M>
  TypeBuilder& field(std::string_view name, M T::*member);

  template <class R, class... A>
  TypeBuilder& method(std::string_view name, R (T::*fn)(A...));

 private:
  TypeInfo& m_info;
};

// Registered component types by name: the only way assets find classes.
class ComponentRegistry {
 public:
  static ComponentRegistry& instance();
  template <class T>
  void add() { add(T::static_type()); }
  void add(const TypeInfo& type);  // a name registered twice is a programming error: aborts
  const TypeInfo* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, const TypeInfo*> m_types;
};

}  // namespace hr

#include "platform/reflect_impl.h"

// Inside a component class: `HR_COMPONENT(MyClass, hr::Component)`. The class may define
// `static void reflect(hr::TypeBuilder<MyClass>&)` to declare its own fields and methods;
// those of its base class are inherited.
#define HR_COMPONENT(Self, Base)                                                               \
 public:                                                                                       \
  using Super = Base;                                                                          \
  static const ::hr::TypeInfo& static_type() {                                                 \
    static const ::hr::TypeInfo& info = ::hr::build_type_info<Self, Base>(#Self, HR_STEPS_OF(Self)); \
    return info;                                                                               \
  }                                                                                            \
  const ::hr::TypeInfo& type() const override { return static_type(); }                        \
  std::unique_ptr<::hr::Component> clone() const override { return std::make_unique<Self>(*this); } \
                                                                                               \
 private:

// Inside the class, so that overrides declared private are seen too. A step that resolves to
// the base's own do-nothing method is not overridden anywhere up the chain.
#define HR_STEP_IF(Self, step, bit, ...) \
  (std::is_same_v<decltype(&Self::step), void (::hr::Component::*)(__VA_ARGS__)> ? 0u : (bit))
#define HR_STEPS_OF(Self)                                                                       \
  (HR_STEP_IF(Self, fixed_update, ::hr::kStepFixed) | HR_STEP_IF(Self, update, ::hr::kStepUpdate) | \
   HR_STEP_IF(Self, on_animate, ::hr::kStepAnimate, float) | HR_STEP_IF(Self, late_update, ::hr::kStepLate) | \
   HR_STEP_IF(Self, on_trigger_enter, ::hr::kStepTrigger, ::hr::BoxCollider&) |                    \
   HR_STEP_IF(Self, on_trigger_exit, ::hr::kStepTrigger, ::hr::BoxCollider&))

// `HR_FIELD(b, 生命值_上限值)` inside reflect(): declares a field under its own member name.
#define HR_FIELD(builder, member) (builder).field(#member, &std::remove_reference_t<decltype(builder)>::Owner::member)
#define HR_METHOD(builder, member) (builder).method(#member, &std::remove_reference_t<decltype(builder)>::Owner::member)
