// The small variant carried by messages, invocations and bound button arguments.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/handle.h"

namespace hr {

class Value {
 public:
  using Array = std::vector<Value>;
  using Storage = std::variant<std::monostate, float, int, bool, std::string, ObjectHandle, Array>;

  Value() = default;
  Value(float v) : m_v(v) {}
  Value(double v) : m_v(static_cast<float>(v)) {}
  Value(int v) : m_v(v) {}
  Value(bool v) : m_v(v) {}
  Value(const char* v) : m_v(std::string(v)) {}
  Value(std::string v) : m_v(std::move(v)) {}
  Value(ObjectHandle v) : m_v(v) {}
  Value(Array v) : m_v(std::move(v)) {}

  bool is_none() const { return std::holds_alternative<std::monostate>(m_v); }
  bool is_float() const { return std::holds_alternative<float>(m_v); }
  bool is_int() const { return std::holds_alternative<int>(m_v); }
  bool is_bool() const { return std::holds_alternative<bool>(m_v); }
  bool is_string() const { return std::holds_alternative<std::string>(m_v); }
  bool is_object() const { return std::holds_alternative<ObjectHandle>(m_v); }
  bool is_array() const { return std::holds_alternative<Array>(m_v); }

  // Numbers convert between float, int and bool the way a loosely typed message expects;
  // anything else answers the fallback.
  float as_float(float fallback = 0) const {
    if (auto* f = std::get_if<float>(&m_v)) return *f;
    if (auto* i = std::get_if<int>(&m_v)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&m_v)) return *b ? 1.f : 0.f;
    return fallback;
  }
  int as_int(int fallback = 0) const {
    if (auto* i = std::get_if<int>(&m_v)) return *i;
    if (auto* f = std::get_if<float>(&m_v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&m_v)) return *b ? 1 : 0;
    return fallback;
  }
  bool as_bool(bool fallback = false) const {
    if (auto* b = std::get_if<bool>(&m_v)) return *b;
    if (auto* i = std::get_if<int>(&m_v)) return *i != 0;
    if (auto* f = std::get_if<float>(&m_v)) return *f != 0;
    return fallback;
  }
  const std::string& as_string() const {
    static const std::string empty;
    auto* s = std::get_if<std::string>(&m_v);
    return s ? *s : empty;
  }
  ObjectHandle as_object() const {
    auto* h = std::get_if<ObjectHandle>(&m_v);
    return h ? *h : ObjectHandle{};
  }
  const Array& as_array() const {
    static const Array empty;
    auto* a = std::get_if<Array>(&m_v);
    return a ? *a : empty;
  }
  // Element i of an array value, or none when out of range or not an array.
  const Value& operator[](size_t i) const {
    static const Value none;
    auto* a = std::get_if<Array>(&m_v);
    return (a && i < a->size()) ? (*a)[i] : none;
  }
  size_t size() const { return is_array() ? as_array().size() : 0; }

  const Storage& storage() const { return m_v; }
  // In-place writes, for senders that reuse one message buffer instead of allocating per send.
  Storage& storage() { return m_v; }

 private:
  Storage m_v;
};

}  // namespace hr
