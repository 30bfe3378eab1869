// The trigger world: sort-and-sweep on x over a persistent order, wide boxes apart, pairs in a hash set.
//
// Why sort-and-sweep on x: the field is a wide strip (about 20 x 10) whose boxes walk along x a
// little every step, so last step's x order is almost this step's and an insertion sort puts it
// right in near linear time. It needs no cell size and no world bounds, which a uniform grid
// would (and a grid must guess both for a field whose units can walk far off screen). Sweeping
// on y would be worse: every box of a lane shares the lane's y band.
//
// The hard case for an x sweep is the lane-wide row trigger: it overlaps every box on x, and
// sitting early in the order it would stretch the sweep runs of everything after it. So each
// update, a box wider than a quarter of the field's x extent is taken out of the sweep and tested
// against every other enabled box directly. Such a box would meet at least a large share of the
// boxes on x anyway, so the direct loop costs little more than the sweep would for it, and the
// sweep runs stay as short as the narrow boxes make them.
//
// The sweep's inner loops gather matches without a branch per box, since which boxes overlap on y
// is as good as random to a branch predictor; the matches are then filtered by layer and static
// flags and looked up in the pair set.
//
// Pairs live in a pool and in an open-addressing hash set keyed by (a, b). Each update stamps
// every pair it finds (the stamp sits in the hash entry, so a continuing pair costs one probe
// run); an unstamped pair has ended. Each proxy also threads its pairs in a list through the
// pool, so that disabling or destroying it ends its pairs at once without a search. Every buffer
// grows to the field's size and is then reused: no allocation in a steady state.
#include "platform/trigger_world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hr {
namespace {

constexpr float kWideFraction = 0.25f;
// When more proxies than this arrive in one step, one full sort beats walking each new one in.
constexpr size_t kInsertionLimit = 32;

uint64_t pair_key(ProxyId a, ProxyId b) { return (static_cast<uint64_t>(a) << 32) | b; }

size_t hash_key(uint64_t key, size_t mask) {
  key ^= key >> 29;
  key *= 0xbf58476d1ce4e5b9ull;
  key ^= key >> 32;
  return static_cast<size_t>(key) & mask;
}

bool by_ids(const TriggerEvent& l, const TriggerEvent& r) { return l.a != r.a ? l.a < r.a : l.b < r.b; }

bool overlap(const Aabb& p, const Aabb& q) {
  return p.min_x <= q.max_x && q.min_x <= p.max_x && p.min_y <= q.max_y && q.min_y <= p.max_y;
}

void check_layer(uint32_t layer, const char* what) {
  if (layer >= 32)
    throw std::invalid_argument(std::string("TriggerWorld::") + what + ": layer " + std::to_string(layer) +
                                " is out of range 0..31");
}

void check_box(const Aabb& b, const char* what) {
  // Written so that NaN fails too.
  if (!(b.min_x <= b.max_x) || !(b.min_y <= b.max_y))
    throw std::invalid_argument(std::string("TriggerWorld::") + what + ": bad box (" + std::to_string(b.min_x) +
                                ", " + std::to_string(b.min_y) + ")-(" + std::to_string(b.max_x) + ", " +
                                std::to_string(b.max_y) + "): min must not exceed max");
}

}  // namespace

TriggerWorld::TriggerWorld() {
  std::fill(std::begin(m_collide), std::end(m_collide), ~0u);
  m_table.assign(64, HashEntry{0, kNone, 0});
}

TriggerWorld::Slot& TriggerWorld::slot(ProxyId id, const char* what) {
  return const_cast<Slot&>(static_cast<const TriggerWorld*>(this)->slot(id, what));
}

const TriggerWorld::Slot& TriggerWorld::slot(ProxyId id, const char* what) const {
  if (id >= m_slots.size() || !m_slots[id].alive)
    throw std::invalid_argument(std::string("TriggerWorld::") + what + ": no proxy with id " + std::to_string(id));
  return m_slots[id];
}

bool TriggerWorld::contains(ProxyId id) const { return id < m_slots.size() && m_slots[id].alive; }

const ProxyDef& TriggerWorld::proxy(ProxyId id) const { return slot(id, "proxy").def; }

ProxyId TriggerWorld::create(const ProxyDef& def) {
  check_layer(def.layer, "create");
  check_box(def.box, "create");
  ProxyId id;
  if (!m_free.empty()) {
    id = m_free.back();
    m_free.pop_back();
  } else {
    id = static_cast<ProxyId>(m_slots.size());
    m_slots.emplace_back();
  }
  Slot& s = m_slots[id];
  s.def = def;
  s.pair_head = kNone;
  s.alive = true;
  m_created.push_back(id);
  ++m_live;
  return id;
}

