// The trigger world on its own: pairs, buffered entries and exits, layers and queries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/trigger_world.h"

namespace hr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = TriggerEvent::Kind;

// Events as "+a:b" (Enter) and "-a:b" (Exit), so expectations read as a sequence.
std::vector<std::string> describe(const std::vector<TriggerEvent>& events) {
  std::vector<std::string> out;
  for (const TriggerEvent& e : events)
    out.push_back((e.kind == Kind::Enter ? "+" : "-") + std::to_string(e.a) + ":" + std::to_string(e.b));
  return out;
}

struct World {
  TriggerWorld w;
  ProxyId box(float x0, float y0, float x1, float y1, uint32_t layer = 0, bool is_static = false) {
    ProxyDef d;
    d.box = {x0, y0, x1, y1};
    d.layer = layer;
    d.is_static = is_static;
    d.user = 1000 + next_user++;
    return w.create(d);
  }
  // Runs one step and hands back its events.
  std::vector<std::string> step() {
    w.update();
    return take();
  }
  std::vector<std::string> take() {
    auto out = describe(w.events());
    w.clear_events();
    return out;
  }
  uint64_t next_user = 0;
};

TEST(TriggerWorldPairs, MoveEntersAtTouchingEdgeAndExitsWhenApart) {
  World f;
  const ProxyId a = f.box(0, 0, 1, 1);
  const ProxyId b = f.box(3, 0, 4, 1);
  EXPECT_TRUE(f.step().empty());

  f.w.set_box(a, {2, 0, 3, 1});  // shares the edge x = 3
  f.w.update();
  ASSERT_EQ(f.w.events().size(), 1u);
  const TriggerEvent e = f.w.events()[0];
  EXPECT_EQ(e.kind, Kind::Enter);
  EXPECT_EQ(e.a, a);
  EXPECT_EQ(e.b, b);
  EXPECT_EQ(e.user_a, 1000u);
  EXPECT_EQ(e.user_b, 1001u);
  f.w.clear_events();

  f.w.set_box(a, {3.2f, 0.2f, 3.8f, 0.8f});  // deeper inside: the same overlap
  EXPECT_TRUE(f.step().empty());
  f.w.set_box(a, {4.01f, 0, 5, 1});
  EXPECT_THAT(f.step(), ElementsAre("-0:1"));
  EXPECT_FALSE(f.w.is_pair(a, b));
}

TEST(TriggerWorldPairs, ResizingAContinuingOverlapFiresNothing) {
  World f;
  const ProxyId a = f.box(0, 0, 1, 1);
  f.box(0.5f, 0.5f, 2, 2);
  EXPECT_THAT(f.step(), ElementsAre("+0:1"));
  for (Aabb b : {Aabb{-5, -5, 5, 5}, Aabb{0.5f, 0.5f, 0.5f, 0.5f}, Aabb{0, 0, 0.6f, 0.5f}}) {
    f.w.set_box(a, b);
    EXPECT_TRUE(f.step().empty());
  }
  f.w.set_box(a, {0, 0, 0.4f, 0.4f});
  EXPECT_THAT(f.step(), ElementsAre("-0:1"));
}

TEST(TriggerWorldPairs, DisableDropsPairsAtOnceAndEnableEntersAfresh) {
  World f;
  const ProxyId a = f.box(0, 0, 1, 1);
  const ProxyId b = f.box(0, 0, 1, 1);
  f.box(0.5f, 0, 2, 1);
  EXPECT_THAT(f.step(), ElementsAre("+0:1", "+0:2", "+1:2"));

  // Off and on again within one step: Exits at once, fresh Enters at the update.
  f.w.set_enabled(a, false);
  EXPECT_THAT(describe(f.w.events()), ElementsAre("-0:1", "-0:2"));
  EXPECT_FALSE(f.w.is_pair(a, b));
  EXPECT_EQ(f.w.pair_count(), 1u);
  f.w.set_enabled(a, true);
  EXPECT_THAT(f.step(), ElementsAre("-0:1", "-0:2", "+0:1", "+0:2"));

  // Both members off: one Exit for their pair; nothing while off.
  f.w.set_enabled(a, false);
  f.w.set_enabled(b, false);
  EXPECT_THAT(f.step(), ElementsAre("-0:1", "-0:2", "-1:2"));
  EXPECT_TRUE(f.step().empty());
  EXPECT_FALSE(f.w.proxy(a).enabled);
  f.w.set_enabled(b, true);
  EXPECT_THAT(f.step(), ElementsAre("+1:2"));
}

