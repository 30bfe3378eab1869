// The trigger world: sort-and-sweep on x over a persistent order, in kind columns; pairs in a hash
// set.
//
// Why sort-and-sweep on x: the field is a wide strip (about 20 x 10) whose boxes walk along x a
// little every step, so last step's x order is almost this step's and an insertion sort puts it
// right in near linear time. It needs no cell size and no world bounds, which a uniform grid
// would (and a grid must guess both for a field whose units can walk far off screen).
//
// Each box scans the boxes that begin within its x span, eight at a time and without a branch
// per box (which boxes overlap on y is as good as random to a branch predictor). A few boxes are
// swept as one list, one AND of layer bits per lane keeping the pairs the matrix allows.
//
// The hard case for one list is a pile: units stopped at one wall share an x across every lane,
// so every run would cover the whole pile, though units of one camp never pair among themselves.
// So with many boxes each update deals them, still in x order, into one column per kind (layer
// and static flag), and sweeps each column against itself and against the other columns it may
// pair with: layers the matrix keeps apart and static boxes among themselves are never swept
// at all. Across two columns a pair is met from the box that begins first.
//
// Pairs live in a pool and in an open-addressing hash set keyed by (a, b). Each update stamps
// every pair it finds (the stamp sits in the hash entry, so a continuing pair costs one probe
// run); an unstamped pair has ended, found by a scan of the table. The table shrinks again when a
// burst of pairs has passed (a wave spawned in a heap), so that the scan stays in proportion to
// the pairs of now. Each proxy also threads its pairs in a list through the pool, so that
// disabling or destroying it ends its pairs at once without a search. Every buffer grows to the
// field's size and is then reused: no allocation in a steady state.
#include "platform/trigger_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/free_list.h"

