// The trigger world: sort-and-sweep on x over a persistent order, within y bands and layer buckets;
// pairs in a hash set.
//
// Why sort-and-sweep on x: the field is a wide strip (about 20 x 10) whose boxes walk along x a
// little every step, so last step's x order is almost this step's and an insertion sort puts it
// right in near linear time. It needs no cell size and no world bounds, which a uniform grid
// would (and a grid must guess both for a field whose units can walk far off screen).
//
// A few boxes are swept as one list: each box scans the boxes that begin inside its x span, and
// one AND of kind bits (layer and static flag) keeps the pairs the matrix allows. The buckets
// below would cost more to build than that sweep costs.
//
// The hard case for a plain x sweep is a pile: units stopped at one wall share an x across every
// lane, so one sweep run would cover the whole pile. So with many boxes each update deals them,
// still in x order, into buckets by y band (a band is about a mean box high), layer and static
// flag, and sweeps each bucket against itself and against the other buckets of its band that may
// pair. Boxes of other lanes never meet in a run, and layers the matrix keeps apart (units
// registered in a lane against each other) and static boxes among themselves are never swept at
// all. A box reaching several bands sits in each of them; a pair is taken only in the band of the
// higher of its two bottoms, so it is found once. A lane-wide box (the row trigger) meets every
// box of its band on x, which it overlaps anyway.
//
// The sweep's inner loops gather matches without a branch per box, since which boxes overlap on y
// is as good as random to a branch predictor; each match is then looked up in the pair set.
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