void TriggerWorld::destroy(ProxyId id) {
  Slot& s = slot(id, "destroy");
  drop_pairs(id);
  s.alive = false;
  m_freed.push_back(id);
  m_order_dirty = true;
  --m_live;
}

void TriggerWorld::set_box(ProxyId id, const Aabb& box) {
  Slot& s = slot(id, "set_box");
  check_box(box, "set_box");
  s.def.box = box;
}

void TriggerWorld::set_enabled(ProxyId id, bool on) {
  Slot& s = slot(id, "set_enabled");
  if (s.def.enabled == on) return;
  s.def.enabled = on;
  if (!on) drop_pairs(id);
}

void TriggerWorld::set_layer(ProxyId id, uint32_t layer) {
  Slot& s = slot(id, "set_layer");
  check_layer(layer, "set_layer");
  s.def.layer = layer;
}

void TriggerWorld::set_layers_collide(uint32_t a, uint32_t b, bool collide) {
  check_layer(a, "set_layers_collide");
  check_layer(b, "set_layers_collide");
  if (collide) {
    m_collide[a] |= 1u << b;
    m_collide[b] |= 1u << a;
  } else {
    m_collide[a] &= ~(1u << b);
    m_collide[b] &= ~(1u << a);
  }
}

bool TriggerWorld::layers_collide(uint32_t a, uint32_t b) const {
  check_layer(a, "layers_collide");
  check_layer(b, "layers_collide");
  return (m_collide[a] >> b) & 1u;
}

bool TriggerWorld::is_pair(ProxyId a, ProxyId b) const {
  if (a > b) std::swap(a, b);
  return a != b && has_pair(pair_key(a, b));
}

void TriggerWorld::clear_events() {
  m_events.clear();
  m_batch_begin = 0;
}

void TriggerWorld::push_event(TriggerEvent::Kind kind, ProxyId a, ProxyId b) {
  m_events.push_back({kind, a, b, m_slots[a].def.user, m_slots[b].def.user});
}

void TriggerWorld::drop_pairs(ProxyId id) {
  const size_t first = m_events.size();
  while (m_slots[id].pair_head != kNone) {
    const uint32_t index = m_slots[id].pair_head;
    push_event(TriggerEvent::Kind::Exit, m_pairs[index].a, m_pairs[index].b);
    remove_pair(index);
  }
  // The list is in no useful order; callers reading events before the update see these by ids.
  std::sort(m_events.begin() + static_cast<std::ptrdiff_t>(first), m_events.end(), by_ids);
}

// --- pair set ---------------------------------------------------------------------------------

TriggerWorld::HashEntry* TriggerWorld::find_entry(uint64_t key) {
  const size_t mask = m_table.size() - 1;
  for (size_t i = hash_key(key, mask);; i = (i + 1) & mask) {
    HashEntry& e = m_table[i];
    if (e.pair == kNone) return nullptr;
    if (e.key == key) return &e;
  }
}

bool TriggerWorld::has_pair(uint64_t key) const { return const_cast<TriggerWorld*>(this)->find_entry(key) != nullptr; }

void TriggerWorld::link(ProxyId id, uint32_t index) {
  Pair& p = m_pairs[index];
  const int side = p.a == id ? 0 : 1;
  const uint32_t head = m_slots[id].pair_head;
  p.prev[side] = kNone;
  p.next[side] = head;
  if (head != kNone) m_pairs[head].prev[m_pairs[head].a == id ? 0 : 1] = index;
  m_slots[id].pair_head = index;
}

void TriggerWorld::unlink(ProxyId id, uint32_t index) {
  Pair& p = m_pairs[index];
  const int side = p.a == id ? 0 : 1;
  const uint32_t prev = p.prev[side], next = p.next[side];
  if (prev != kNone) m_pairs[prev].next[m_pairs[prev].a == id ? 0 : 1] = next;
  else m_slots[id].pair_head = next;
  if (next != kNone) m_pairs[next].prev[m_pairs[next].a == id ? 0 : 1] = prev;
}

void TriggerWorld::grow_table() {
  std::vector<HashEntry> old(m_table.size() * 2, HashEntry{0, kNone, 0});
  old.swap(m_table);
  const size_t mask = m_table.size() - 1;
  for (const HashEntry& e : old) {
    if (e.pair == kNone) continue;
    size_t i = hash_key(e.key, mask);
    while (m_table[i].pair != kNone) i = (i + 1) & mask;
    m_table[i] = e;
  }
}

