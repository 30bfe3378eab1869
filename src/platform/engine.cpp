// The engine's object pool, frame loop, messages and scheduler.
#include "platform/engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/ads.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/block_arena.h"
#include "platform/block_pool.h"
#include "platform/free_list.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/settings_store.h"
#include "platform/sound_object.h"
#include "platform/ui.h"

namespace hr {

Engine* Engine::s_current = nullptr;

namespace {
// A spare object is poisoned under the address sanitizer: a stale pointer to a destroyed object
// is reported until the memory holds a new one.
void poison_spare(GameObject* o) { block_pool::poison(o, sizeof(GameObject)); }
void unpoison_spare(GameObject* o) { block_pool::unpoison(o, sizeof(GameObject)); }

// How many of the most recent spares are looked at for one of the same name (the same kind).
constexpr size_t kSpareSearch = 16;
// Bytes of name every object holds room for (ten CJK characters and a prefix).
constexpr size_t kNameRoom = 47;
// The step lists are compacted once the objects destroyed since the last time number more than
// this share of the per-frame list.
constexpr size_t kStepHoleShare = 8;
}  // namespace

Engine::Engine(const EngineDef& def) : m_def(def), m_random(def.seed) {
  m_slots.resize(1);  // slot 0 is the null handle
  m_views.assign(1, {nullptr, m_slots[0].generation});
  make_current();
  m_assets = std::make_unique<AssetDb>(*this, def.asset_root.empty() ? std::string(HEDGEROW_SOURCE_ASSETS) : def.asset_root);
  m_physics = std::make_unique<Physics>();
  m_input = std::make_unique<Input>();
  m_settings = SettingsStore::open_in_memory();
  m_audio = create_null_audio(m_assets->root());
  m_sounds = std::make_unique<SoundIndex>();
  m_canvases = std::make_unique<CanvasIndex>();
  m_ads = std::make_unique<LocalAdBridge>(*this);
}

Engine::~Engine() {
  make_current();
  // Tear down without running destruction steps: they may reach services already gone.
  m_pending_start.clear();
  m_invocations.clear();
  m_routines.clear();
  m_queue.clear();
  for (size_t i = 0; i < m_slots.size(); ++i) {
    m_views[i].object = nullptr;
    m_slots[i].object.reset();
  }
  for (auto& spare : m_spare_objects) unpoison_spare(spare.get());
  m_spare_objects.clear();
  m_physics.reset();
  m_audio.reset();
  if (s_current == this) {
    s_current = nullptr;
    detail::g_slots = nullptr;
    detail::g_slot_count = 0;
  }
}

void Engine::set_settings(std::unique_ptr<SettingsStore> store) { m_settings = std::move(store); }
void Engine::set_audio(std::unique_ptr<AudioDevice> device) { m_audio = std::move(device); }
void Engine::set_ads(std::unique_ptr<AdBridge> bridge) { m_ads = std::move(bridge); }

// ---- objects -------------------------------------------------------------------------------

GameObject* Engine::allocate(std::string_view name, bool prototype) {
  uint32_t index;
  if (!m_free_slots.empty()) {
    index = m_free_slots.back();
    m_free_slots.pop_back();
  } else {
    index = static_cast<uint32_t>(m_slots.size());
    m_slots.emplace_back();
    m_views.push_back({nullptr, m_slots.back().generation});
    publish_slots();
  }
  Slot& slot = m_slots[index];
  if (!m_spare_objects.empty()) {
    // A spare keeps its last name: one of the same kind lies near the blocks its kind takes.
    const size_t n = m_spare_objects.size();
    for (size_t i = n; i-- > n - std::min(n, kSpareSearch);) {
      GameObject* spare = m_spare_objects[i].get();
      unpoison_spare(spare);
      const bool same = spare->m_name == name;
      poison_spare(spare);
      if (same) {
        std::swap(m_spare_objects[i], m_spare_objects.back());
        break;
      }
    }
    slot.object = std::move(m_spare_objects.back());
    m_spare_objects.pop_back();
    unpoison_spare(slot.object.get());
  } else {
    slot.object.reset(new GameObject());
    // Room for the longer kind names from the start: a spare that once held a short name would
    // otherwise allocate when the next kind takes it.
    slot.object->m_name.reserve(kNameRoom);
  }
  GameObject* o = slot.object.get();
  m_views[index] = {o, slot.generation};
  o->m_engine = this;
  o->m_epoch_source = &m_activity_epoch;
  o->m_handle = {index, slot.generation};
  o->m_name.assign(name);
  o->m_prototype = prototype;
  o->m_creation_serial = ++m_creation_serial;
  return o;
}

void Engine::free_object(GameObject* object) {
  const uint32_t index = object->m_handle.index;
  Slot& slot = m_slots[index];
  m_views[index].object = nullptr;
  std::unique_ptr<GameObject> dead = std::move(slot.object);
  dead->recycle();
  poison_spare(dead.get());
  m_spare_objects.push_back(std::move(dead));
  ++slot.generation;  // every handle to the old object now tests empty
  if (slot.generation == 0) slot.generation = 1;
  m_views[index].generation = slot.generation;
  m_free_slots.push_back(index);
}

void Engine::discard_tree(GameObject* object) {
  const auto children = object->m_children;
  for (ObjectHandle h : children)
    if (GameObject* c = resolve(h)) discard_tree(c);
  if (GameObject* p = object->parent()) std::erase(p->m_children, object->m_handle);
  if (!object->m_prototype) {
    m_scene_dirty = true;
    ++m_step_holes;
  }
  free_object(object);
}

void Engine::add_to_scene(GameObject* object) {
  m_scene.push_back(object->handle());
  list_steps(*object, 0);
}

void Engine::list_steps(GameObject& object, size_t first_component) {
  const ObjectHandle h = object.m_handle;
  for (size_t k = first_component; k < object.m_components.size(); ++k) {
    Component* c = object.m_components[k].get();
    const uint32_t steps = c->type().steps();
    if (steps & kStepFixed) m_steps[kFixedStep].push_back({h, c});
    if (steps & kStepUpdate) m_steps[kUpdateStep].push_back({h, c});
    if (steps & kStepAnimate) m_steps[kAnimateStep].push_back({h, c});
    if (steps & kStepLate) m_steps[kLateStep].push_back({h, c});
  }
}

void Engine::component_added(GameObject& object, Component& component) {
  if (object.m_prototype || !(component.type().steps() & kStepAll)) return;
  // The newest scene object's components close every list; anywhere else the lists are rebuilt.
  if (!m_scene.empty() && m_scene.back() == object.m_handle) list_steps(object, component.m_slot);
  else m_steps_dirty = true;
}

void Engine::rebuild_step_lists() {
  for (auto& list : m_steps) list.clear();
  for (ObjectHandle h : m_scene)
    if (GameObject* o = resolve(h)) list_steps(*o, 0);
  m_steps_dirty = false;
  m_step_holes = 0;
}

GameObject* Engine::create_object(std::string name) {
  GameObject* o = allocate(std::move(name), false);
  add_to_scene(o);
  refresh_activity(o);
  return o;
}

GameObject* Engine::clone_tree(const GameObject& original, std::vector<std::pair<ObjectHandle, ObjectHandle>>& map,
                               bool prototype) {
  GameObject* copy = allocate(original.m_name, prototype);
  copy->m_tag = original.m_tag;
  copy->m_layer = original.m_layer;
  copy->m_active = original.m_active;
  copy->m_position = original.m_position;
  copy->m_rotation = original.m_rotation;
  copy->m_scale = original.m_scale;
  map.emplace_back(original.m_handle, copy->m_handle);
  // Sized from the original: one allocation per list, not one per doubling.
  copy->m_components.reserve(original.m_components.size());
  copy->m_children.reserve(original.m_children.size());
  for (auto& c : original.m_components) copy->append_component(c->clone());
  if (!prototype) add_to_scene(copy);
  for (ObjectHandle child : original.m_children) {
    GameObject* c = resolve(child);
    if (!c) continue;
    GameObject* cc = clone_tree(*c, map, prototype);
    cc->m_parent = copy->m_handle;
    copy->m_children.push_back(cc->m_handle);
  }
  return copy;
}

void Engine::remap_handles(const std::vector<GameObject*>& objects,
                           const std::vector<std::pair<ObjectHandle, ObjectHandle>>& map) {
  // References into the copied tree follow the copy; references elsewhere (other templates,
  // scene objects) stay shared.
  const HandleRemap remap = [&map](ObjectHandle h) {
    for (auto& [from, to] : map)
      if (from == h) return to;
    return h;
  };
  for (GameObject* o : objects) {
    for (auto& c : o->m_components) {
      for (auto& f : c->type().fields())
        if (f.remap) f.remap(*c, remap);
    }
  }
}

void Engine::instantiate_group(const std::vector<ObjectHandle>& originals, std::vector<GameObject*>& out) {
  std::vector<std::pair<ObjectHandle, ObjectHandle>> map;
  std::vector<GameObject*> roots;
  for (ObjectHandle h : originals) {
    GameObject* o = resolve(h);
    if (o) roots.push_back(clone_tree(*o, map));
  }
  std::vector<GameObject*> all;
  for (auto& [from, to] : map) all.push_back(resolve(to));
  remap_handles(all, map);
  for (GameObject* r : roots) refresh_activity(r);
  out = std::move(roots);
}

GameObject* Engine::instantiate(ObjectHandle original, GameObject* parent) {
  GameObject* o = resolve(original);
  if (!o) return nullptr;
  // The copy and what its load steps make take the blocks of its kind.
  const block_pool::ArenaScope arena(o->m_name);
  // Kept buffers: copying and re-pointing run no game code, so a nested instantiate (from the
  // load steps below) finds them free again.
  auto& map = m_clone_map;
  auto& all = m_clone_objects;
  map.clear();
  all.clear();
  GameObject* copy = clone_tree(*o, map);
  for (auto& [from, to] : map) all.push_back(resolve(to));
  remap_handles(all, map);
  if (parent) copy->set_parent(parent, false);
  refresh_activity(copy);
  return copy;
}

GameObject* Engine::instantiate(std::string_view template_name, GameObject* parent) {
  ObjectHandle proto;
  try {
    proto = m_assets->prototype(template_name);
  } catch (const AssetError& e) {
    log_error(e.what());
    return nullptr;
  }
  return instantiate(proto, parent);
}

void Engine::refresh_activity(GameObject* object) {
  if (object->m_prototype) return;
  const bool active = object->active_in_hierarchy();
  if (active != object->m_was_active) {
    object->m_was_active = active;
    if (active) {
      for (size_t i = 0; i < object->m_components.size(); ++i) {
        Component* c = object->m_components[i].get();
        if (!c->m_loaded) {
          c->m_loaded = true;
          c->on_load();
        }
        c->on_enable();
        if (!c->m_created) queue_start(*c);
      }
    } else {
      for (size_t i = 0; i < object->m_components.size(); ++i) object->m_components[i]->on_disable();
    }
  }
  // The children as they are now: a load step may re-parent.
  const HandleStack children(m_handle_stack, object->m_children);
  for (size_t i = children.begin; i < children.end; ++i)
    if (GameObject* c = resolve(m_handle_stack[i])) refresh_activity(c);
}

void Engine::queue_start(Component& component) {
  m_pending_start.emplace_back(component.m_object->m_handle, component.m_slot);
}

void Engine::destroy(GameObject* object, float delay) {
  if (!object || object->m_prototype) return;
  if (delay > 0) {
    m_delayed_destroy.push_back({m_time + delay, object->handle()});
    return;
  }
  if (object->m_destroy_pending) return;
  object->m_destroy_pending = true;
  m_pending_destroy.push_back(object->handle());
}

void Engine::keep_across_loads(GameObject* object) {
  if (!object) return;
  while (object->parent()) object = object->parent();
  object->m_keep_across_loads = true;
}

GameObject* Engine::find(std::string_view name) const {
  for (ObjectHandle h : m_scene) {
    GameObject* o = resolve(h);
    if (o && o->m_name == name && o->active_in_hierarchy()) return o;
  }
  return nullptr;
}

void Engine::find_with_tag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (ObjectHandle h : m_scene) {
    GameObject* o = resolve(h);
    if (o && o->m_tag == tag && o->active_in_hierarchy()) out.push_back(o);
  }
}