TEST(TriggerWorldPairs, StaticProxiesPairOnlyWithMovingOnes) {
  World f;
  f.box(0, 0, 10, 1, 0, true);  // a lane-wide row trigger
  f.box(2, 0, 3, 1, 0, true);   // a plant on it
  const ProxyId unit = f.box(20, 0, 21, 1);
  EXPECT_TRUE(f.step().empty());
  f.w.set_box(unit, {2.5f, 0.5f, 3.5f, 1.5f});
  EXPECT_THAT(f.step(), ElementsAre("+0:2", "+1:2"));
}

TEST(TriggerWorldPairs, LayerMatrixAndLayerChanges) {
  World f;
  const ProxyId a = f.box(0, 0, 1, 1, 1);
  f.box(0, 0, 1, 1, 2);
  f.box(0, 0, 1, 1, 3);
  f.w.set_layers_collide(2, 1, false);
  EXPECT_FALSE(f.w.layers_collide(1, 2));
  EXPECT_TRUE(f.w.layers_collide(1, 3));
  EXPECT_THAT(f.step(), ElementsAre("+0:2", "+1:2"));

  // Away to a layer that meets none of them: ends at the next update, not at once.
  for (uint32_t other : {2u, 3u}) f.w.set_layers_collide(5, other, false);
  f.w.set_layer(a, 5);
  EXPECT_TRUE(f.w.events().empty());
  EXPECT_THAT(f.step(), ElementsAre("-0:2"));
  // Back: fresh entries, the newly allowed ones included.
  f.w.set_layers_collide(1, 2, true);
  f.w.set_layer(a, 1);
  EXPECT_THAT(f.step(), ElementsAre("+0:1", "+0:2"));
  // Away and back before the update is no change.
  f.w.set_layer(a, 5);
  f.w.set_layer(a, 1);
  EXPECT_TRUE(f.step().empty());
  // A matrix edit ends existing pairs too.
  f.w.set_layers_collide(1, 1, false);
  f.w.set_layers_collide(3, 1, false);
  EXPECT_THAT(f.step(), ElementsAre("-0:2"));
}

TEST(TriggerWorldPairs, DestroyEndsPairsAndReusesIdsOnlyAfterUpdate) {
  World f;
  const ProxyId a = f.box(0, 0, 1, 1);
  const ProxyId b = f.box(0, 0, 1, 1);
  const ProxyId c = f.box(0, 0, 1, 1);
  EXPECT_THAT(f.step(), ElementsAre("+0:1", "+0:2", "+1:2"));

  f.w.destroy(a);
  ASSERT_EQ(f.w.events().size(), 2u);
  EXPECT_EQ(f.w.events()[0].user_a, 1000u);  // the destroyed proxy's own value
  f.w.destroy(b);
  EXPECT_FALSE(f.w.contains(a));
  EXPECT_THAT(f.take(), ElementsAre("-0:1", "-0:2", "-1:2"));

  // A proxy gone before any update never had pairs.
  const ProxyId fresh = f.box(0, 0, 1, 1);
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
  f.w.destroy(fresh);
  EXPECT_TRUE(f.step().empty());
  EXPECT_EQ(f.w.proxy_count(), 1u);

  const ProxyId reused = f.box(0, 0, 1, 1);
  EXPECT_TRUE(reused == a || reused == b || reused == fresh);
  const auto [lo, hi] = std::minmax(reused, c);
  EXPECT_THAT(f.step(), ElementsAre("+" + std::to_string(lo) + ":" + std::to_string(hi)));
}

TEST(TriggerWorldPairs, EventsOfAStepAreExitsThenEntersEachByIds) {
  // The same field reached by different call orders gives the same batch.
  std::vector<std::string> batches[2];
  for (int run = 0; run < 2; ++run) {
    World f;
    std::vector<ProxyId> ids;
    for (int i = 0; i < 6; ++i) ids.push_back(f.box(float(i) * 3, 0, float(i) * 3 + 1, 1));
    for (int i = 0; i < 6; i += 2) f.w.set_box(ids[i], {float(i + 1) * 3, 0, float(i + 1) * 3 + 1, 1});
    f.step();
    // 0 and 5 meet at x = 15, 1 and 4 at x = 3; 3 is switched off between the moves.
    const float target[6] = {15, 3, 9, 0, 3, 15};
    const std::vector<int> order = run == 0 ? std::vector<int>{0, 2, 4, 1, 3, 5} : std::vector<int>{5, 3, 1, 4, 2, 0};
    for (int i : order) {
      if (i == 3) f.w.set_enabled(ids[3], false);
      else f.w.set_box(ids[i], {target[i], 0, target[i] + 1, 1});
    }
    batches[run] = f.step();
  }
  EXPECT_THAT(batches[0], ElementsAre("-0:1", "-2:3", "-4:5", "+0:5", "+1:4"));
  EXPECT_EQ(batches[0], batches[1]);
}

