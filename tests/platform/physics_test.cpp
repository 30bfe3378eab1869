// Box triggers on objects: entries and exits reach both objects after the step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics.h"
#include "support/test_components.h"

namespace hr::test {
namespace {

using ::testing::ElementsAre;

struct Field : EngineFixture {
  GameObject* box(const std::string& name, Vec2 at, Vec2 size, int layer = 0, bool is_static = false) {
    GameObject* o = engine.create_object(name);
    o->set_local_position({at.x, at.y, 0});
    o->set_layer(layer);
    auto r = std::make_unique<Recorder>();
    r->label = name;
    o->add_component(std::move(r));
    auto c = std::make_unique<BoxCollider>();
    c->size = size;
    c->is_static = is_static;
    o->add_component(std::move(c));
    return o;
  }
  std::vector<std::string> triggers() {
    std::vector<std::string> out;
    for (auto& l : journal())
      if (l.find(":enter") != std::string::npos || l.find(":exit") != std::string::npos) out.push_back(l);
    journal().clear();
    return out;
  }
};

class Killer : public Component {
  HR_COMPONENT(Killer, Component)
 public:
  void on_trigger_enter(BoxCollider& other) override { Engine::current()->destroy(&other.game_object()); }
};

TEST(Triggers, EntryAndExitReachBothObjects) {
  Field f;
  GameObject* row = f.box("row", {0, 0}, {20, 0.4f}, 0, true);
  GameObject* unit = f.box("unit", {5, 3}, {0.5f, 1});
  f.frames(1);
  EXPECT_TRUE(f.triggers().empty());
  unit->set_local_position({5, 0, 0});
  f.frames(1);
  EXPECT_THAT(f.triggers(), ElementsAre("row:enter unit", "unit:enter row"));
  unit->set_local_position({5, -3, 0});
  f.frames(1);
  EXPECT_THAT(f.triggers(), ElementsAre("row:exit unit", "unit:exit row"));
  (void)row;
}

TEST(Triggers, ResizeOrMoveOfAContinuingOverlapFiresNothing) {
  Field f;
  f.box("a", {0, 0}, {1, 1});
  GameObject* b = f.box("b", {0.5f, 0}, {1, 1});
  f.frames(1);
  f.triggers();
  b->get_component<BoxCollider>()->size = {3, 0.2f};
  b->get_component<BoxCollider>()->offset = {0.1f, 0};
  b->set_local_scale({-1, 1});
  f.frames(3);
  EXPECT_TRUE(f.triggers().empty());
}

TEST(Triggers, DisableDropsPairsAtOnceAndEnableGivesFreshEntries) {
  Field f;
  f.box("a", {0, 0}, {1, 1});
  GameObject* b = f.box("b", {0, 0}, {1, 1});
  f.frames(1);
  f.triggers();
  auto* c = b->get_component<BoxCollider>();
  c->set_enabled(false);
  c->set_enabled(true);  // off and on again before the next step
  f.frames(1);
  EXPECT_THAT(f.triggers(), ElementsAre("a:exit b", "b:exit a", "a:enter b", "b:enter a"));
  b->set_active(false);
  f.frames(1);
  EXPECT_THAT(f.triggers(), ElementsAre("a:exit b", "b:exit a"));
}

TEST(Triggers, StaticFixturesNeverPair) {
  Field f;
  f.box("a", {0, 0}, {1, 1}, 0, true);
  f.box("b", {0, 0}, {1, 1}, 0, true);
  f.frames(2);
  EXPECT_TRUE(f.triggers().empty());
}

TEST(Triggers, LayerChangeReevaluatesPairs) {
  Field f;
  f.engine.physics().set_layers_collide(12, 0, false);
  f.box("row", {0, 0}, {20, 1}, 0, true);
  GameObject* unit = f.box("unit", {0, 0}, {1, 1}, 11);
  f.frames(1);
  EXPECT_THAT(f.triggers(), ElementsAre("row:enter unit", "unit:enter row"));
  unit->set_layer(12);  // registered: the row triggers no longer see it
  f.frames(1);
  EXPECT_THAT(f.triggers(), ElementsAre("row:exit unit", "unit:exit row"));
  unit->set_layer(11);  // put back: the next trigger registers it again
  f.frames(1);
  EXPECT_THAT(f.triggers(), ElementsAre("row:enter unit", "unit:enter row"));
}

TEST(Triggers, DestroyedReceiverMidDispatchIsSafe) {
  Field f;
  GameObject* a = f.box("a", {0, 0}, {1, 1});
  a->add_component<Killer>();
  GameObject* b = f.box("b", {0, 0}, {1, 1});
  const ObjectHandle hb = b->handle();
  f.frames(1);
  f.frames(1);
  EXPECT_FALSE(hb);
}

TEST(Queries, InclusiveEdgesLayerMaskOrderAndFreshColliders) {
  Field f;
  f.box("left", {0, 0}, {2, 2});
  f.box("right", {2, 0}, {2, 2}, 5);
  f.frames(1);
  GameObject* fresh = f.box("fresh", {1, 0}, {0.2f, 0.2f});  // created this frame, before any step
  std::vector<BoxCollider*> hits;
  f.engine.physics().query_point({1, 0}, hits);  // on the shared edge of left and right
  std::vector<std::string> names;
  for (auto* c : hits) names.push_back(c->game_object().name());
  EXPECT_THAT(names, ElementsAre("left", "right", "fresh"));

  hits.clear();
  f.engine.physics().query_point({1, 0}, hits, 1u << 5);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->game_object().name(), "right");

