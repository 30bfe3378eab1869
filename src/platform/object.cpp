// Game object transforms, activation and component lookup.
#include "platform/object.h"

#include <new>

#include "platform/engine.h"
#include "platform/physics.h"

namespace hr {

// Links objects into a tree by handles and works out world transforms and effective activity from
// it on demand. Both answers are cached: a change to a transform marks the object and its
// descendants dirty, while a change of activation or parent moves the engine's epoch, which
// outdates every cached activity at once. The next read walks up to the nearest valid ancestor and
// fills the caches on the way down. Components sit in numbered slots, and references hold an
// object handle with a slot instead of a pointer.
const TypeInfo& Component::static_type() {
  static const TypeInfo info("Component", nullptr);
  return info;
}

ComponentRefBase::ComponentRefBase(const Component* component) {
  // A component not yet on an object has no handle to store, so the reference stays null.
  if (component && component->owner()) {
    m_object = component->owner()->handle();
    m_slot = component->slot();
  }
}

Component* ComponentRefBase::get_base() const {
  GameObject* o = m_object.get();
  return o ? o->component_at(m_slot) : nullptr;
}

ComponentRefBase find_component_ref(ObjectHandle object, const TypeInfo& type) {
  GameObject* o = object.get();
  if (!o) return {};
  Component* c = o->get_component(type);
  return c ? ComponentRefBase(c) : ComponentRefBase{};
}

std::string object_name_for_trace(ObjectHandle object) {
  GameObject* o = object.get();
  return o ? o->name() : std::string();
}

// ---- component shortcuts -------------------------------------------------------------------

void Component::invoke(std::string_view method, float delay, Value arg) {
  m_object->m_engine->invoke(*this, method, delay, -1, std::move(arg));
}
void Component::invoke_repeating(std::string_view method, float first_delay, float period, Value arg) {
  // The period is held at zero or above, so it can't be mistaken for the -1 that invoke passes for
  // a single call.
  m_object->m_engine->invoke(*this, method, first_delay, std::max(0.f, period), std::move(arg));
}
void Component::cancel_invoke(std::string_view method) { m_object->m_engine->cancel_invoke(*this, method); }
void Component::cancel_invoke() { m_object->m_engine->cancel_invoke(*this, {}); }
bool Component::is_invoking(std::string_view method) const { return m_object->m_engine->is_invoking(*this, method); }
void Component::start_routine(float seconds, std::function<void()> then) {
  m_object->m_engine->start_routine(m_object->handle(), seconds, std::move(then));
}

// ---- object ---------------------------------------------------------------------------------

void GameObject::set_layer(int layer) {
  layer = std::clamp(layer, 0, 31);
  if (layer == m_layer) return;
  m_layer = layer;
  if (!m_prototype && m_engine) m_engine->physics().object_layer_changed(*this);
}

bool GameObject::resolve_activity() const {
  const uint64_t epoch = activity_epoch();
  // Up to the nearest ancestor known in this epoch, then down again filling in: each object is
  // walked once per epoch, however deep the chain.
  static thread_local std::vector<const GameObject*> chain;
  chain.clear();
  const GameObject* o = this;
  // Epoch 0 means there is no engine to count changes, so no cache is accepted and the walk goes
  // up to the root.
  for (; o && !(epoch != 0 && o->m_active_epoch == epoch); o = o->parent()) chain.push_back(o);
  bool active = o ? o->m_active_cached : true;
  for (size_t i = chain.size(); i-- > 0;) {
    const GameObject* c = chain[i];
    // One inactive ancestor turns off everything below it, yet each object's own flag is left as
    // it was.
    active = active && c->m_active;
    c->m_active_cached = active;
    c->m_active_epoch = epoch;
  }
  return active;
}

void GameObject::set_active(bool active) {
  if (m_active == active) return;
  m_active = active;
  if (m_engine) {
    // The epoch moves before the refresh, or the refresh could read activity cached under the old
    // flag.
    ++m_engine->m_activity_epoch;
    m_engine->refresh_activity(this);
  }
}

void GameObject::mark_world_dirty() {
  // Most moving objects have no children: no walk for them.
  if (m_children.empty()) {
    m_world_dirty = true;
    ++m_world_serial;
    return;
  }
  static thread_local std::vector<GameObject*> stack;
  stack.clear();
  stack.push_back(this);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->m_world_dirty = true;
    ++o->m_world_serial;
    for (ObjectHandle h : o->m_children)
      if (GameObject* c = h.get(); c && !c->m_world_dirty) stack.push_back(c);
  }
}

const GameObject::World& GameObject::compute_world() const {
  // Up to the nearest clean ancestor, then down again: no recursion, however deep the chain.
  static thread_local std::vector<const GameObject*> chain;
  chain.clear();
  const GameObject* o = this;
  for (; o && o->m_world_dirty; o = o->parent()) chain.push_back(o);
  for (size_t i = chain.size(); i-- > 0;) {
    const GameObject* c = chain[i];
    // The next entry in the chain is the parent. The topmost entry takes the clean ancestor where
    // the walk stopped, or null at a root.
    const GameObject* p = i + 1 < chain.size() ? chain[i + 1] : o;
    const Affine local = Affine::trs(c->m_position.x, c->m_position.y, c->m_rotation, c->m_scale.x, c->m_scale.y);
    if (p) {
      c->m_world.matrix = p->m_world.matrix * local;
      // Height only adds up; neither scale nor rotation of the parent touches it.
      c->m_world.z = p->m_world.z + c->m_position.z;
    } else {
      c->m_world.matrix = local;
      c->m_world.z = c->m_position.z;
    }
    c->m_world_dirty = false;
  }
  return m_world;
}