// ---- messages ------------------------------------------------------------------------------

int Engine::send_message(GameObject& target, std::string_view method, const Value& arg) {
  if (!target.active_in_hierarchy()) return 0;
  return send_message(target, intern(method), arg);
}

int Engine::send_message(GameObject& target, NameId id, const Value& arg) {
  if (!target.active_in_hierarchy()) return 0;
  const ObjectHandle h = target.handle();
  int delivered = 0;
  // A receiver may add components or destroy things: index, and re-resolve each time.
  for (size_t i = 0;; ++i) {
    GameObject* o = resolve(h);
    if (!o || i >= o->m_components.size()) break;
    Component& c = *o->m_components[i];
    if (const MethodFn* fn = c.type().find_method(id)) {
      (*fn)(c, arg);
      ++delivered;
    }
  }
  return delivered;
}

bool Engine::call_method(Component& target, NameId method, const Value& arg) {
  const MethodFn* fn = target.type().find_method(method);
  if (!fn) return false;  // a name the class lacks is ignored
  (*fn)(target, arg);
  return true;
}

// ---- scheduling ----------------------------------------------------------------------------

namespace {
int64_t tick_of(double t, double tick) {
  // Far beyond any game's length, but finite: a huge delay lands in the wheel's list of later calls.
  return static_cast<int64_t>(std::floor(std::min(t / tick, 1e15)));
}
}  // namespace

