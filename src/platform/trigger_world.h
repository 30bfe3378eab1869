// The trigger world: box proxies, a broad phase and the set of overlapping pairs, with buffered entries and exits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hr {

// A world box. min <= max on both axes; a box may be zero wide or zero high.
struct Aabb {
  float min_x, min_y, max_x, max_y;
};

// Stable until destroyed. A destroyed id is handed out again only after the next update(), so
// one batch of events never names two different proxies with the same id.
using ProxyId = uint32_t;

struct ProxyDef {
  Aabb box{};                // where the proxy is now
  uint32_t layer = 0;        // 0..31, filtered through the collision matrix
  bool is_static = false;    // static proxies never pair with each other
  bool enabled = true;       // a disabled proxy has no pairs and is not found by queries
  uint64_t user = 0;         // opaque, handed back in events
};

struct TriggerEvent {
  enum class Kind : uint8_t { Enter, Exit } kind;
  ProxyId a, b;              // always a < b
  uint64_t user_a, user_b;   // the proxies' user values when the event was made
};

// The world keeps no pointers into its callers and knows nothing of game objects. It is meant
// to be driven once per fixed step: move the boxes, call update(), hand out events(), then
// clear_events().
//
// Overlap is inclusive everywhere: boxes that only touch at an edge or a corner overlap, for
// pairs and for queries alike.
//
// Events:
// - update() ends pairs that no longer overlap (or whose layers no longer collide) with an Exit
//   and begins new ones with an Enter. A pair that keeps overlapping fires nothing, however its
//   boxes move or change size.
// - destroy() and set_enabled(false) end the proxy's pairs at once, buffering their Exits.
// - After update(), the events of the step are its Exits (those buffered by destroy and disable
//   since the previous update included) sorted by (a, b), then its Enters sorted by (a, b).
//
// Bad ids, layers past 31 and boxes with min > max or NaN throw std::invalid_argument naming
// the fault; the world is unchanged then.
class TriggerWorld {
 public:
  TriggerWorld();

  ProxyId create(const ProxyDef& def);
  // Its pairs end with Exit events (buffered). A proxy destroyed before any update it was part
  // of never had pairs, so it leaves no events.
  void destroy(ProxyId id);
  // Moving or resizing never re-fires a continuing overlap; new overlaps are found by update().
  void set_box(ProxyId id, const Aabb& box);
  // Off: the proxy's pairs end at once with Exits. On: the next update() enters everything it
  // overlaps afresh, even when it was switched off and on again since the last update().
  void set_enabled(ProxyId id, bool on);
  // Takes effect at the next update(): pairs the new layer may not have end, newly allowed ones
  // begin. A change away and back before that update is no change at all.
  void set_layer(ProxyId id, uint32_t layer);
  // The matrix is symmetric and starts with every layer colliding with every layer. Like a layer
  // change, an edit is applied to existing pairs at the next update().
  void set_layers_collide(uint32_t a, uint32_t b, bool collide);
  bool layers_collide(uint32_t a, uint32_t b) const;

  // Recomputes the overlaps from the current boxes and buffers the Enters and Exits. No heap
  // allocation once the buffers have grown to the field's size.
  void update();

  const std::vector<TriggerEvent>& events() const { return m_events; }
  void clear_events();

  // Queries read the current boxes, so proxies created or moved since the last update() are
  // seen. Disabled proxies are left out, as are those whose layer bit is clear in `layer_mask`.
  // Matches are appended to `out` in ascending ProxyId. Cost is linear in the proxy count.
  void query_point(float x, float y, uint32_t layer_mask, std::vector<ProxyId>& out) const;
  void query_box(const Aabb& box, uint32_t layer_mask, std::vector<ProxyId>& out) const;