namespace hr {
namespace {

// When more proxies than this arrive in one step, one full sort beats walking each new one in.
constexpr size_t kInsertionLimit = 32;
// Up to this many enabled boxes are swept as one list.
constexpr size_t kSingleListLimit = 200;
// The pair table never holds fewer entries, and shrinks once it is this many times too big.
constexpr size_t kMinTable = 64;
constexpr size_t kShrinkLoad = 16;

uint64_t pair_key(ProxyId a, ProxyId b) { return (static_cast<uint64_t>(a) << 32) | b; }

size_t hash_key(uint64_t key, size_t mask) {
  key ^= key >> 29;
  key *= 0xbf58476d1ce4e5b9ull;
  key ^= key >> 32;
  return static_cast<size_t>(key) & mask;
}

// As one number, so that sorting a batch compares once per step of the sort.
constexpr auto by_ids = [](const TriggerEvent& l, const TriggerEvent& r) { return pair_key(l.a, l.b) < pair_key(r.a, r.b); };

bool overlap(const Aabb& p, const Aabb& q) {
  return p.min_x <= q.max_x && q.min_x <= p.max_x && p.min_y <= q.max_y && q.min_y <= p.max_y;
}

void check_layer(uint32_t layer, const char* what) {
  if (layer >= 32)
    throw std::invalid_argument(std::string("TriggerWorld::") + what + ": layer " + std::to_string(layer) +
                                " is out of range 0..31");
}

// Out of line, so that the checks on every set_box stay a few instructions.
[[noreturn]] [[gnu::noinline]] void bad_box(const Aabb& b, const char* what) {
  throw std::invalid_argument(std::string("TriggerWorld::") + what + ": bad box (" + std::to_string(b.min_x) + ", " +
                              std::to_string(b.min_y) + ")-(" + std::to_string(b.max_x) + ", " +
                              std::to_string(b.max_y) + "): min must not exceed max");
}

[[noreturn]] [[gnu::noinline]] void bad_id(ProxyId id, const char* what) {
  throw std::invalid_argument(std::string("TriggerWorld::") + what + ": no proxy with id " + std::to_string(id));
}

inline void check_box(const Aabb& b, const char* what) {
  // Written so that NaN fails too.
  if (!(b.min_x <= b.max_x) || !(b.min_y <= b.max_y)) [[unlikely]]
    bad_box(b, what);
}

}  // namespace

TriggerWorld::TriggerWorld() {
  std::fill(std::begin(m_collide), std::end(m_collide), ~0u);
  m_table.assign(kMinTable, HashEntry{0, kNone, 0});
}

TriggerWorld::Slot& TriggerWorld::slot(ProxyId id, const char* what) {
  return const_cast<Slot&>(static_cast<const TriggerWorld*>(this)->slot(id, what));
}

const TriggerWorld::Slot& TriggerWorld::slot(ProxyId id, const char* what) const {
  if (id >= m_slots.size() || !m_slots[id].alive) [[unlikely]]
    bad_id(id, what);
  return m_slots[id];
}

bool TriggerWorld::contains(ProxyId id) const { return id < m_slots.size() && m_slots[id].alive; }

const ProxyDef& TriggerWorld::proxy(ProxyId id) const { return slot(id, "proxy").def; }

ProxyId TriggerWorld::create(const ProxyDef& def) {
  check_layer(def.layer, "create");
  check_box(def.box, "create");
  const ProxyId id = take_slot(m_slots, m_free);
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
  m_kind_masks_dirty = true;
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

void TriggerWorld::rehash(size_t size) {
  // Into the other buffer, which keeps its capacity: a table that grows and shrinks with the
  // fighting asks for memory only when it outgrows its largest size so far.
  m_old_table.swap(m_table);
  m_table.assign(size, HashEntry{0, kNone, 0});
  const size_t mask = m_table.size() - 1;
  for (const HashEntry& e : m_old_table) {
    if (e.pair == kNone) continue;
    size_t i = hash_key(e.key, mask);
    while (m_table[i].pair != kNone) i = (i + 1) & mask;
    m_table[i] = e;
  }
}

uint32_t TriggerWorld::add_pair(ProxyId a, ProxyId b, uint64_t key) {
  // Keep the load at or under one half, so probe runs stay short.
  if ((m_pair_count + 1) * 2 > m_table.size()) rehash(m_table.size() * 2);
  const uint32_t index = take_slot(m_pairs, m_free_pairs);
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

void TriggerWorld::refresh_kind_masks() {
  // Kind 2 * layer pairs with every kind whose layer collides with it; kind 2 * layer + 1
  // (static) with the moving ones among those.
  for (uint32_t layer = 0; layer < 32; ++layer) {
    uint64_t moving = 0;
    for (uint32_t other = 0; other < 32; ++other)
      if ((m_collide[layer] >> other) & 1u) moving |= uint64_t{1} << (2 * other);
    m_kind_mask[2 * layer] = moving | (moving << 1);
    m_kind_mask[2 * layer + 1] = moving;
  }
  m_kind_masks_dirty = false;
}

// The enabled proxies, in x order, into m_narrow.
void TriggerWorld::gather() {
  SweepSet& ns = m_narrow;
  ns.reserve(m_order.size());
  size_t n = 0;
  for (const SortEntry& e : m_order) {
    const ProxyDef& d = m_slots[e.id].def;
    if (!d.enabled) continue;
    ns.min_x[n] = d.box.min_x;
    ns.max_x[n] = d.box.max_x;
    ns.min_y[n] = d.box.min_y;
    ns.max_y[n] = d.box.max_y;
    ns.kind[n] = static_cast<uint8_t>(2 * d.layer + (d.is_static ? 1u : 0u));
    ns.layer_bit[n] = static_cast<int32_t>(1u << d.layer);
    ns.collide[n] = static_cast<int32_t>(m_collide[d.layer]);
    ns.moving_bit[n] = d.is_static ? 0 : ns.layer_bit[n];
    ns.id[n] = e.id;
    ++n;
  }
  std::fill(ns.min_x.begin() + static_cast<std::ptrdiff_t>(n), ns.min_x.begin() + static_cast<std::ptrdiff_t>(n + kPad), NAN);
  ns.count = n;
}

// A pair overlapping in this update: stamped if it goes on, entered if it is new.
inline void TriggerWorld::found(ProxyId p, ProxyId q) {
  const uint64_t pq = pair_key(p, q), qp = pair_key(q, p);
  const uint64_t key = std::min(pq, qp);
  if (HashEntry* e = find_entry(key)) {
    e->stamp = m_stamp;
    return;
  }
  const ProxyId a = static_cast<ProxyId>(key >> 32), b = static_cast<ProxyId>(key);
  add_pair(a, b, key);
  m_events.push_back({TriggerEvent::Kind::Enter, a, b, m_slots[a].def.user, m_slots[b].def.user});
}

namespace {

// Four lanes, in vectors both compilers map to the machine's SIMD registers.
using F32x4 = float __attribute__((vector_size(16)));
using I32x4 = int32_t __attribute__((vector_size(16)));

template <class V, class T>
inline V load4(const T* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Lanes all ones or zero, as bits: lane k of `lo` is bit k, of `hi` bit k + 4.
inline uint32_t lane_bits(I32x4 lo, I32x4 hi) {
  I32x4 w = (lo & I32x4{1, 2, 4, 8}) | (hi & I32x4{16, 32, 64, 128});
  w |= __builtin_shufflevector(w, w, 2, 3, 0, 1);
  w |= __builtin_shufflevector(w, w, 1, 0, 3, 2);
  return static_cast<uint32_t>(w[0]);
}

}  // namespace

// Box `a` of `set` against the boxes from `from` on, while they begin within its x span, eight
// at a time: the x order makes the boxes that pass the x test a prefix of the run, so a block
// whose last lane fails ends it. The matches go to m_runs from `runs` on (which must have room
// for one entry per block and one more); the new count is returned.
inline size_t TriggerWorld::run(const SweepSet& set, size_t a, size_t from, size_t runs) {
  const float* min_x = set.min_x.data();
  const float* min_y = set.min_y.data();
  const float* max_y = set.max_y.data();
  const F32x4 right = F32x4{} + set.max_x[a], bottom = F32x4{} + set.min_y[a], top = F32x4{} + set.max_y[a];
  const I32x4 collide = I32x4{} + set.collide[a];
  // A static box pairs only with moving ones: it reads their layer bits, 0 for static ones.
  const int32_t* bit = (set.kind[a] & 1u) ? set.moving_bit.data() : set.layer_bit.data();
  const auto four = [&](size_t j, I32x4& in_x) {
    in_x = load4<F32x4>(min_x + j) <= right;
    const I32x4 on_y = in_x & (load4<F32x4>(min_y + j) <= top) & (bottom <= load4<F32x4>(max_y + j));
    return on_y & ~((load4<I32x4>(bit + j) & collide) == 0);
  };
  Run* out = m_runs.data();
  for (size_t j = from;; j += 8) {
    I32x4 in_lo, in_hi;
    const I32x4 lo = four(j, in_lo), hi = four(j + 4, in_hi);
    const uint32_t bits = lane_bits(lo, hi);
    out[runs] = {static_cast<uint32_t>(a), static_cast<uint32_t>(j), bits};
    runs += bits != 0;
    if (!in_hi[3]) break;
  }
  return runs;
}

void TriggerWorld::resolve_runs(const SweepSet& set, size_t runs) {
  for (size_t r = 0; r < runs; ++r) {
    const Run match = m_runs[r];
    for (uint32_t bits = match.bits; bits != 0; bits &= bits - 1)
      found(set.id[match.i], set.id[match.j + static_cast<uint32_t>(std::countr_zero(bits))]);
  }
}

void TriggerWorld::sweep_all() {
  const size_t n = m_narrow.size();
  size_t runs = 0;
  for (size_t a = 0; a < n; ++a) {
    if (runs + (n - a) / 8 + 2 > m_runs.size()) m_runs.resize(2 * (runs + (n - a) / 8 + 2));
    runs = run(m_narrow, a, a + 1, runs);
  }
  resolve_runs(m_narrow, runs);
}

// The enabled proxies dealt into columns, each in x order and followed by kPad NaN entries as
// the single list is: one for the static boxes (which never pair among themselves), one for each
// moving kind that does not pair with itself (the crowds of one camp), one for the other moving
// kinds.
void TriggerWorld::fill_columns() {
  const size_t n = m_narrow.size();
  const uint8_t* kind = m_narrow.kind.data();
  constexpr uint32_t kMixed = 64, kStatic = 65;
  m_kind_column.assign(66, kNone);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t k = kind[i];
    m_kind_column[k] = (k & 1u) ? kStatic : ((m_kind_mask[k] >> k) & 1u) ? kMixed : k;
  }
  // Columns in a fixed order: mixed, static, then the crowds by kind.
  uint32_t order[66];
  size_t columns = 0;
  bool has_mixed = false, has_static = false;
  for (uint32_t k = 0; k < 64; ++k) {
    has_mixed |= m_kind_column[k] == kMixed;
    has_static |= m_kind_column[k] == kStatic;
  }
  if (has_mixed) order[columns++] = kMixed;
  if (has_static) order[columns++] = kStatic;
  for (uint32_t k = 0; k < 64; ++k)
    if (m_kind_column[k] == k) order[columns++] = k;
  uint32_t column_of[66];
  for (size_t c = 0; c < columns; ++c) column_of[order[c]] = static_cast<uint32_t>(c);
  for (uint32_t k = 0; k < 64; ++k)
    if (m_kind_column[k] != kNone) m_kind_column[k] = column_of[m_kind_column[k]];

  // Which kinds each column holds and may pair with, so that columns that cannot pair are never
  // swept together.
  m_column_kinds.assign(columns, 0);
  m_column_mask.assign(columns, 0);
  for (uint32_t k = 0; k < 64; ++k)
    if (m_kind_column[k] != kNone) {
      m_column_kinds[m_kind_column[k]] |= uint64_t{1} << k;
      m_column_mask[m_kind_column[k]] |= m_kind_mask[k];
    }

  // Count, then place in x order: a counting sort keeps each column in the sweep's order.
  m_column_end.assign(columns, 0);
  for (size_t i = 0; i < n; ++i) ++m_column_end[m_kind_column[kind[i]]];
  m_column_start.resize(columns + 1);
  m_column_start[0] = 0;
  for (size_t c = 0; c < columns; ++c)
    m_column_start[c + 1] = m_column_start[c] + m_column_end[c] + static_cast<uint32_t>(kPad);
  SweepSet& cs = m_columns;
  cs.reserve(m_column_start[columns]);
  cs.count = m_column_start[columns];
  std::copy(m_column_start.begin(), m_column_start.end() - 1, m_column_end.begin());
  const SweepSet& ns = m_narrow;
  for (size_t i = 0; i < n; ++i) {
    const uint32_t at = m_column_end[m_kind_column[kind[i]]]++;
    cs.min_x[at] = ns.min_x[i];
    cs.max_x[at] = ns.max_x[i];
    cs.min_y[at] = ns.min_y[i];
    cs.max_y[at] = ns.max_y[i];
    cs.layer_bit[at] = ns.layer_bit[i];
    cs.moving_bit[at] = ns.moving_bit[i];
    cs.collide[at] = ns.collide[i];
    cs.kind[at] = ns.kind[i];
    cs.id[at] = ns.id[i];
  }
  for (size_t c = 0; c < columns; ++c)
    std::fill(cs.min_x.begin() + m_column_end[c], cs.min_x.begin() + m_column_start[c + 1], NAN);
}

void TriggerWorld::sweep_columns() {
  if (m_kind_masks_dirty) refresh_kind_masks();
  fill_columns();
  const SweepSet& cs = m_columns;
  const float* min_x = cs.min_x.data();
  const size_t columns = m_column_end.size();
  size_t runs = 0;
  const auto room = [&](size_t begin, size_t end) {
    const size_t most = runs + (end - begin) / 8 + 2;
    if (most > m_runs.size()) m_runs.resize(2 * most);
  };
  for (size_t p = 0; p < columns; ++p) {
    const size_t p_begin = m_column_start[p], p_end = m_column_end[p];
    const uint64_t mask = m_column_mask[p];
    if (mask & m_column_kinds[p])
      for (size_t a = p_begin; a < p_end; ++a) {
        room(a, p_end);
        runs = run(cs, a, a + 1, runs);
      }
    for (size_t q = p + 1; q < columns; ++q) {
      if (!(mask & m_column_kinds[q])) continue;
      const size_t q_begin = m_column_start[q], q_end = m_column_end[q];
      // A pair is met from the box that begins first; on a tie, from the one of column p. The
      // NaN after each column stops the search for where a run starts.
      size_t from = q_begin;
      for (size_t a = p_begin; a < p_end; ++a) {
        while (min_x[from] < min_x[a]) ++from;
        room(from, q_end);
        runs = run(cs, a, from, runs);
      }
      from = p_begin;
      for (size_t b = q_begin; b < q_end; ++b) {
        while (min_x[from] <= min_x[b]) ++from;
        room(from, p_end);
        runs = run(cs, b, from, runs);
      }
    }
  }
  resolve_runs(cs, runs);
}

void TriggerWorld::update() {
  refresh_order();
  ++m_stamp;

  // Exits buffered since the last update join this step's batch; the step's Enters are appended
  // by the sweep and moved behind every Exit at the end.
  const size_t batch = m_batch_begin;
  const size_t enters = m_events.size();

  gather();
  if (m_narrow.size() <= kSingleListLimit) {
    sweep_all();
  } else {
    sweep_columns();
  }

  // Every pair the sweep did not stamp has ended.
  // Without a branch per entry: most entries are empty, in no pattern a predictor can learn.
  if (m_stale.size() <= m_pair_count) m_stale.resize(m_pair_count + 1);
  size_t stale = 0;
  const uint32_t stamp = m_stamp;
  uint32_t* stale_out = m_stale.data();
  for (const HashEntry& e : m_table) {
    stale_out[stale] = e.pair;
    stale += static_cast<size_t>(e.pair != kNone) & static_cast<size_t>(e.stamp != stamp);
  }
  const size_t exits_begin = m_events.size();
  for (size_t i = 0; i < stale; ++i) {
    const uint32_t index = m_stale[i];
    push_event(TriggerEvent::Kind::Exit, m_pairs[index].a, m_pairs[index].b);
    remove_pair(index);
  }
  if (m_table.size() > kMinTable && m_pair_count * kShrinkLoad < m_table.size()) {
    size_t size = kMinTable;
    while (size < 4 * m_pair_count) size *= 2;
    rehash(size);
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