namespace hr {
namespace {

// More bands than this buy little: lanes are a few units apart on a field ten units high.
constexpr uint32_t kMaxBands = 64;
// Fewer boxes get fewer bands: the buckets must not cost more than the sweep they save.
constexpr size_t kBoxesPerBand = 32;
// When more proxies than this arrive in one step, one full sort beats walking each new one in.
constexpr size_t kInsertionLimit = 32;
// Up to this many enabled boxes are swept as one list.
constexpr size_t kSingleListLimit = 160;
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
  std::vector<HashEntry> old(size, HashEntry{0, kNone, 0});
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
  if ((m_pair_count + 1) * 2 > m_table.size()) rehash(m_table.size() * 2);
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

// The enabled proxies, in x order, into m_narrow; their extent on y.
void TriggerWorld::gather(float& lo_y, float& hi_y) {
  SweepSet& ns = m_narrow;
  ns.reserve(m_order.size());
  float lo = INFINITY, hi = -INFINITY;
  size_t n = 0;
  for (const SortEntry& e : m_order) {
    const ProxyDef& d = m_slots[e.id].def;
    if (!d.enabled) continue;
    lo = std::min(lo, d.box.min_y);
    hi = std::max(hi, d.box.max_y);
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
  lo_y = lo;
  hi_y = hi;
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

// Every box against those that begin within its x span, eight at a time: the x order makes the
// boxes that pass the x test a prefix of the run, so a block whose last lane fails ends it.
void TriggerWorld::sweep_all() {
  const SweepSet& ns = m_narrow;
  const size_t n = ns.size();
  const float* min_x = ns.min_x.data();
  const float* min_y = ns.min_y.data();
  const float* max_y = ns.max_y.data();
  size_t runs = 0;
  for (size_t i = 0; i < n; ++i) {
    // A run of this box writes at most one entry per block.
    if (runs + (n - i) / 8 + 2 > m_runs.size()) m_runs.resize(2 * (runs + (n - i) / 8 + 2));
    Run* out = m_runs.data();
    const F32x4 right = F32x4{} + ns.max_x[i], bottom = F32x4{} + ns.min_y[i], top = F32x4{} + ns.max_y[i];
    const I32x4 collide = I32x4{} + ns.collide[i];
    // A static box pairs only with moving ones: it reads their layer bits, 0 for static ones.
    const int32_t* bit = (ns.kind[i] & 1u) ? ns.moving_bit.data() : ns.layer_bit.data();
    const auto four = [&](size_t j, I32x4& in_x) {
      in_x = load4<F32x4>(min_x + j) <= right;
      const I32x4 on_y = in_x & (load4<F32x4>(min_y + j) <= top) & (bottom <= load4<F32x4>(max_y + j));
      return on_y & ~((load4<I32x4>(bit + j) & collide) == 0);
    };
    for (size_t j = i + 1;; j += 8) {
      I32x4 in_lo, in_hi;
      const I32x4 lo = four(j, in_lo), hi = four(j + 4, in_hi);
      const uint32_t bits = lane_bits(lo, hi);
      out[runs] = {static_cast<uint32_t>(i), static_cast<uint32_t>(j), bits};
      runs += bits != 0;
      if (!in_hi[3]) break;
    }
  }
  for (size_t r = 0; r < runs; ++r) {
    const Run run = m_runs[r];
    for (uint32_t bits = run.bits; bits != 0; bits &= bits - 1)
      found(ns.id[run.i], ns.id[run.j + static_cast<uint32_t>(std::countr_zero(bits))]);
  }
}

void TriggerWorld::fill_buckets(float lo_y, float hi_y) {
  const size_t n = m_narrow.size();
  const float* min_y = m_narrow.min_y.data();
  const float* max_y = m_narrow.max_y.data();

  // Band height: at least the mean box height, so a box spans one or two bands and rarely more.
  double heights = 0;
  for (size_t i = 0; i < n; ++i) heights += static_cast<double>(max_y[i]) - static_cast<double>(min_y[i]);
  const float extent = hi_y - lo_y;
  const uint32_t most = static_cast<uint32_t>(std::min<size_t>(kMaxBands, n / kBoxesPerBand + 1));
  uint32_t bands = 1;
  float inv_h = 0;
  if (n > 0 && std::isfinite(extent) && extent > 0 && std::isfinite(heights)) {
    const float h = std::max(static_cast<float>(heights / static_cast<double>(n)), extent / static_cast<float>(most));
    bands = std::min(most, static_cast<uint32_t>(extent / h) + 1);
    inv_h = static_cast<float>(bands) / extent;
  }
  m_bands = bands;
  const auto band_of = [lo_y, inv_h, bands](float y) -> uint32_t {
    const float t = (y - lo_y) * inv_h;
    if (!(t > 0)) return 0;  // NaN from infinite boxes lands here too
    if (t >= static_cast<float>(bands)) return bands - 1;
    return static_cast<uint32_t>(t);
  };

  // A column for each (layer, static flag) present, in ascending order: static boxes never pair
  // with each other, so their columns are never swept against each other.
  const auto key_of = [this](size_t i) { return static_cast<uint32_t>(m_narrow.kind[i]); };
  m_layer_slot.assign(64, kNone);
  for (size_t i = 0; i < n; ++i) m_layer_slot[key_of(i)] = 0;
  m_slot_layer.clear();
  for (uint32_t k = 0; k < 64; ++k)
    if (m_layer_slot[k] != kNone) {
      m_layer_slot[k] = static_cast<uint32_t>(m_slot_layer.size());
      m_slot_layer.push_back(k);
    }
  const size_t columns = m_slot_layer.size();

  // Count, then place in x order: a counting sort keeps each bucket in the sweep's order.
  std::vector<uint32_t>& start = m_buckets.start;
  start.assign(bands * columns + 1, 0);
  m_band_span.resize(2 * n);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t b0 = band_of(min_y[i]), b1 = band_of(max_y[i]);
    m_band_span[2 * i] = b0;
    m_band_span[2 * i + 1] = b1;
    const uint32_t col = m_layer_slot[key_of(i)];
    for (uint32_t b = b0; b <= b1; ++b) ++start[b * columns + col + 1];
  }
  for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
  m_buckets.resize(start.back());
  m_cursor.assign(start.begin(), start.end() - 1);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t b0 = m_band_span[2 * i], b1 = m_band_span[2 * i + 1];
    const uint32_t col = m_layer_slot[key_of(i)];
    for (uint32_t b = b0; b <= b1; ++b) {
      const uint32_t at = m_cursor[b * columns + col]++;
      m_buckets.min_x[at] = m_narrow.min_x[i];
      m_buckets.max_x[at] = m_narrow.max_x[i];
      m_buckets.min_y[at] = min_y[i];
      m_buckets.max_y[at] = max_y[i];
      m_buckets.low[at] = b0;
      m_buckets.id[at] = m_narrow.id[i];
    }
  }
}

// One bucket against itself. A pair is taken only in the band where the higher of its two
// bottoms lies, so a pair that shares several bands is found once.
void TriggerWorld::sweep_bucket(uint32_t band, size_t begin, size_t end) {
  const Buckets& bk = m_buckets;
  uint32_t* hits = m_hits.data();
  for (size_t i = begin; i < end; ++i) {
    const float right = bk.max_x[i], bottom = bk.min_y[i], top = bk.max_y[i];
    const size_t mine = bk.low[i] == band;
    size_t k = 0;
    for (size_t j = i + 1; j < end && bk.min_x[j] <= right; ++j) {
      hits[k] = static_cast<uint32_t>(j);
      k += static_cast<size_t>(bk.min_y[j] <= top) & static_cast<size_t>(bottom <= bk.max_y[j]) &
           (mine | static_cast<size_t>(bk.low[j] == band));
    }
    for (size_t h = 0; h < k; ++h) found(bk.id[i], bk.id[hits[h]]);
  }
}

// Two buckets of one band, merged on x: whichever box begins first scans the other bucket.
void TriggerWorld::sweep_buckets(uint32_t band, size_t p_begin, size_t p_end, size_t q_begin, size_t q_end) {
  const Buckets& bk = m_buckets;
  uint32_t* hits = m_hits.data();
  size_t i = p_begin, j = q_begin;
  while (i < p_end && j < q_end) {
    size_t at, from, to;
    if (bk.min_x[i] <= bk.min_x[j]) {
      at = i++;
      from = j;
      to = q_end;
    } else {
      at = j++;
      from = i;
      to = p_end;
    }
    const float right = bk.max_x[at], bottom = bk.min_y[at], top = bk.max_y[at];
    const size_t mine = bk.low[at] == band;
    size_t k = 0;
    for (size_t m = from; m < to && bk.min_x[m] <= right; ++m) {
      hits[k] = static_cast<uint32_t>(m);
      k += static_cast<size_t>(bk.min_y[m] <= top) & static_cast<size_t>(bottom <= bk.max_y[m]) &
           (mine | static_cast<size_t>(bk.low[m] == band));
    }
    for (size_t h = 0; h < k; ++h) found(bk.id[at], bk.id[hits[h]]);
  }
}

void TriggerWorld::update() {
  refresh_order();
  ++m_stamp;

  // Exits buffered since the last update join this step's batch; the step's Enters are appended
  // by the sweep and moved behind every Exit at the end.
  const size_t batch = m_batch_begin;
  const size_t enters = m_events.size();

  float lo_y, hi_y;
  gather(lo_y, hi_y);
  if (m_narrow.size() <= kSingleListLimit) {
    sweep_all();
  } else {
    if (m_kind_masks_dirty) refresh_kind_masks();
    fill_buckets(lo_y, hi_y);
    if (m_hits.size() < m_buckets.id.size()) m_hits.resize(m_buckets.id.size());
    const size_t columns = m_slot_layer.size();
    const std::vector<uint32_t>& start = m_buckets.start;
    for (uint32_t band = 0; band < m_bands; ++band) {
      const size_t row = band * columns;
      for (size_t p = 0; p < columns; ++p) {
        const size_t p_begin = start[row + p], p_end = start[row + p + 1];
        if (p_begin == p_end) continue;
        const uint64_t mask = m_kind_mask[m_slot_layer[p]];
        // Kinds that may not pair (layers kept apart, static boxes among themselves) are never
        // swept together.
        if ((mask >> m_slot_layer[p]) & 1u) sweep_bucket(band, p_begin, p_end);
        for (size_t q = p + 1; q < columns; ++q) {
          const size_t q_begin = start[row + q], q_end = start[row + q + 1];
          if (q_begin != q_end && ((mask >> m_slot_layer[q]) & 1u)) sweep_buckets(band, p_begin, p_end, q_begin, q_end);
        }
      }
    }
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
