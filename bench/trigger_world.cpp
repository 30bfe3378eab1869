// The trigger world against Box2D's broad phase on a lawn of lanes: ns per step, and their ratio.
//
// The field: 6 lane-wide static row triggers, 45 static plant boxes (9 columns x 5 lanes) and
// N moving boxes (0.1 to 1 units a side) walking left at 0.2 to 3 units/s, 0.02 s a step, each
// put back at the right edge once it leaves on the left. Every step moves every moving box and
// brings the pair set up to date, producing the step's Enter and Exit lists.
//
// Box2D's broad phase only reports pairs whose fat boxes begin to overlap, so its side keeps a
// contact list the way Box2D's own contact manager does: a contact lives while the fat boxes
// overlap, and its exact-box overlap is tested every step to produce Enters and Exits. Both sides
// sort each step's events the same way, and main() first checks, outside the timing, that the two
// produce identical lists.
//
// "layered" (second argument 1) gives the game's matrix: three quarters of the moving boxes are
// walkers, the rest shots; walkers meet plants, rows and shots, nothing else pairs. With 0,
// every box may pair with every box but static ones with each other.
//
// BM_Versus runs both sides on twin fields within each repetition, a chunk of steps of one and
// then of the other, taking turns at going first, so a busy machine weighs on both alike; each
// repetition reports both costs and their ratio. Times are the thread's CPU time.
//
// Counters: ours_ns and box2d_ns per step, box2d_over_ours, pairs = overlapping pairs after the
// step, events = Enters + Exits per step, allocs = operator new calls per step of ours.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "support/alloc_count.h"
#include "platform/trigger_world.h"

namespace {

using hr::Aabb;

constexpr float kDt = 0.02f;
constexpr int kRows = 6;
constexpr int kWarmup = 3000;  // long enough for every buffer to reach its high-water mark
enum Layer : uint32_t { kRowLayer, kPlantLayer, kWalkerLayer, kShotLayer, kLayerCount };

// The field, identical for both sides: statics first, then the moving boxes.
struct Field {
  std::vector<Aabb> boxes;
  std::vector<uint32_t> layer;
  std::vector<bool> is_static;
  std::vector<float> speed;      // per moving box
  std::vector<float> dx;         // this step's displacement, 0 when put back at the edge
  size_t first_mover = 0;
  bool collide[kLayerCount][kLayerCount];

  Field(int movers, bool layered) {
    auto row_y = [](int r) { return 1.0f + 1.6f * static_cast<float>(r); };
    for (int r = 0; r < kRows; ++r) add({-1, row_y(r) - 0.1f, 21, row_y(r) + 0.1f}, kRowLayer, true);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 9; ++c) {
        const float x = 2.0f + 1.8f * static_cast<float>(c), y = row_y(r);
        add({x - 0.35f, y - 0.4f, x + 0.35f, y + 0.4f}, kPlantLayer, true);
      }
    first_mover = boxes.size();
    std::mt19937 rng(42);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    for (int i = 0; i < movers; ++i) {
      const float y = row_y(static_cast<int>(rng() % kRows)) + uniform(-0.3f, 0.3f);
      const float x = uniform(0, 22), w = uniform(0.1f, 1), h = uniform(0.1f, 1);
      add({x - w / 2, y - h / 2, x + w / 2, y + h / 2}, i % 4 == 3 ? kShotLayer : kWalkerLayer, false);
      speed.push_back(uniform(0.2f, 3));
    }
    dx.assign(speed.size(), 0);
    for (auto& row : collide)
      for (bool& c : row) c = !layered;
    if (layered)
      for (uint32_t other : {kRowLayer, kPlantLayer, kShotLayer})
        collide[kWalkerLayer][other] = collide[other][kWalkerLayer] = true;
  }
  void add(Aabb b, uint32_t l, bool s) {
    boxes.push_back(b);
    layer.push_back(l);
    is_static.push_back(s);
  }
  void step() {
    for (size_t i = 0; i < speed.size(); ++i) {
      Aabb& b = boxes[first_mover + i];
      float d = -speed[i] * kDt;
      if (b.max_x + d < -1.5f) d = 23.5f;
      b.min_x += d;
      b.max_x += d;
      dx[i] = d > 0 ? 0 : d;  // putting back is a teleport, not motion
    }
  }
};

using EventList = std::vector<std::tuple<int, uint32_t, uint32_t>>;  // (0 Exit / 1 Enter, a, b)