void Engine::Wheel::push(const Queued& q) {
  const int64_t t = std::max(tick_of(q.due, kTick), tick);  // one already due goes into this tick
  if (t - tick >= static_cast<int64_t>(kWheel)) {
    later.push_back(q);
    later_tick = std::min(later_tick, t);
    return;
  }
  buckets[static_cast<size_t>(t) % kWheel].push_back(q);
}

void Engine::Wheel::take_due(double now, std::vector<Queued>& out) {
  const int64_t now_tick = tick_of(now, kTick);
  // Ticks wholly past are taken whole, and the current one for what is due in it; a gap longer
  // than the wheel (a clock that jumped) visits each bucket once.
  const int64_t last = std::min(now_tick, tick + static_cast<int64_t>(kWheel) - 1);
  for (int64_t t = tick; t <= last; ++t) {
    std::vector<Queued>& b = buckets[static_cast<size_t>(t) % kWheel];
    size_t kept = 0;
    for (const Queued& q : b) {
      if (q.due <= now) out.push_back(q);
      else b[kept++] = q;
    }
    b.resize(kept);
  }
  tick = std::max(tick, now_tick);
  // The later calls come into the wheel once it turns near them.
  if (later_tick - tick < static_cast<int64_t>(kWheel)) {
    std::vector<Queued> waiting;
    waiting.swap(later);
    later_tick = INT64_MAX;
    for (const Queued& q : waiting)
      if (q.due <= now) out.push_back(q);
      else push(q);
  }
}