  hits.clear();  // a box 2 wide and 0 high still finds what it touches
  f.engine.physics().query_box({3, 1}, {2, 0}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->game_object().name(), "right");
  (void)fresh;
}

// Boxes are rebuilt only when what they are made of changed since the last sync: every change
// must still reach the next query, however it was made and however often the box was read.
TEST(Queries, SeeEveryChangeSinceTheLastSync) {
  struct Case {
    const char* what;
    void (*change)(GameObject& parent, GameObject& child, BoxCollider& box);
    Vec2 now_at, no_longer_at;
  };
  const Case cases[] = {
      {"parent moved", [](GameObject& p, GameObject&, BoxCollider&) { p.set_local_position({3, 0, 0}); }, {4, 0}, {0, 0}},
      {"parent moved twice before a read",
       [](GameObject& p, GameObject&, BoxCollider&) {
         p.set_local_position({1, 0, 0});
         p.set_local_position({3, 0, 0});
       },
       {4, 0}, {2, 0}},
      {"parent scaled", [](GameObject& p, GameObject&, BoxCollider&) { p.set_local_scale({5, 1}); }, {2, 0}, {0, 0}},
      {"size written", [](GameObject&, GameObject&, BoxCollider& b) { b.size = {0.2f, 6}; }, {0, 2.5f}, {0.3f, 0}},
      {"offset written", [](GameObject&, GameObject&, BoxCollider& b) { b.offset = {0, 3}; }, {0, 3}, {0, 0}},
      {"child re-parented", [](GameObject&, GameObject& c, BoxCollider&) { c.set_parent(nullptr, false); }, {1, 0},
       {0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Field f;
    GameObject* parent = f.engine.create_object("parent");
    GameObject* child = f.box("child", {1, 0}, {1, 1});
    child->set_parent(parent, false);
    parent->set_local_position({-1, 0, 0});  // the child's box now sits on the origin
    f.frames(1);
    std::vector<BoxCollider*> hits;
    f.engine.physics().query_point({0, 0}, hits);  // read once before the change
    ASSERT_EQ(hits.size(), 1u);
    k.change(*parent, *child, *child->get_component<BoxCollider>());
    hits.clear();
    f.engine.physics().query_point(k.now_at, hits);
    EXPECT_EQ(hits.size(), 1u);
    hits.clear();
    f.engine.physics().query_point(k.no_longer_at, hits);
    EXPECT_TRUE(hits.empty());
  }
}

// The static query finds static colliders only, as they stand now (moved, resized, switched off or
// destroyed this frame), in proxy order, under the layer mask.
TEST(Queries, StaticQueryFindsStaticCollidersAsTheyStandNow) {
  Field f;
  GameObject* water = f.box("water", {0, 0}, {4, 1}, 3, true);
  GameObject* row = f.box("row", {0, 0}, {20, 0.4f}, 0, true);
  f.box("unit", {0, 0}, {1, 1});
  f.frames(1);
  const auto names_at = [&](Vec2 at, uint32_t mask = ~0u) {
    std::vector<BoxCollider*> hits;
    f.engine.physics().query_point_static(at, hits, mask);
    std::vector<std::string> out;
    for (auto* c : hits) out.push_back(c->game_object().name());
    return out;
  };
  EXPECT_THAT(names_at({0, 0}), ElementsAre("water", "row"));
  EXPECT_THAT(names_at({0, 0}, 1u << 3), ElementsAre("water"));
  water->set_local_position({10, 0, 0});  // moved since the last step
  EXPECT_THAT(names_at({0, 0}), ElementsAre("row"));
  EXPECT_THAT(names_at({10, 0}), ElementsAre("water", "row"));
  row->get_component<BoxCollider>()->enabled = false;
  EXPECT_THAT(names_at({10, 0}), ElementsAre("water"));
  f.engine.destroy(water);
  f.frames(1);
  EXPECT_TRUE(names_at({10, 0}).empty());
  EXPECT_TRUE(names_at({0, 0}).empty());
}

}  // namespace
}  // namespace hr::test
