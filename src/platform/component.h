// The component base: the steps the frame loop calls, and shortcuts to engine services.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/block_pool.h"
#include "platform/reflect.h"

namespace hr {

class GameObject;
class BoxCollider;

// A component's steps are plain virtual methods: the engine calls them in the frame order,
// and game code may call them directly too. Each default does nothing.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  // Copying makes an unattached copy; instantiation attaches it.
  Component(const Component& other) : enabled(other.enabled) {}
  Component& operator=(const Component&) = delete;
  // Components come and go with every shot and sound: their blocks are recycled.
  HR_POOLED_ALLOCATION

  static const TypeInfo& static_type();
  static void reflect(TypeBuilder<Component>&) {}
  virtual const TypeInfo& type() const { return static_type(); }
  virtual std::unique_ptr<Component> clone() const = 0;

  // Asked once a template has been read, with every field filled: a fault that makes the template
  // unusable (a part the component cannot work without), or empty. A fault refuses the template.
  virtual std::string template_fault() const { return {}; }
  // Runs once when the object first becomes active in the scene (inside the instantiating call).
  virtual void on_load() {}
  // Runs once before the first per-frame step, in the next start pass; never inside instantiation.
  virtual void on_create() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void fixed_update() {}
  // Animation advance (frame step 8); frame time is the engine's, components scale it themselves.
  virtual void on_animate(float dt) {}
  virtual void on_trigger_enter(BoxCollider& other) {}
  virtual void on_trigger_exit(BoxCollider& other) {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  // Runs when the object is destroyed at the end of the frame (only if it was loaded).
  virtual void on_destroy() {}

  GameObject& game_object() const { return *m_object; }
  GameObject* owner() const { return m_object; }
  uint32_t slot() const { return m_slot; }
  bool is_loaded() const { return m_loaded; }
  bool is_created() const { return m_created; }

  template <class T>
  T* get_component() const;

  // Named-method scheduling on engine time (not scaled by any game speed).
  void invoke(std::string_view method, float delay, Value arg = {});
  void invoke_repeating(std::string_view method, float first_delay, float period, Value arg = {});
  void cancel_invoke(std::string_view method);
  void cancel_invoke();
  bool is_invoking(std::string_view method) const;
  // Waits `seconds` of engine time, then calls `then`; cancelled if the object is destroyed.
  void start_routine(float seconds, std::function<void()> then);

  bool enabled = true;

 private:
  friend class GameObject;
  friend class Engine;
  friend class AssetDb;
  GameObject* m_object = nullptr;
  uint32_t m_slot = 0;
  bool m_loaded = false;
  bool m_created = false;
};

}  // namespace hr

// Component references resolve through the object's component list: whoever sees a component
// sees the object too.
#include "platform/object.h"