void Engine::Wheel::clear() {
  for (auto& b : buckets) b.clear();
  later.clear();
  later_tick = INT64_MAX;
}

void Engine::invoke(Component& target, std::string_view method, float delay, float period, Value arg) {
  target.m_object->m_scheduled = true;
  const uint32_t index = take_slot(m_invocations, m_free_invocations);
  Invocation& inv = m_invocations[index];
  inv = {m_time + std::max(0.f, delay), period, target.m_object->m_handle, target.m_slot, intern(method), std::move(arg),
         ++m_serial};
  m_queue.push({inv.due, inv.serial, index, false});
}

void Engine::cancel_invoke(const Component& target, std::string_view method) {
  const ObjectHandle h = target.m_object->m_handle;
  const NameId id = method.empty() ? 0 : intern(method);
  for (auto& inv : m_invocations)
    if (inv.object == h && inv.slot == target.m_slot && (method.empty() || inv.method == id)) inv.cancelled = true;
}

bool Engine::is_invoking(const Component& target, std::string_view method) const {
  const ObjectHandle h = target.m_object->m_handle;
  const NameId id = intern(method);
  for (auto& inv : m_invocations)
    if (!inv.cancelled && inv.object == h && inv.slot == target.m_slot && (method.empty() || inv.method == id))
      return true;
  return false;
}

void Engine::start_routine(ObjectHandle owner, float seconds, std::function<void()> then) {
  if (GameObject* o = resolve(owner)) o->m_scheduled = true;
  const uint32_t index = take_slot(m_routines, m_free_routines);
  Routine& r = m_routines[index];
  r = {m_time + std::max(0.f, seconds), owner, std::move(then), ++m_serial};
  m_queue.push({r.due, r.serial, index, true});
}