TEST(TriggerWorldQueries, InclusiveEdgesMaskOrderAndFreshProxies) {
  World f;
  f.box(0, 0, 1, 1, 0);                       // 0
  f.box(1, 0, 2, 1, 1);                       // 1: touches 0 at x = 1
  f.box(0, 2, 2, 2, 2);                       // 2: zero high
  const ProxyId off = f.box(0, 0, 2, 2, 0);   // 3
  f.w.set_enabled(off, false);
  f.w.update();
  const ProxyId late = f.box(5, 5, 6, 6);     // 4: not yet seen by an update
  f.w.set_box(1, {1, 0, 2, 1.5f});

  struct Case {
    const char* what;
    Aabb box;
    uint32_t mask;
    std::vector<ProxyId> want;
  };
  const Case cases[] = {
      {"shared edge", {1, 0.5f, 1, 0.5f}, ~0u, {0, 1}},
      {"corner", {2, 1.5f, 2, 1.5f}, ~0u, {1}},
      {"moved since update", {1.5f, 1.2f, 1.5f, 1.2f}, ~0u, {1}},
      {"zero-high query on a top edge", {-1, 1, 3, 1}, ~0u, {0, 1}},
      {"zero-high box met by a zero-high query", {0.5f, 2, 0.7f, 2}, ~0u, {2}},
      {"layer mask", {-9, -9, 9, 9}, 0b101u, {0, 2, late}},
      {"created since update", {5.5f, 6, 5.5f, 6}, ~0u, {late}},
      {"empty mask", {-9, -9, 9, 9}, 0u, {}},
      {"miss", {3, 3, 4, 4}, ~0u, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ProxyId> got{99};  // results are appended
    if (c.box.min_x == c.box.max_x && c.box.min_y == c.box.max_y)
      f.w.query_point(c.box.min_x, c.box.min_y, c.mask, got);
    else
      f.w.query_box(c.box, c.mask, got);
    std::vector<ProxyId> want{99};
    want.insert(want.end(), c.want.begin(), c.want.end());
    EXPECT_EQ(got, want);
  }
}

TEST(TriggerWorldErrors, BadCallsNameTheFaultAndChangeNothing) {
  World f;
  const ProxyId a = f.box(0, 0, 1, 1);
  const ProxyId gone = f.box(0, 0, 1, 1);
  f.w.destroy(gone);
  std::vector<ProxyId> out;
  const float nan = std::nanf("");
  struct Case {
    const char* fault;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"no proxy with id 7", [&] { f.w.set_box(7, {0, 0, 1, 1}); }},
      {"no proxy with id 1", [&] { f.w.destroy(gone); }},
      {"no proxy with id 1", [&] { (void)f.w.proxy(gone); }},
      {"layer 32", [&] { f.w.set_layer(a, 32); }},
      {"layer 40", [&] { f.w.set_layers_collide(0, 40, false); }},
      {"layer 32", [&] { ProxyDef d; d.layer = 32; f.w.create(d); }},
      {"bad box", [&] { f.w.set_box(a, {2, 0, 1, 1}); }},
      {"bad box", [&] { f.w.set_box(a, {0, nan, 1, 1}); }},
      {"bad box", [&] { f.w.query_box({0, 1, 1, 0}, ~0u, out); }},
      {"NaN", [&] { f.w.query_point(nan, 0, ~0u, out); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.fault));
    }
  }
  EXPECT_EQ(f.w.proxy_count(), 1u);
  EXPECT_EQ(f.w.proxy(a).layer, 0u);
  EXPECT_EQ(f.w.proxy(a).box.max_x, 1.0f);
}

// A brute-force model of the same rules, checked against the world over many random steps.
struct Reference {
  std::map<ProxyId, ProxyDef> defs;
  std::set<std::pair<ProxyId, ProxyId>> pairs;
  bool collide[32][32];
  std::vector<std::tuple<int, ProxyId, ProxyId, uint64_t, uint64_t>> pending_exits;