class HedgerowSide {
 public:
  explicit HedgerowSide(const Field& f) {
    for (uint32_t a = 0; a < kLayerCount; ++a)
      for (uint32_t b = 0; b < kLayerCount; ++b) m_world.set_layers_collide(a, b, f.collide[a][b]);
    for (size_t i = 0; i < f.boxes.size(); ++i) {
      hr::ProxyDef d;
      d.box = f.boxes[i];
      d.layer = f.layer[i];
      d.is_static = f.is_static[i];
      d.user = i;
      m_world.create(d);
    }
    m_world.update();
    m_world.clear_events();
  }
  void step(const Field& f) {
    m_world.clear_events();
    for (size_t i = f.first_mover; i < f.boxes.size(); ++i) m_world.set_box(static_cast<hr::ProxyId>(i), f.boxes[i]);
    m_world.update();
  }
  size_t event_count() const { return m_world.events().size(); }
  size_t pair_count() const { return m_world.pair_count(); }
  EventList events() const {
    EventList out;
    for (const hr::TriggerEvent& e : m_world.events())
      out.emplace_back(e.kind == hr::TriggerEvent::Kind::Enter ? 1 : 0, static_cast<uint32_t>(e.user_a),
                       static_cast<uint32_t>(e.user_b));
    return out;
  }

 private:
  hr::TriggerWorld m_world;
};

class Box2DSide {
 public:
  explicit Box2DSide(const Field& f) : m_field(f), m_edges(f.boxes.size()) {
    for (size_t i = 0; i < f.boxes.size(); ++i)
      m_proxy.push_back(m_bp.CreateProxy(to_b2(f.boxes[i]), reinterpret_cast<void*>(static_cast<uintptr_t>(i))));
    step_pairs();
    m_events.clear();
  }
  void step(const Field& f) {
    m_events.clear();
    for (size_t i = f.first_mover; i < f.boxes.size(); ++i)
      m_bp.MoveProxy(m_proxy[i], to_b2(f.boxes[i]), b2Vec2(f.dx[i - f.first_mover], 0));
    step_pairs();
  }
  // Box2D's pair callback: a pair of fat boxes began to overlap (or one of them moved).
  void AddPair(void* user_a, void* user_b) {
    uint32_t a = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(user_a));
    uint32_t b = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(user_b));
    if (a == b) return;
    if (a > b) std::swap(a, b);
    if ((m_field.is_static[a] && m_field.is_static[b]) || !m_field.collide[m_field.layer[a]][m_field.layer[b]]) return;
    const std::vector<uint32_t>& shorter = m_edges[a].size() < m_edges[b].size() ? m_edges[a] : m_edges[b];
    for (uint32_t c : shorter)
      if (m_contacts[c].a == a && m_contacts[c].b == b) return;
    uint32_t c;
    if (!m_free.empty()) {
      c = m_free.back();
      m_free.pop_back();
    } else {
      c = static_cast<uint32_t>(m_contacts.size());
      m_contacts.emplace_back();
    }
    m_contacts[c] = {a, b, false, true};
    m_edges[a].push_back(c);
    m_edges[b].push_back(c);
  }
  size_t event_count() const { return m_events.size(); }
  size_t pair_count() const { return m_touching; }
  EventList events() const { return m_events; }

 private:
  struct Contact {
    uint32_t a, b;
    bool touching, live;
  };
  static b2AABB to_b2(const Aabb& b) {
    b2AABB out;
    out.lowerBound.Set(b.min_x, b.min_y);
    out.upperBound.Set(b.max_x, b.max_y);
    return out;
  }
  static bool overlap(const Aabb& p, const Aabb& q) {
    return p.min_x <= q.max_x && q.min_x <= p.max_x && p.min_y <= q.max_y && q.min_y <= p.max_y;
  }
  void unedge(uint32_t proxy, uint32_t c) {
    std::vector<uint32_t>& e = m_edges[proxy];
    *std::find(e.begin(), e.end(), c) = e.back();
    e.pop_back();
  }
  void step_pairs() {
    m_bp.UpdatePairs(this);
    const size_t exits = m_events.size();
    for (uint32_t c = 0; c < m_contacts.size(); ++c) {
      Contact& k = m_contacts[c];
      if (!k.live) continue;
      if (!m_bp.TestOverlap(m_proxy[k.a], m_proxy[k.b])) {
        if (k.touching) {
          m_events.emplace_back(0, k.a, k.b);
          --m_touching;
        }
        k.live = false;
        unedge(k.a, c);
        unedge(k.b, c);
        m_free.push_back(c);
        continue;
      }
      const bool touching = overlap(m_field.boxes[k.a], m_field.boxes[k.b]);
      if (touching != k.touching) {
        m_events.emplace_back(touching ? 1 : 0, k.a, k.b);
        m_touching += touching ? 1 : -1;
        k.touching = touching;
      }
    }
    // The same order as the trigger world: Exits by (a, b), then Enters by (a, b).
    std::sort(m_events.begin() + static_cast<std::ptrdiff_t>(exits), m_events.end());
  }

  const Field& m_field;
  b2BroadPhase m_bp;
  std::vector<int32> m_proxy;
  std::vector<Contact> m_contacts;
  std::vector<uint32_t> m_free;
  std::vector<std::vector<uint32_t>> m_edges;
  EventList m_events;
  size_t m_touching = 0;
};

