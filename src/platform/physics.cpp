// Box colliders and their dispatch of trigger entries and exits.
#include "platform/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/free_list.h"

namespace hr {

void BoxCollider::reflect(TypeBuilder<BoxCollider>& b) {
  b.field("size", &BoxCollider::size);
  b.field("offset", &BoxCollider::offset);
  b.field("is_static", &BoxCollider::is_static);
}

BoxCollider::~BoxCollider() = default;

Aabb BoxCollider::world_box() const {
  const Affine m = game_object().world_matrix();
  const Vec2 c = m.apply(offset);
  // Half extents of the transformed box, whatever its rotation or mirroring.
  const float w = std::fabs(size.x), h = std::fabs(size.y);
  const float hx = 0.5f * (std::fabs(m.a) * w + std::fabs(m.c) * h);
  const float hy = 0.5f * (std::fabs(m.b) * w + std::fabs(m.d) * h);
  return {c.x - hx, c.y - hy, c.x + hx, c.y + hy};
}

void BoxCollider::set_enabled(bool on) {
  enabled = on;
  if (m_entry == UINT32_MAX || !owner()) return;
  Physics& p = Engine::current()->physics();
  p.m_world.set_enabled(p.m_entries[m_entry].proxy, on && game_object().active_in_hierarchy());
}

void BoxCollider::on_enable() {
  Physics& p = Engine::current()->physics();
  if (m_entry == UINT32_MAX) p.attach(*this);
  else p.m_world.set_enabled(p.m_entries[m_entry].proxy, enabled);
}

void BoxCollider::on_disable() {
  if (m_entry == UINT32_MAX) return;
  Physics& p = Engine::current()->physics();
  p.m_world.set_enabled(p.m_entries[m_entry].proxy, false);
}

void BoxCollider::on_destroy() {
  if (m_entry != UINT32_MAX) Engine::current()->physics().detach(*this);
}

Physics::~Physics() = default;

void Physics::attach(BoxCollider& c) {
  const uint32_t index = take_slot(m_entries, m_free);
  Entry& e = m_entries[index];
  ++e.generation;
  e.live = true;
  e.collider = ComponentRefBase(&c);
  e.component = &c;
  e.box_known = false;
  ProxyDef def;
  def.box = c.world_box();
  if (!std::isfinite(def.box.min_x) || !std::isfinite(def.box.min_y) || !std::isfinite(def.box.max_x) ||
      !std::isfinite(def.box.max_y))
    def.box = {};
  def.layer = static_cast<uint32_t>(c.game_object().layer());
  def.is_static = c.is_static;
  def.enabled = c.enabled;
  def.user = (static_cast<uint64_t>(e.generation) << 32) | index;
  e.proxy = m_world.create(def);
  c.m_entry = index;
  if (def.is_static) m_static.push_back(index);
}

void Physics::detach(BoxCollider& c) {
  Entry& e = m_entries[c.m_entry];
  if (m_world.proxy(e.proxy).is_static) {
    auto at = std::find(m_static.begin(), m_static.end(), c.m_entry);
    *at = m_static.back();
    m_static.pop_back();
  }
  m_world.destroy(e.proxy);
  e.live = false;
  e.collider = {};
  e.component = nullptr;
  m_free.push_back(c.m_entry);
  c.m_entry = UINT32_MAX;
}

BoxCollider* Physics::collider_of(uint64_t user) const {
  const uint32_t index = static_cast<uint32_t>(user & 0xffffffffu);
  const uint32_t generation = static_cast<uint32_t>(user >> 32);
  if (index >= m_entries.size()) return nullptr;
  const Entry& e = m_entries[index];
  if (!e.live || e.generation != generation) return nullptr;
  // A live entry's component is its collider for as long as the object lives (it leaves the
  // table in its destruction step, before the object is freed): the handle test is enough.
  return e.collider.object().get() ? e.component : nullptr;
}

void Physics::sync_box(Entry& e) {
  BoxCollider* c = e.component;
  const GameObject& o = c->game_object();
  if (!e.box_known || e.world_serial != o.world_serial() || !(e.size == c->size) || !(e.offset == c->offset)) {
    const Aabb box = c->world_box();
    // A unit thrown to a non-finite place by a broken value keeps its last box rather than
    // poisoning the broad phase.
    if (std::isfinite(box.min_x) && std::isfinite(box.min_y) && std::isfinite(box.max_x) && std::isfinite(box.max_y)) {
      m_world.set_box(e.proxy, box);
      e.box_known = true;
      e.world_serial = o.world_serial();
      e.size = c->size;
      e.offset = c->offset;
    }
  }
  // `enabled` is a plain field too: honour writes that bypassed set_enabled.
  const bool want = c->enabled && o.active_in_hierarchy();
  if (m_world.proxy(e.proxy).enabled != want) m_world.set_enabled(e.proxy, want);
}

void Physics::sync_boxes() {
  // Each box reads its collider and object, which lie apart in memory: ask for those of a few
  // entries on early, so their loads overlap.
  constexpr size_t ahead = 4;
  const size_t n = m_entries.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + ahead < n)
      if (const BoxCollider* c = m_entries[i + ahead].component) {
        __builtin_prefetch(c);
        __builtin_prefetch(c->owner());
      }
    if (m_entries[i].live) sync_box(m_entries[i]);
  }
}