  Reference() { std::fill(&collide[0][0], &collide[0][0] + 32 * 32, true); }
  static bool overlap(const Aabb& p, const Aabb& q) {
    return p.min_x <= q.max_x && q.min_x <= p.max_x && p.min_y <= q.max_y && q.min_y <= p.max_y;
  }
  void drop(ProxyId id) {
    for (auto it = pairs.begin(); it != pairs.end();) {
      if (it->first == id || it->second == id) {
        pending_exits.emplace_back(0, it->first, it->second, defs[it->first].user, defs[it->second].user);
        it = pairs.erase(it);
      } else {
        ++it;
      }
    }
  }
  std::vector<std::tuple<int, ProxyId, ProxyId, uint64_t, uint64_t>> update() {
    std::set<std::pair<ProxyId, ProxyId>> now;
    for (auto& [a, da] : defs)
      for (auto& [b, db] : defs)
        if (a < b && da.enabled && db.enabled && !(da.is_static && db.is_static) && collide[da.layer][db.layer] &&
            overlap(da.box, db.box))
          now.insert({a, b});
    auto out = pending_exits;
    pending_exits.clear();
    for (auto& p : pairs)
      if (!now.count(p)) out.emplace_back(0, p.first, p.second, defs[p.first].user, defs[p.second].user);
    std::sort(out.begin(), out.end());
    for (auto& p : now)
      if (!pairs.count(p)) out.emplace_back(1, p.first, p.second, defs[p.first].user, defs[p.second].user);
    pairs = now;
    return out;
  }
  std::vector<ProxyId> query(const Aabb& box, uint32_t mask) const {
    std::vector<ProxyId> out;
    for (auto& [id, d] : defs)
      if (d.enabled && ((mask >> d.layer) & 1u) && overlap(d.box, box)) out.push_back(id);
    return out;
  }
};

TEST(TriggerWorldRandom, MatchesBruteForceOverManySteps) {
  // Spread: boxes anywhere. Piled: most boxes share one of two x across all heights, as units
  // stopped at a wall do, and some are tall enough to reach many bands.
  for (const bool piled : {false, true})
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << (piled ? " piled" : " spread"));
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    // Quarter-unit coordinates, so that touching edges and zero-sized boxes come up often.
    auto coord = [&](int n) { return static_cast<float>(pick(n)) * 0.25f; };
    auto random_box = [&] {
      const float x = piled && pick(4) != 0 ? 6 + 0.25f * static_cast<float>(pick(2)) : coord(48), y = coord(40);
      // One box in eight is a lane-wide strip; piled, one in ten is tall.
      const float w = pick(8) == 0 ? 8 + coord(16) : coord(6), h = piled && pick(10) == 0 ? 4 + coord(40) : coord(6);
      return Aabb{x - 4, y - 4, x - 4 + w, y - 4 + h};
    };
    TriggerWorld w;
    Reference ref;
    uint64_t next_user = 1;
    std::vector<ProxyId> live;
    auto make = [&] {
      ProxyDef d;
      d.box = random_box();
      d.layer = static_cast<uint32_t>(pick(4));
      d.is_static = pick(4) == 0;
      d.enabled = pick(8) != 0;
      d.user = next_user++;
      const ProxyId id = w.create(d);
      ASSERT_FALSE(ref.defs.count(id));
      ref.defs[id] = d;
      live.push_back(id);
    };
    for (int i = 0; i < 40; ++i) make();

    for (int step = 0; step < 300; ++step) {
      const int ops = 1 + pick(30);
      for (int op = 0; op < ops && !live.empty(); ++op) {
        const size_t k = static_cast<size_t>(pick(static_cast<int>(live.size())));
        const ProxyId id = live[k];
        ProxyDef& d = ref.defs[id];
        switch (pick(16)) {
          case 0: {  // destroy
            w.destroy(id);
            ref.drop(id);
            ref.defs.erase(id);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(k));
            break;
          }
          case 1: make(); break;
          case 2: {
            const bool on = pick(2) == 0;
            w.set_enabled(id, on);
            if (d.enabled && !on) ref.drop(id);
            d.enabled = on;
            break;
          }
          case 3: {
            d.layer = static_cast<uint32_t>(pick(4));
            w.set_layer(id, d.layer);
            break;
          }
          case 4: {
            const uint32_t a = static_cast<uint32_t>(pick(4)), b = static_cast<uint32_t>(pick(4));
            const bool on = pick(3) != 0;
            w.set_layers_collide(a, b, on);
            ref.collide[a][b] = ref.collide[b][a] = on;
            break;
          }
          case 5: {
            d.box = random_box();
            w.set_box(id, d.box);
            break;
          }
          default: {  // a small step, as most units move
            const float dx = coord(3) - 0.25f, dy = coord(3) - 0.25f;
            d.box = {d.box.min_x + dx, d.box.min_y + dy, d.box.max_x + dx, d.box.max_y + dy};
            w.set_box(id, d.box);
          }
        }
      }
      // Queries see the boxes as they are now, before the update.
      const Aabb q = random_box();
      const uint32_t mask = static_cast<uint32_t>(rng());
      std::vector<ProxyId> got;
      w.query_box(q, mask, got);
      ASSERT_EQ(got, ref.query(q, mask)) << "step " << step;

      w.update();
      std::vector<std::tuple<int, ProxyId, ProxyId, uint64_t, uint64_t>> events;
      for (const TriggerEvent& e : w.events())
        events.emplace_back(e.kind == Kind::Enter ? 1 : 0, e.a, e.b, e.user_a, e.user_b);
      w.clear_events();
      ASSERT_EQ(events, ref.update()) << "step " << step;
      ASSERT_EQ(w.pair_count(), ref.pairs.size());
    }
  }
}

}  // namespace
}  // namespace hr::test

