// Game object transforms, activation and component lookup.
#include "platform/object.h"

#include "platform/engine.h"
#include "platform/physics.h"

namespace hr {

const TypeInfo& Component::static_type() {
  static const TypeInfo info("Component", nullptr);
  return info;
}

ComponentRefBase::ComponentRefBase(const Component* component) {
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

bool GameObject::active_in_hierarchy() const {
  for (const GameObject* o = this; o; o = o->parent())
    if (!o->m_active) return false;
  return true;
}

void GameObject::set_active(bool active) {
  if (m_active == active) return;
  m_active = active;
  if (m_engine) m_engine->refresh_activity(this);
}

Affine GameObject::world_matrix() const {
  const Affine local = Affine::trs(m_position.x, m_position.y, m_rotation, m_scale.x, m_scale.y);
  const GameObject* p = parent();
  return p ? p->world_matrix() * local : local;
}

Vec3 GameObject::position() const {
  const GameObject* p = parent();
  if (!p) return m_position;
  const Vec2 w = p->world_matrix().apply({m_position.x, m_position.y});
  return {w.x, w.y, p->position().z + m_position.z};
}

void GameObject::set_position(Vec3 world) {
  const GameObject* p = parent();
  if (!p) {
    m_position = world;
    return;
  }
  const Vec2 l = p->world_matrix().inverse().apply({world.x, world.y});
  m_position = {l.x, l.y, world.z - p->position().z};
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
  const Vec3 world = position();
  const Vec2 world_scale = lossy_scale();
  if (GameObject* old = parent()) std::erase(old->m_children, m_handle);
  m_parent = new_parent ? new_parent->m_handle : ObjectHandle{};
  if (new_parent) new_parent->m_children.push_back(m_handle);
  if (keep_world_position) {
    set_position(world);
    const Vec2 ps = new_parent ? new_parent->lossy_scale() : Vec2{1, 1};
    m_scale = {ps.x != 0 ? world_scale.x / ps.x : world_scale.x, ps.y != 0 ? world_scale.y / ps.y : world_scale.y};
  }
  if (m_engine && !m_prototype) m_engine->refresh_activity(this);
}

GameObject* GameObject::find_child(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t cut = path.find('/');
    const std::string_view part = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    if (part.empty() || part == ".") continue;
    const GameObject* next = nullptr;
    for (ObjectHandle h : at->m_children) {
      GameObject* c = h.get();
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

Component* GameObject::add_component(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->m_object = this;
  c->m_slot = static_cast<uint32_t>(m_components.size());
  m_components.push_back(std::move(component));
  if (!m_prototype && m_engine && m_was_active) {
    c->m_loaded = true;
    c->on_load();
    c->on_enable();
    m_engine->queue_start(*c);
  }
  return c;
}

}  // namespace hr