uint32_t TriggerWorld::add_pair(ProxyId a, ProxyId b, uint64_t key) {
  // Keep the load at or under one half, so probe runs stay short.
  if ((m_pair_count + 1) * 2 > m_table.size()) grow_table();
  uint32_t index;
  if (!m_free_pairs.empty()) {
    index = m_free_pairs.back();
    m_free_pairs.pop_back();
  } else {
    index = static_cast<uint32_t>(m_pairs.size());
    m_pairs.emplace_back();
  }
  Pair& p = m_pairs[index];
  p.a = a;
  p.b = b;
  link(a, index);
  link(b, index);
  const size_t mask = m_table.size() - 1;
  size_t i = hash_key(key, mask);
  while (m_table[i].pair != kNone) i = (i + 1) & mask;
  m_table[i] = {key, index, m_stamp};
  ++m_pair_count;
  return index;
}

void TriggerWorld::remove_pair(uint32_t index) {
  Pair& p = m_pairs[index];
  unlink(p.a, index);
  unlink(p.b, index);
  // Backward-shift deletion: pull later entries of the probe run into the hole, so that lookups
  // never need tombstones.
  const size_t mask = m_table.size() - 1;
  size_t hole = hash_key(pair_key(p.a, p.b), mask);
  while (m_table[hole].pair != index) hole = (hole + 1) & mask;
  for (size_t i = (hole + 1) & mask; m_table[i].pair != kNone; i = (i + 1) & mask) {
    const size_t home = hash_key(m_table[i].key, mask);
    // The entry may move into the hole when its home is not cyclically within (hole, i].
    if (((i - home) & mask) >= ((i - hole) & mask)) {
      m_table[hole] = m_table[i];
      hole = i;
    }
  }
  m_table[hole] = {0, kNone, 0};
  p.a = p.b = kNone;
  m_free_pairs.push_back(index);
  --m_pair_count;
}

// --- update -----------------------------------------------------------------------------------

void TriggerWorld::refresh_order() {
  if (m_order_dirty) {
    std::erase_if(m_order, [this](const SortEntry& e) { return !m_slots[e.id].alive; });
    m_order_dirty = false;
  }
  size_t added = 0;
  for (ProxyId id : m_created)
    if (m_slots[id].alive) {
      m_order.push_back({0.0f, id});
      ++added;
    }
  m_created.clear();
  // Ids destroyed before this update may be handed out again from now on.
  m_free.insert(m_free.end(), m_freed.begin(), m_freed.end());
  m_freed.clear();

  for (SortEntry& e : m_order) e.key = m_slots[e.id].def.box.min_x;
  const auto less = [](const SortEntry& l, const SortEntry& r) { return l.key < r.key; };
  if (added > kInsertionLimit) {
    std::sort(m_order.begin(), m_order.end(), less);
    return;
  }
  for (size_t i = 1; i < m_order.size(); ++i) {
    const SortEntry e = m_order[i];
    size_t j = i;
    for (; j > 0 && less(e, m_order[j - 1]); --j) m_order[j] = m_order[j - 1];
    m_order[j] = e;
  }
}

inline void TriggerWorld::consider(const SweepSet& ps, size_t pi, const SweepSet& qs, size_t qi) {
  const SweepSet::Info& p = ps.info[pi];
  const SweepSet::Info& q = qs.info[qi];
  if ((p.is_static && q.is_static) || !((p.collide_mask >> q.layer) & 1u)) return;
  m_found.push_back(pair_key(std::min(p.id, q.id), std::max(p.id, q.id)));
}

void TriggerWorld::resolve_found() {
  for (const uint64_t key : m_found) {
    if (HashEntry* e = find_entry(key)) {
      e->stamp = m_stamp;
      continue;
    }
    const ProxyId a = static_cast<ProxyId>(key >> 32), b = static_cast<ProxyId>(key);
    add_pair(a, b, key);
    m_events.push_back({TriggerEvent::Kind::Enter, a, b, m_slots[a].def.user, m_slots[b].def.user});
  }
}