void Physics::step() {
  sync_boxes();
  m_world.update();
  m_dispatch.assign(m_world.events().begin(), m_world.events().end());
  m_world.clear_events();
  for (const TriggerEvent& ev : m_dispatch) {
    for (int side = 0; side < 2; ++side) {
      BoxCollider* self = collider_of(side == 0 ? ev.user_a : ev.user_b);
      BoxCollider* other = collider_of(side == 0 ? ev.user_b : ev.user_a);
      if (!self || !other) continue;
      GameObject& o = self->game_object();
      const ObjectHandle h = o.handle();
      for (size_t i = 0; i < o.component_count(); ++i) {
        Component* c = o.component_at(i);
        // A class that hears no trigger would be called for nothing (and change nothing).
        if (!c->is_loaded() || !(c->type().steps() & kStepTrigger)) continue;
        if (ev.kind == TriggerEvent::Kind::Enter) c->on_trigger_enter(*other);
        else c->on_trigger_exit(*other);
        // a receiver may destroy things; stop when the other side is gone
        if (!h.get() || !collider_of(side == 0 ? ev.user_b : ev.user_a)) break;
      }
      other = collider_of(side == 0 ? ev.user_b : ev.user_a);
      if (!other) break;
    }
  }
}

void Physics::object_layer_changed(GameObject& object) {
  for (size_t i = 0; i < object.component_count(); ++i) {
    Component* c = object.component_at(i);
    if (!c->type().is_a(BoxCollider::static_type())) continue;
    auto* bc = static_cast<BoxCollider*>(c);
    if (bc->m_entry != UINT32_MAX) m_world.set_layer(m_entries[bc->m_entry].proxy, static_cast<uint32_t>(object.layer()));
  }
}

void Physics::reset_collision_matrix(const std::vector<std::pair<int, int>>& disabled) {
  for (uint32_t a = 0; a < 32; ++a)
    for (uint32_t b = a; b < 32; ++b) m_world.set_layers_collide(a, b, true);
  for (auto [a, b] : disabled) m_world.set_layers_collide(static_cast<uint32_t>(a), static_cast<uint32_t>(b), false);
}

void Physics::query_point(Vec2 point, std::vector<BoxCollider*>& out, uint32_t layer_mask) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
  sync_boxes();
  m_query.clear();
  m_world.query_point(point.x, point.y, layer_mask, m_query);
  for (ProxyId id : m_query)
    if (BoxCollider* c = collider_of(m_world.proxy(id).user)) out.push_back(c);
}

void Physics::query_point_static(Vec2 point, std::vector<BoxCollider*>& out, uint32_t layer_mask) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
  m_query.clear();
  for (uint32_t index : m_static) {
    Entry& e = m_entries[index];
    sync_box(e);
    const ProxyDef& d = m_world.proxy(e.proxy);
    if (d.enabled && ((layer_mask >> d.layer) & 1u) && d.box.min_x <= point.x && point.x <= d.box.max_x &&
        d.box.min_y <= point.y && point.y <= d.box.max_y)
      m_query.push_back(e.proxy);
  }
  // In proxy order, as the world's own queries answer.
  std::sort(m_query.begin(), m_query.end());
  for (ProxyId id : m_query)
    if (BoxCollider* c = collider_of(m_world.proxy(id).user)) out.push_back(c);
}

void Physics::query_box(Vec2 center, Vec2 size, std::vector<BoxCollider*>& out, uint32_t layer_mask) {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(size.x) || !std::isfinite(size.y)) return;
  size = {std::fabs(size.x), std::fabs(size.y)};
  sync_boxes();
  m_query.clear();
  const Aabb box{center.x - size.x / 2, center.y - size.y / 2, center.x + size.x / 2, center.y + size.y / 2};
  m_world.query_box(box, layer_mask, m_query);
  for (ProxyId id : m_query)
    if (BoxCollider* c = collider_of(m_world.proxy(id).user)) out.push_back(c);
}

}  // namespace hr