// The thread's own CPU time: on a shared machine, wall time counts the other programs too.
double cpu_ns() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e9 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec);
}

constexpr int kChunk = 100;  // steps of one side before the other takes its turn

void BM_Versus(benchmark::State& state) {
  const int movers = static_cast<int>(state.range(0));
  const bool layered = state.range(1) != 0;
  // Twin fields: the steps are the same numbers on both, so both sides see the same motion.
  Field ours_field(movers, layered), peer_field(movers, layered);
  HedgerowSide ours(ours_field);
  Box2DSide peer(peer_field);
  for (int i = 0; i < kWarmup; ++i) {
    ours_field.step();
    ours.step(ours_field);
    peer_field.step();
    peer.step(peer_field);
  }
  double ours_ns = 0, peer_ns = 0;
  size_t events = 0, steps = 0;
  uint64_t allocs = 0;
  bool ours_first = true;
  const auto run_ours = [&] {
    const uint64_t a = hr::bench::allocations();
    const double t0 = cpu_ns();
    for (int i = 0; i < kChunk; ++i) {
      ours_field.step();
      ours.step(ours_field);
      events += ours.event_count();
    }
    ours_ns += cpu_ns() - t0;
    allocs += hr::bench::allocations() - a;
  };
  const auto run_peer = [&] {
    const double t0 = cpu_ns();
    for (int i = 0; i < kChunk; ++i) {
      peer_field.step();
      peer.step(peer_field);
      benchmark::ClobberMemory();
    }
    peer_ns += cpu_ns() - t0;
  };
  for (auto _ : state) {
    const double before = ours_ns + peer_ns;
    if (ours_first) run_ours(), run_peer();
    else run_peer(), run_ours();
    ours_first = !ours_first;
    steps += kChunk;
    state.SetIterationTime((ours_ns + peer_ns - before) * 1e-9);
  }
  const double n = static_cast<double>(steps);
  state.counters["ours_ns"] = ours_ns / n;
  state.counters["box2d_ns"] = peer_ns / n;
  state.counters["box2d_over_ours"] = ours_ns > 0 ? peer_ns / ours_ns : 0;
  state.counters["allocs"] = static_cast<double>(allocs) / n;
  state.counters["events"] = static_cast<double>(events) / n;
  state.counters["pairs"] = static_cast<double>(ours.pair_count());
}

void field_args(benchmark::internal::Benchmark* b) {
  for (int layered : {0, 1})
    for (int n : {64, 256, 1024}) b->Args({n, layered});
  b->ArgNames({"N", "layered"})->Iterations(40)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Versus)->Apply(field_args);

// Not timed: both sides must report the very same Enters and Exits, step for step.
bool same_events(int movers, bool layered, int steps) {
  Field field(movers, layered);
  HedgerowSide ours(field);
  Box2DSide peer(field);
  for (int s = 0; s < steps; ++s) {
    field.step();
    ours.step(field);
    peer.step(field);
    if (ours.events() != peer.events()) {
      std::fprintf(stderr, "N=%d layered=%d: the event lists differ at step %d (%zu vs %zu events)\n", movers,
                   layered, s, ours.event_count(), peer.event_count());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  for (bool layered : {false, true})
    for (int n : {64, 256, 1024})
      if (!same_events(n, layered, 600)) return 1;
  std::printf("checked: both sides give identical Enter/Exit lists for 600 steps of every field\n");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