  // The proxy's current box, layer, flags and user value.
  const ProxyDef& proxy(ProxyId id) const;
  bool contains(ProxyId id) const;
  size_t proxy_count() const { return m_live; }
  // Pairs overlapping as of now: those found by the last update() less those ended since.
  size_t pair_count() const { return m_pair_count; }
  bool is_pair(ProxyId a, ProxyId b) const;

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Slot {
    ProxyDef def;
    uint32_t pair_head = kNone;  // first pair of this proxy's list
    bool alive = false;
  };
  // A live pair sits in the lists of both its proxies: link 0 threads a's list, link 1 b's list.
  struct Pair {
    ProxyId a = kNone, b = kNone;
    uint32_t next[2] = {kNone, kNone};
    uint32_t prev[2] = {kNone, kNone};
  };
  // The stamp lives here rather than in the pair, so that a continuing pair costs one probe run.
  struct HashEntry {
    uint64_t key;
    uint32_t pair;
    uint32_t stamp;  // the update that last saw the pair overlap
  };
  struct SortEntry {
    float key;
    ProxyId id;
  };
  // This update's enabled proxies in x order, one array per field so that the inner loops read
  // only what they test. `kind` is 2 * layer + static flag, `layer_bit` 1 << layer, `moving_bit`
  // the same for a moving proxy and 0 for a static one, `collide` the layers this one may pair
  // with. Every array holds kPad entries more; those of min_x are NaN, so that every run ends on
  // them.
  static constexpr size_t kPad = 8;
  struct SweepSet {
    std::vector<float> min_x, max_x, min_y, max_y;
    std::vector<int32_t> layer_bit, moving_bit, collide;
    std::vector<ProxyId> id;
    std::vector<uint8_t> kind;
    size_t count = 0;
    size_t size() const { return count; }
    void reserve(size_t n) {
      if (min_x.size() >= n + kPad) return;
      for (auto* v : {&min_x, &max_x, &min_y, &max_y}) v->resize(n + kPad);
      for (auto* v : {&layer_bit, &moving_bit, &collide}) v->resize(n + kPad);
      id.resize(n + kPad);
      kind.resize(n + kPad);
    }
  };
  // Eight candidates of one sweep run: box `i` against boxes `j` to `j + 7`, `bits` those that pair.
  struct Run {
    uint32_t i, j, bits;
  };
  Slot& slot(ProxyId id, const char* what);
  const Slot& slot(ProxyId id, const char* what) const;
  void drop_pairs(ProxyId id);

  void refresh_order();
  void refresh_kind_masks();
  void gather();
  void found(ProxyId p, ProxyId q);
  size_t run(const SweepSet& set, size_t a, size_t from, size_t runs);
  void resolve_runs(const SweepSet& set, size_t runs);
  void sweep_all();
  void fill_columns();
  void sweep_columns();

  HashEntry* find_entry(uint64_t key);
  bool has_pair(uint64_t key) const;
  uint32_t add_pair(ProxyId a, ProxyId b, uint64_t key);
  void remove_pair(uint32_t index);
  void link(ProxyId id, uint32_t pair);
  void unlink(ProxyId id, uint32_t pair);
  void rehash(size_t size);
  void push_event(TriggerEvent::Kind kind, ProxyId a, ProxyId b);

  std::vector<Slot> m_slots;
  std::vector<ProxyId> m_free;          // ids ready for reuse
  std::vector<ProxyId> m_freed;         // destroyed since the last update, reusable after it
  std::vector<ProxyId> m_created;       // created since the last update, not yet in m_order
  size_t m_live = 0;
  bool m_order_dirty = false;           // m_order holds destroyed ids

  uint32_t m_collide[32];               // bit b of m_collide[a]: layers a and b collide
  uint64_t m_kind_mask[64];             // kinds each kind may pair with, from m_collide
  bool m_kind_masks_dirty = true;

  std::vector<Pair> m_pairs;            // pool, indexed by pair number
  std::vector<uint32_t> m_free_pairs;
  size_t m_pair_count = 0;
  std::vector<HashEntry> m_table;       // open addressing, linear probing, power-of-two size
  std::vector<HashEntry> m_old_table;   // the previous size's buffer, reused by the next rehash
  uint32_t m_stamp = 0;

  std::vector<SortEntry> m_order;       // live proxies by min_x, kept between updates
  SweepSet m_narrow;                    // this update's enabled proxies, in x order
  SweepSet m_columns;                   // m_narrow dealt into columns, each padded like it
  std::vector<uint32_t> m_kind_column;  // scratch: kind -> its column, kNone if absent
  std::vector<uint64_t> m_column_kinds; // scratch: the kinds of each column
  std::vector<uint64_t> m_column_mask;  // scratch: the kinds each column may pair with
  std::vector<uint32_t> m_column_start; // scratch: where each column begins
  std::vector<uint32_t> m_column_end;   // scratch: where each column's boxes end
  std::vector<Run> m_runs;              // scratch: the single list's matches
  std::vector<uint32_t> m_stale;        // scratch: pairs ending in this update

  std::vector<TriggerEvent> m_events;
  size_t m_batch_begin = 0;             // first event not yet sorted into a step's batch
};

}  // namespace hr