void Engine::run_scheduler() {
  // Delayed destruction becomes an ordinary end-of-frame destruction once due.
  for (size_t i = 0; i < m_delayed_destroy.size();) {
    if (m_delayed_destroy[i].due <= m_time) {
      destroy(resolve(m_delayed_destroy[i].object));
      m_delayed_destroy[i] = m_delayed_destroy.back();
      m_delayed_destroy.pop_back();
    } else {
      ++i;
    }
  }

  // Invocations and routines due now run in order of due time, then of scheduling; anything
  // scheduled while they run (a repeating call's next time included) waits for the next pass, so
  // a delay of 0 is never synchronous. So the pass's calls are all taken off the queue first.
  m_due.clear();
  m_queue.take_due(m_time, m_due);
  std::sort(m_due.begin(), m_due.end(),
            [](const Queued& a, const Queued& b) { return a.due != b.due ? a.due < b.due : a.serial < b.serial; });
  // Calls may schedule more, growing the pools, but slots in m_due stay theirs until freed here.
  for (const Queued& d : m_due) {
    if (d.routine) {
      Routine& r = m_routines[d.index];
      auto then = std::move(r.then);
      r.then = nullptr;
      const ObjectHandle owner = r.owner;
      m_free_routines.push_back(d.index);
      if (then && (owner.is_null() || resolve(owner))) then();
      continue;
    }
    Invocation& inv = m_invocations[d.index];
    GameObject* o = inv.cancelled ? nullptr : resolve(inv.object);
    if (!o || inv.slot >= o->m_components.size()) {
      inv.cancelled = true;
      m_free_invocations.push_back(d.index);
      continue;
    }
    const NameId method = inv.method;
    const Value arg = inv.arg;
    const uint32_t slot = inv.slot;
    if (inv.period >= 0) {
      inv.due += inv.period;
      m_queue.push({inv.due, inv.serial, d.index, false});
    } else {
      inv.cancelled = true;
      m_free_invocations.push_back(d.index);
    }
    call_method(*o->m_components[slot], method, arg);
  }
}

// ---- frame ---------------------------------------------------------------------------------

void Engine::start_pass() {
  // Creation steps of everything created since the last pass, in creation order, until none is
  // pending; an object that is inactive keeps its creation step for when it is activated.
  while (!m_pending_start.empty()) {
    // Swapped with a member so that both buffers keep their capacity from pass to pass.
    std::vector<ComponentRefBase> batch;
    batch.swap(m_start_batch);
    batch.swap(m_pending_start);
    for (auto& ref : batch) {
      GameObject* o = resolve(ref.object());
      if (!o || ref.slot() >= o->m_components.size()) continue;
      Component* c = o->m_components[ref.slot()].get();
      if (c->m_created || !o->active_in_hierarchy()) continue;
      c->m_created = true;
      c->on_create();
    }
    batch.clear();
    batch.swap(m_start_batch);
  }
}

namespace {
constexpr size_t kPrefetchAhead = 4;
}  // namespace

template <class F>
void Engine::for_each_step(StepKind kind, F&& f) {
  if (m_steps_dirty) rebuild_step_lists();
  // Objects made during the walk join next time: walk only what existed when it began. An
  // object's activity is read once, before its first component, as one walk over its
  // components would.
  const std::vector<StepRef>& list = m_steps[kind];
  const size_t n = list.size();
  ObjectHandle current;
  GameObject* o = nullptr;
  bool active = false;
  for (size_t i = 0; i < n; ++i) {
    // The components and objects lie apart in memory: ask for those a few entries on early,
    // so their loads overlap the steps before them.
    if (i + kPrefetchAhead < n) {
      const StepRef& ahead = list[i + kPrefetchAhead];
      __builtin_prefetch(ahead.component);
      if (ahead.object.index < m_views.size()) __builtin_prefetch(m_views[ahead.object.index].object);
    }
    const ObjectHandle h = list[i].object;
    if (!(h == current)) {
      current = h;
      o = resolve(h);
      active = o && o->active_in_hierarchy();
    } else if (active) {
      o = resolve(h);  // an earlier component may have destroyed it
      active = o != nullptr;
    }
    if (!active) continue;
    Component* c = list[i].component;
    if (c->enabled && c->m_created) f(*c);
  }
}

void Engine::fixed_step() {
  m_in_fixed = true;
  start_pass();
  for_each_step(kFixedStep, [](Component& c) { c.fixed_update(); });
  m_physics->step();
  m_in_fixed = false;
}

