// Weak references to game objects and their components, checked by generation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace hr {

class GameObject;
class Component;

namespace detail {
// The current engine's object slots, published by the engine whenever they move or another
// engine becomes current, so that resolving a handle is an inline index and compare.
struct SlotView {
  GameObject* object;
  uint32_t generation;
};
inline const SlotView* g_slots = nullptr;
inline size_t g_slot_count = 0;
}  // namespace detail

// A handle tests as empty once its object has been destroyed; it never reads freed memory,
// because the object pool bumps a slot's generation when it frees the slot.
struct ObjectHandle {
  uint32_t index = 0;  // 0 is never a live slot
  uint32_t generation = 0;

  GameObject* get() const {
    if (index >= detail::g_slot_count) return nullptr;
    const detail::SlotView& s = detail::g_slots[index];
    return s.generation == generation ? s.object : nullptr;
  }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool is_null() const { return index == 0; }
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

// A reference to a component: its object's handle and the component's place on the object.
// Components are never removed from an object, so the place stays valid while the object lives.
class ComponentRefBase {
 public:
  ComponentRefBase() = default;
  ComponentRefBase(ObjectHandle object, uint32_t slot) : m_object(object), m_slot(slot) {}
  explicit ComponentRefBase(const Component* component);

  Component* get_base() const;
  ObjectHandle object() const { return m_object; }
  uint32_t slot() const { return m_slot; }
  explicit operator bool() const { return get_base() != nullptr; }
  friend bool operator==(const ComponentRefBase&, const ComponentRefBase&) = default;

 protected:
  ObjectHandle m_object;
  uint32_t m_slot = 0;
};

template <class T>
class Ref : public ComponentRefBase {
 public:
  Ref() = default;
  Ref(const T* component) : ComponentRefBase(component) {}
  Ref(ObjectHandle object, uint32_t slot) : ComponentRefBase(object, slot) {}

  T* get() const;  // inline, with GameObject: whoever has T has the object too
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
};

}  // namespace hr

template <>
struct std::hash<hr::ObjectHandle> {
  size_t operator()(const hr::ObjectHandle& h) const noexcept {
    return (static_cast<size_t>(h.generation) << 32) ^ h.index;
  }
};