void TriggerWorld::update() {
  refresh_order();
  ++m_stamp;

  // Exits buffered since the last update join this step's batch; the step's Enters are appended
  // by the sweep and moved behind every Exit at the end.
  const size_t batch = m_batch_begin;

  float lo = INFINITY, hi = -INFINITY;
  for (const SortEntry& e : m_order) {
    const ProxyDef& d = m_slots[e.id].def;
    if (!d.enabled) continue;
    lo = std::min(lo, d.box.min_x);
    hi = std::max(hi, d.box.max_x);
  }
  const float wide = kWideFraction * (hi - lo);

  m_narrow.clear();
  m_wide.clear();
  for (const SortEntry& e : m_order) {
    const ProxyDef& d = m_slots[e.id].def;
    if (!d.enabled) continue;
    (d.box.max_x - d.box.min_x > wide ? m_wide : m_narrow).push(d.box, {e.id, d.layer, m_collide[d.layer], d.is_static});
  }

  // The inner loops write every index and advance only past the y-overlapping ones.
  const size_t enters = m_events.size();
  m_found.clear();
  const size_t count = m_narrow.size();
  if (m_hits.size() < count + m_wide.size()) m_hits.resize(count + m_wide.size());
  uint32_t* hits = m_hits.data();
  const float* min_x = m_narrow.min_x.data();
  const float* max_x = m_narrow.max_x.data();
  const float* min_y = m_narrow.min_y.data();
  const float* max_y = m_narrow.max_y.data();
  for (size_t i = 0; i < count; ++i) {
    const float right = max_x[i], bottom = min_y[i], top = max_y[i];
    size_t k = 0;
    for (size_t j = i + 1; j < count && min_x[j] <= right; ++j) {
      hits[k] = static_cast<uint32_t>(j);
      k += (min_y[j] <= top) & (bottom <= max_y[j]);
    }
    for (size_t h = 0; h < k; ++h) consider(m_narrow, i, m_narrow, hits[h]);
  }
  for (size_t w = 0; w < m_wide.size(); ++w) {
    const float left = m_wide.min_x[w], right = m_wide.max_x[w], bottom = m_wide.min_y[w], top = m_wide.max_y[w];
    size_t k = 0;
    for (size_t j = 0; j < count; ++j) {
      hits[k] = static_cast<uint32_t>(j);
      k += (min_x[j] <= right) & (left <= max_x[j]) & (min_y[j] <= top) & (bottom <= max_y[j]);
    }
    for (size_t h = 0; h < k; ++h) consider(m_wide, w, m_narrow, hits[h]);
    for (size_t j = w + 1; j < m_wide.size(); ++j)
      if (m_wide.min_x[j] <= right && left <= m_wide.max_x[j] && m_wide.min_y[j] <= top && bottom <= m_wide.max_y[j])
        consider(m_wide, w, m_wide, j);
  }

  resolve_found();

  // Every pair the sweep did not stamp has ended.
  // Without a branch per entry: half the entries are empty, in no pattern a predictor can learn.
  if (m_stale.size() <= m_pair_count) m_stale.resize(m_pair_count + 1);
  size_t stale = 0;
  for (const HashEntry& e : m_table) {
    m_stale[stale] = e.pair;
    stale += (e.pair != kNone) & (e.stamp != m_stamp);
  }
  const size_t exits_begin = m_events.size();
  for (size_t i = 0; i < stale; ++i) {
    const uint32_t index = m_stale[i];
    push_event(TriggerEvent::Kind::Exit, m_pairs[index].a, m_pairs[index].b);
    remove_pair(index);
  }

  // Order the batch: [earlier Exits][Enters][new Exits] -> [all Exits by (a, b)][Enters by (a, b)].
  auto first = m_events.begin() + static_cast<std::ptrdiff_t>(batch);
  std::rotate(first + static_cast<std::ptrdiff_t>(enters - batch), m_events.begin() + static_cast<std::ptrdiff_t>(exits_begin),
              m_events.end());
  const auto exits_end = first + static_cast<std::ptrdiff_t>(enters - batch + (m_events.size() - exits_begin));
  std::sort(first, exits_end, by_ids);
  std::sort(exits_end, m_events.end(), by_ids);
  m_batch_begin = m_events.size();
}

// --- queries ----------------------------------------------------------------------------------

void TriggerWorld::query_point(float x, float y, uint32_t layer_mask, std::vector<ProxyId>& out) const {
  if (std::isnan(x) || std::isnan(y)) throw std::invalid_argument("TriggerWorld::query_point: the point is NaN");
  const Aabb point{x, y, x, y};
  for (ProxyId id = 0; id < m_slots.size(); ++id) {
    const Slot& s = m_slots[id];
    if (s.alive && s.def.enabled && ((layer_mask >> s.def.layer) & 1u) && overlap(s.def.box, point)) out.push_back(id);
  }
}

void TriggerWorld::query_box(const Aabb& box, uint32_t layer_mask, std::vector<ProxyId>& out) const {
  check_box(box, "query_box");
  for (ProxyId id = 0; id < m_slots.size(); ++id) {
    const Slot& s = m_slots[id];
    if (s.alive && s.def.enabled && ((layer_mask >> s.def.layer) & 1u) && overlap(s.def.box, box)) out.push_back(id);
  }
}

}  // namespace hr
