// Game objects: name, tag, layer, activation, transform hierarchy and ordered components.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace hr {

class Engine;

// An object's lists take their buffers from the block pool, like its components.
using HandleList = std::vector<ObjectHandle, block_pool::Allocator<ObjectHandle>>;
using ComponentList = std::vector<std::unique_ptr<Component>, block_pool::Allocator<std::unique_ptr<Component>>>;

// On a cache line of its own: the fields every step reads come first and fill that line.
class alignas(64) GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  ObjectHandle handle() const { return m_handle; }
  const std::string& name() const { return m_name; }
  void set_name(std::string name) { m_name = std::move(name); }
  const std::string& tag() const { return m_tag; }
  void set_tag(std::string tag) { m_tag = std::move(tag); }
  int layer() const { return m_layer; }
  void set_layer(int layer);  // 0..31; colliders take the new layer at once

  // Active flag of its own; effective only when every parent is active too.
  bool active_self() const { return m_active; }
  bool active_in_hierarchy() const {
    if (m_epoch_source && m_active_epoch == *m_epoch_source) return m_active_cached;
    return resolve_activity();
  }
  void set_active(bool active);

  // Counts up with every object made: scene objects stand in the scene in this order.
  uint64_t creation_serial() const { return m_creation_serial; }

  // A template (prototype) is never part of the scene: it never runs a step.
  bool is_prototype() const { return m_prototype; }
  // Destroy was requested; the object still runs until the end of the frame.
  bool is_destroy_pending() const { return m_destroy_pending; }

  // ---- transform -------------------------------------------------------------------------
  // Writing the value already there (to the bit) changes nothing, so readers keep what they
  // made from the transform: units set their scale and height every frame.
  Vec3 local_position() const { return m_position; }
  void set_local_position(Vec3 p) {
    if (same_bits(p.x, m_position.x) && same_bits(p.y, m_position.y) && same_bits(p.z, m_position.z)) return;
    m_position = p;
    transform_changed();
  }
  float local_rotation() const { return m_rotation; }  // degrees about z
  void set_local_rotation(float deg) {
    if (same_bits(deg, m_rotation)) return;
    m_rotation = deg;
    transform_changed();
  }
  Vec2 local_scale() const { return m_scale; }  // negative x mirrors
  void set_local_scale(Vec2 s) {
    if (same_bits(s.x, m_scale.x) && same_bits(s.y, m_scale.y)) return;
    m_scale = s;
    transform_changed();
  }

  // World position. Most objects (units, shots) have no parent: their answer is the local
  // position, read without touching the handle table.
  Vec3 position() const {
    if (m_parent.is_null()) return m_position;
    return position_under_parent();
  }
  void set_position(Vec3 world);
  Affine world_matrix() const { return world().matrix; }  // 2D part of the world transform
  // Moves on every change to the world transform (its own or a parent's), so a reader can keep
  // what it made from the transform until the number changes.
  uint32_t world_serial() const { return m_world_serial; }
  Vec2 lossy_scale() const;     // product of the scales up the parent chain
  float world_rotation() const;

  GameObject* parent() const { return m_parent.get(); }
  // Keeps the world position (the usual re-parenting semantics) unless told otherwise.
  void set_parent(GameObject* parent, bool keep_world_position = true);
  const HandleList& children() const { return m_children; }
  GameObject* child(size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
  // Finds a descendant by a path of names separated by '/'.
  GameObject* find_child(std::string_view path) const;

  // ---- components ------------------------------------------------------------------------
  size_t component_count() const { return m_components.size(); }
  Component* component_at(size_t i) const { return i < m_components.size() ? m_components[i].get() : nullptr; }
  Component* get_component(const TypeInfo& type) const;
  Component* get_component_in_parent(const TypeInfo& type) const;    // self first, then up
  Component* get_component_in_children(const TypeInfo& type) const;  // self first, then depth first

  template <class T>
  T* get_component() const { return static_cast<T*>(get_component(T::static_type())); }
  template <class T>
  T* get_component_in_parent() const { return static_cast<T*>(get_component_in_parent(T::static_type())); }
  template <class T>
  T* get_component_in_children() const { return static_cast<T*>(get_component_in_children(T::static_type())); }
  template <class T>
  void get_components(std::vector<T*>& out) const {
    for (auto& c : m_components)
      if (c->type().is_a(T::static_type())) out.push_back(static_cast<T*>(c.get()));
  }

  // False only if no component of the class named `type` is on the object: one bit test, no
  // visit to the components (a hit path asks this of every attacker).
  bool may_have_component(NameId type) const { return (m_type_bits & type_bit(type)) != 0; }

  // Adds a component at run time; on an active scene object its load step runs at once and
  // its creation step in the next start pass.
  Component* add_component(std::unique_ptr<Component> component);
  template <class T>
  T* add_component() { return static_cast<T*>(add_component(std::make_unique<T>())); }

 private:
  friend class Engine;
  friend class AssetDb;
  friend class Component;
  GameObject() = default;
  static uint64_t type_bit(NameId type) { return uint64_t{1} << (type % 64); }
  // Appends a component as its last slot; every way of putting one on an object goes through here.
  Component* append_component(std::unique_ptr<Component> component);
  // Destroys the components, in list order as destruction would, and returns every other field
  // to a new object's while keeping the list and name buffers for the next object.
  void recycle();

  // The world transform is cached. A dirty object has only dirty descendants, so marking stops
  // at the first object already dirty, and a clean one is read without walking its parents.
  struct World {
    Affine matrix;
    float z = 0;
  };
  const World& world() const { return m_world_dirty ? compute_world() : m_world; }
  const World& compute_world() const;
  Vec3 position_under_parent() const;
  bool resolve_activity() const;
  void transform_changed() {
    if (!m_world_dirty) mark_world_dirty();
  }
  void mark_world_dirty();
  static bool same_bits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
  uint64_t activity_epoch() const { return m_epoch_source ? *m_epoch_source : 0; }

  // What every step walk and most component steps read comes first, so that the walk's first
  // touch of an object (its activity) brings in the rest on the same cache line.
  const uint64_t* m_epoch_source = nullptr;  // the engine's activity epoch
  // Effective activity as of the engine's activity epoch (which moves on every activation and
  // re-parenting); another epoch means unknown.
  mutable uint64_t m_active_epoch = 0;
  mutable bool m_active_cached = false;
  mutable bool m_world_dirty = true;
  bool m_active = true;
  bool m_prototype = false;
  uint32_t m_world_serial = 0;
  ObjectHandle m_handle;
  ObjectHandle m_parent;
  ComponentList m_components;

  // Moving an object reads its transform and, to mark them, its children.
  Vec3 m_position;
  float m_rotation = 0;
  Vec2 m_scale{1, 1};
  uint64_t m_type_bits = 0;  // a bit per class on the object, by name id modulo 64
  HandleList m_children;
  mutable World m_world;

  Engine* m_engine = nullptr;
  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_destroy_pending = false;
  bool m_keep_across_loads = false;
  bool m_was_active = false;  // effective activity last told to the components
  // Something was scheduled for it (an invocation, a routine): its destruction must cancel
  // those. Most objects (shots, sounds) never schedule anything.
  bool m_scheduled = false;
  uint64_t m_creation_serial = 0;
};

template <class T>
T* Ref<T>::get() const {
  GameObject* o = m_object.get();
  return o ? static_cast<T*>(o->component_at(m_slot)) : nullptr;
}

template <class T>
T* Component::get_component() const {
  return m_object ? m_object->get_component<T>() : nullptr;
}

}  // namespace hr