bool Engine::frame(float dt) {
  make_current();
  // 1. a requested scene switch
  if (!m_requested_scene.empty()) {
    std::string name;
    name.swap(m_requested_scene);
    try {
      switch_scene(name);
    } catch (const AssetError& e) {
      log_error(std::string("cannot load scene ") + name + ": " + e.what());
    }
  }
  // 2. time
  m_delta = std::clamp(dt, 0.f, m_def.max_frame_time);
  m_time += m_delta;
  ++m_frame_count;
  // 3. input edges
  m_input->begin_frame();
  m_audio->advance(m_delta);
  if (on_input) on_input();
  // 4. start pass
  start_pass();
  // 5. fixed steps
  m_accumulator += m_delta;
  const float step = m_def.fixed_step;
  while (m_accumulator >= step - 1e-6f) {
    m_accumulator -= step;
    fixed_step();
  }
  // 6. per-frame steps
  start_pass();
  for_each_step(kUpdateStep, [](Component& c) { c.update(); });
  // 7. scheduled calls
  run_scheduler();
  // 8. animation
  const float anim_dt = m_delta;
  for_each_step(kAnimateStep, [anim_dt](Component& c) { c.on_animate(anim_dt); });
  // 9. end-of-frame steps
  for_each_step(kLateStep, [](Component& c) { c.late_update(); });
  // 10. destruction
  destroy_pending();
  // 11. render
  if (on_render) on_render();
  return !m_quit;
}

void Engine::destroy_pending() {
  while (!m_pending_destroy.empty()) {
    std::vector<ObjectHandle> batch;
    batch.swap(m_destroy_batch);
    batch.swap(m_pending_destroy);
    for (ObjectHandle h : batch)
      if (GameObject* o = resolve(h)) destroy_now(o);
    batch.clear();
    batch.swap(m_destroy_batch);
  }
  if (m_scene_dirty) {
    std::erase_if(m_scene, [this](ObjectHandle h) { return resolve(h) == nullptr; });
    m_scene_dirty = false;
  }
  // The walks pass over the entries of destroyed objects (their handles no longer resolve), so
  // the step lists are compacted only once those make up a fair share of them.
  if (m_step_holes * kStepHoleShare > m_steps[kUpdateStep].size()) {
    for (auto& list : m_steps)
      std::erase_if(list, [this](const StepRef& r) { return resolve(r.object) == nullptr; });
    m_step_holes = 0;
  }
}

void Engine::destroy_now(GameObject* object) {
  const ObjectHandle h = object->m_handle;
  // Children go with their parent: those it has before its destruction steps run.
  const HandleStack children(m_handle_stack, object->m_children);
  for (size_t i = 0; i < object->m_components.size(); ++i) {
    Component* c = object->m_components[i].get();
    if (c->m_loaded) c->on_destroy();
    if (!resolve(h)) return;
  }
  for (size_t i = children.begin; i < children.end; ++i)
    if (GameObject* c = resolve(m_handle_stack[i])) destroy_now(c);
  object = resolve(h);
  if (!object) return;
  if (object->m_scheduled) {
    // Their queue entries stay until due, and then free the slots.
    for (auto& inv : m_invocations)
      if (inv.object == h) inv.cancelled = true;
    for (auto& r : m_routines)
      if (r.owner == h) r.then = nullptr;
  }
  if (GameObject* p = object->parent()) std::erase(p->m_children, h);
  free_object(object);
  m_scene_dirty = true;
  ++m_step_holes;
}

void Engine::load_scene_now(const std::string& name) {
  make_current();
  switch_scene(name);
}

void Engine::switch_scene(const std::string& name) {
  // Build and check the whole scene first, so a broken file leaves the old scene running.
  const SceneAsset* scene = nullptr;
  try {
    scene = &m_assets->scene(name);
  } catch (const AssetError& e) {
    m_scene_error = e.what();
    throw;
  }
  m_scene_error.clear();

  for (ObjectHandle h : m_scene) {
    GameObject* o = resolve(h);
    if (o && !o->parent() && !o->m_keep_across_loads) destroy(o);
  }
  destroy_pending();
  m_delayed_destroy.erase(std::remove_if(m_delayed_destroy.begin(), m_delayed_destroy.end(),
                                         [this](const DelayedDestroy& d) { return !resolve(d.object); }),
                          m_delayed_destroy.end());

  m_physics->reset_collision_matrix(scene->collision);
  m_scene_name = name;
  ++m_scene_serial;
  log_info("当前场景名称：" + name);
  std::vector<GameObject*> roots;
  instantiate_group(scene->roots, roots);
  start_pass();
}

}  // namespace hr