Vec3 GameObject::position_under_parent() const {
  const GameObject* p = parent();
  if (!p) return m_position;  // the parent is gone
  const World& pw = p->world();
  const Vec2 w = pw.matrix.apply({m_position.x, m_position.y});
  return {w.x, w.y, pw.z + m_position.z};
}

void GameObject::set_position(Vec3 world) {
  const GameObject* p = parent();
  if (!p) {
    set_local_position(world);
    return;
  }
  const World& pw = p->world();
  // Takes the world point back into the parent's space: under a parent at x 10 with scale 2, world
  // x 14 becomes local 2.
  const Vec2 l = pw.matrix.inverse().apply({world.x, world.y});
  set_local_position({l.x, l.y, world.z - pw.z});
}

Vec2 GameObject::lossy_scale() const {
  Vec2 s = m_scale;
  for (const GameObject* p = parent(); p; p = p->parent()) s = {s.x * p->m_scale.x, s.y * p->m_scale.y};
  return s;
}

float GameObject::world_rotation() const {
  float r = m_rotation;
  for (const GameObject* p = parent(); p; p = p->parent()) r += p->m_rotation;
  return r;
}

void GameObject::set_parent(GameObject* new_parent, bool keep_world_position) {
  if (new_parent == parent()) return;
  for (GameObject* p = new_parent; p; p = p->parent())
    if (p == this) return;  // would make a cycle
  // Both must be read before the links change, because they are worked out through the old parent
  // chain.
  const Vec3 world = position();
  const Vec2 world_scale = lossy_scale();
  if (GameObject* old = parent()) std::erase(old->m_children, m_handle);
  m_parent = new_parent ? new_parent->m_handle : ObjectHandle{};
  if (new_parent) new_parent->m_children.push_back(m_handle);
  transform_changed();
  // Activity depends on the ancestors, so a new parent outdates cached answers even though no
  // active flag changed.
  if (m_engine) ++m_engine->m_activity_epoch;
  if (keep_world_position) {
    set_position(world);
    const Vec2 ps = new_parent ? new_parent->lossy_scale() : Vec2{1, 1};
    // Divides the new parent's scale out: a world scale of 6 under a parent of 2 becomes a local
    // 3. A parent scale of 0 can't be divided out, so the world value is stored as it is.
    m_scale = {ps.x != 0 ? world_scale.x / ps.x : world_scale.x, ps.y != 0 ? world_scale.y / ps.y : world_scale.y};
    // The scale was written directly, not through its setter, so the cached matrix must be marked
    // here.
    transform_changed();
  }
  if (m_engine && !m_prototype) m_engine->refresh_activity(this);
}

GameObject* GameObject::find_child(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t cut = path.find('/');
    const std::string_view part = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    // Empty parts and "." stay on the same object, so "a//b" and "./a/b" both mean "a/b", and an
    // empty path returns the object itself.
    if (part.empty() || part == ".") continue;
    const GameObject* next = nullptr;
    for (ObjectHandle h : at->m_children) {
      GameObject* c = h.get();
      // The first child with the name is taken for good: if it lacks the rest of the path, a later
      // sibling of the same name isn't tried.
      if (c && c->m_name == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

Component* GameObject::get_component(const TypeInfo& type) const {
  for (auto& c : m_components)
    if (c->type().is_a(type)) return c.get();
  return nullptr;
}

Component* GameObject::get_component_in_parent(const TypeInfo& type) const {
  for (const GameObject* o = this; o; o = o->parent())
    if (Component* c = o->get_component(type)) return c;
  return nullptr;
}

Component* GameObject::get_component_in_children(const TypeInfo& type) const {
  if (Component* c = get_component(type)) return c;
  for (ObjectHandle h : m_children)
    if (GameObject* child = h.get())
      if (Component* c = child->get_component_in_children(type)) return c;
  return nullptr;
}

void GameObject::recycle() {
  // Components are destroyed while the object's other fields are still intact. Clearing keeps the
  // list's buffer, which the next line moves out of reach of the destructor.
  m_components.clear();
  auto components = std::move(m_components);
  auto children = std::move(m_children);
  std::string name = std::move(m_name);
  std::string tag = std::move(m_tag);
  this->~GameObject();
  // Building a new object in the same memory resets the fields to their defaults, so a field added
  // later needs no line here unless its buffer is to be kept.
  new (this) GameObject();
  children.clear();
  // Copies the new object's default tag into the old buffer, which is then moved back in.
  tag.assign(m_tag);
  m_components = std::move(components);
  m_children = std::move(children);
  m_name = std::move(name);
  m_tag = std::move(tag);
}

Component* GameObject::append_component(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->m_object = this;
  // The slot is the index in the list, and component references look it up by that number, so
  // entries must not be reordered or removed singly.
  c->m_slot = static_cast<uint32_t>(m_components.size());
  // Only the component's own class sets a bit, not its base classes. Ids 5 and 69 share bit 5, so
  // a set bit means "perhaps".
  m_type_bits |= type_bit(c->type().name_id());
  m_components.push_back(std::move(component));
  return c;
}

Component* GameObject::add_component(std::unique_ptr<Component> component) {
  Component* c = append_component(std::move(component));
  if (m_engine) m_engine->component_added(*this, *c);
  // Load and enable run here only if the components were last told the object is active; otherwise
  // the new one is just attached and announced to the engine.
  if (!m_prototype && m_engine && m_was_active) {
    c->m_loaded = true;
    c->on_load();
    c->on_enable();
    m_engine->queue_start(*c);
  }
  return c;
}

}  // namespace hr
