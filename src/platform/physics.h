// Box triggers on game objects: the engine's side of the trigger world.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/trigger_world.h"

namespace hr {

class Engine;

// An axis-aligned box trigger following its object's world transform (mirrored by a negative
// scale). Static colliders (field objects, cells) never pair with each other.
class BoxCollider : public Component {
  HR_COMPONENT(BoxCollider, Component)
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider& o) : Component(o), size(o.size), offset(o.offset), is_static(o.is_static) {}
  ~BoxCollider() override;
  static void reflect(TypeBuilder<BoxCollider>& b);

  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  bool is_static = false;

  // Switching off drops every pair at once; switching on gives fresh entries at the next step.
  void set_enabled(bool on);
  // The world box as of now.
  Aabb world_box() const;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class Physics;
  uint32_t m_entry = UINT32_MAX;  // index into the physics' collider table
};

class Physics {
 public:
  Physics() = default;
  ~Physics();

  // Syncs every box, updates the pairs and dispatches the buffered entries and exits.
  void step();

  // Inclusive edges; colliders created or moved this frame are seen; `layer_mask` bit per layer.
  void query_point(Vec2 point, std::vector<BoxCollider*>& out, uint32_t layer_mask = ~0u);
  void query_box(Vec2 center, Vec2 size, std::vector<BoxCollider*>& out, uint32_t layer_mask = ~0u);
  // The same among static colliders alone (field objects: water, rows, cells), in the same order:
  // only their boxes are brought up to date first, so a test for the ground under a unit does not
  // wait for every moving box to be synced.
  void query_point_static(Vec2 point, std::vector<BoxCollider*>& out, uint32_t layer_mask = ~0u);

  void set_layers_collide(int a, int b, bool collide) { m_world.set_layers_collide(a, b, collide); }
  bool layers_collide(int a, int b) const { return m_world.layers_collide(a, b); }
  // All layers collide, but the listed pairs.
  void reset_collision_matrix(const std::vector<std::pair<int, int>>& disabled);

  TriggerWorld& world() { return m_world; }

  // The engine tells it when an object's layer changes; activation and destruction reach the
  // colliders through their own enable, disable and destruction steps.
  void object_layer_changed(GameObject& object);

 private:
  friend class BoxCollider;
  struct Entry {
    ComponentRefBase collider;
    // Live entries only: a collider leaves the table in its destruction step, before it is freed.
    BoxCollider* component = nullptr;
    ProxyId proxy = 0;
    uint32_t generation = 0;
    bool live = false;
    // What the proxy's box was made from: an unmoved, unchanged collider costs a compare.
    bool box_known = false;
    uint32_t world_serial = 0;
    Vec2 size, offset;
  };
  void sync_box(Entry& e);
  void attach(BoxCollider& c);
  void detach(BoxCollider& c);
  void sync_boxes();
  BoxCollider* collider_of(uint64_t user) const;

  TriggerWorld m_world;
  std::vector<Entry> m_entries;
  std::vector<uint32_t> m_free;
  std::vector<uint32_t> m_static;  // entries of static colliders, in no order
  std::vector<TriggerEvent> m_dispatch;
  std::vector<ProxyId> m_query;
};

}  // namespace hr