namespace hr::test {
namespace {

// A crowd that grows past the point where the world changes how it sweeps and shrinks back, with
// a step where everything piles on one spot (a burst of pairs the pair table must grow for, then
// shed) and the layer matrix edited on the way.
TEST(TriggerWorldRandom, CrowdGrowingShrinkingAndPilingMatchesBruteForce) {
  std::mt19937 rng(7);
  auto unit = [&] { return std::uniform_real_distribution<float>(0, 1)(rng); };
  // Quarter-unit corners, so that boxes of different kinds often begin at one x and touch.
  auto quarter = [&](float most) { return std::floor(4 * most * unit()) / 4; };
  auto scatter = [&] {
    const float x = quarter(20), y = quarter(10), w = quarter(1), h = quarter(1);
    return Aabb{x, y, x + w, y + h};
  };
  TriggerWorld w;
  Reference ref;
  std::vector<ProxyId> live;
  uint64_t next_user = 1;
  auto make = [&](bool is_static) {
    ProxyDef d;
    d.box = is_static ? Aabb{-1, 10 * unit(), 21, 0} : scatter();
    if (is_static) d.box.max_y = d.box.min_y + 0.2f;  // a lane-wide row trigger
    d.layer = static_cast<uint32_t>(rng() % 3);
    d.is_static = is_static;
    d.user = next_user++;
    const ProxyId id = w.create(d);
    ref.defs[id] = d;
    live.push_back(id);
  };
  for (int i = 0; i < 6; ++i) make(true);
  for (int i = 0; i < 100; ++i) make(false);

  for (int step = 0; step < 240; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step << ", " << live.size() << " boxes");
    const bool growing = step < 120;
    for (int k = 0; k < 4; ++k) {
      if (growing) {
        make(false);
      } else if (live.size() > 20) {
        const size_t at = rng() % live.size();
        w.destroy(live[at]);
        ref.drop(live[at]);
        ref.defs.erase(live[at]);
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
    if (step == 60) {
      w.set_layers_collide(1, 1, false);
      ref.collide[1][1] = false;
    }
    for (ProxyId id : live) {
      ProxyDef& d = ref.defs[id];
      if (d.is_static) continue;
      if (step == 100) {
        d.box = {5, 5, 5.5f, 5.5f};  // the pile
      } else if (step == 101 || unit() < 0.05f) {
        d.box = scatter();
      } else {
        const float dx = 0.25f * static_cast<float>(static_cast<int>(rng() % 3) - 1);
        d.box = {d.box.min_x + dx, d.box.min_y, d.box.max_x + dx, d.box.max_y};
      }
      w.set_box(id, d.box);
      if (unit() < 0.02f) {
        const bool on = !d.enabled;
        w.set_enabled(id, on);
        if (!on) ref.drop(id);
        d.enabled = on;
      }
    }
    w.update();
    std::vector<std::tuple<int, ProxyId, ProxyId, uint64_t, uint64_t>> events;
    for (const TriggerEvent& e : w.events())
      events.emplace_back(e.kind == Kind::Enter ? 1 : 0, e.a, e.b, e.user_a, e.user_b);
    w.clear_events();
    ASSERT_EQ(events, ref.update());
    ASSERT_EQ(w.pair_count(), ref.pairs.size());
  }
}

}  // namespace
}  // namespace hr::test
