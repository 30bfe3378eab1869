// The frame loop, creation, destruction, messages and scheduling as game code relies on them.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "support/test_components.h"

namespace hr::test {
namespace {

using ::testing::ElementsAre;

Recorder* add_recorder(GameObject* o, const std::string& label) {
  auto r = std::make_unique<Recorder>();
  r->label = label;  // before adding: the load step runs inside add_component
  return static_cast<Recorder*>(o->add_component(std::move(r)));
}

// Only the journal lines of one recorder.
std::vector<std::string> lines_of(const std::string& label) {
  std::vector<std::string> out;
  for (auto& l : journal())
    if (l.rfind(label + ":", 0) == 0) out.push_back(l.substr(label.size() + 1));
  return out;
}

class Scheduled : public Component {
  HR_COMPONENT(Scheduled, Component)
 public:
  static void reflect(TypeBuilder<Scheduled>& b) {
    HR_METHOD(b, tick);
    HR_METHOD(b, chain);
  }
  std::vector<double> ticks;
  void tick() { ticks.push_back(Engine::current()->time()); }
  // Schedules itself with no delay: must not run again inside the same pass.
  void chain() {
    ticks.push_back(Engine::current()->time());
    if (ticks.size() < 3) invoke("chain", 0);
  }
};

class Chain : public Component {
  HR_COMPONENT(Chain, Component)
 public:
  ObjectHandle next;
  void on_destroy() override { Engine::current()->destroy(next.get()); }
};

class Relay : public Component {
  HR_COMPONENT(Relay, Component)
 public:
  static void reflect(TypeBuilder<Relay>& b) { HR_METHOD(b, hit); }
  ObjectHandle other;
  int depth = 0;
  void hit(const Value& v) {
    ++depth;
    Engine& e = *Engine::current();
    if (GameObject* o = other.get()) e.send_message(*o, "事件响应_伤害", v);
    e.instantiate(game_object().handle());
    e.destroy(&game_object());
  }
};

TEST(Frame, StepsRunInTheDocumentedOrder) {
  EngineFixture f;
  GameObject* o = f.engine.create_object("a");
  add_recorder(o, "a");
  o->get_component<Recorder>()->invoke("ping", 0);
  f.frames(1);
  f.engine.destroy(o);
  f.frames(1);
  EXPECT_THAT(lines_of("a"), ElementsAre("load", "create", "fixed", "update", "ping", "animate", "late",  // frame 1
                                         "fixed", "update", "animate", "late", "destroy"));            // frame 2
}

TEST(Frame, FixedStepsFollowAccumulatedTime) {
  EngineFixture f;
  add_recorder(f.engine.create_object("a"), "a");
  f.frames(1, 0.05f);  // two whole steps, 0.01 carried over
  f.frames(1, 0.01f);  // the carried time completes a third
  int fixed = 0;
  for (auto& l : lines_of("a")) fixed += l == "fixed";
  EXPECT_EQ(fixed, 3);
}

TEST(Frame, LongFrameIsClamped) {
  EngineFixture f;
  f.engine.frame(5.0f);
  EXPECT_FLOAT_EQ(f.engine.delta_time(), 0.1f);
}

TEST(Creation, DeferredToNextStartPassSoTheCreatorFillsFieldsFirst) {
  EngineFixture f;
  GameObject* proto = f.engine.create_object("proto");
  add_recorder(proto, "p");
  f.frames(1);
  journal().clear();

  GameObject* copy = f.engine.instantiate(proto->handle());
  auto* r = copy->get_component<Recorder>();
  r->label = "copy";
  EXPECT_TRUE(r->is_loaded());
  EXPECT_FALSE(r->is_created());
  EXPECT_THAT(journal(), ElementsAre("p:load"));  // load ran inside the call, before the relabel
  f.frames(1);
  EXPECT_THAT(lines_of("copy"), ::testing::Contains("create"));
}

TEST(Creation, DeactivatedRightAfterInstantiationWaitsForActivation) {
  EngineFixture f;
  GameObject* o = f.engine.create_object("o");
  add_recorder(o, "o");
  o->set_active(false);
  f.frames(3);
  EXPECT_THAT(lines_of("o"), ElementsAre("load"));
  o->set_active(true);
  f.frames(1);
  EXPECT_THAT(lines_of("o"), ElementsAre("load", "create", "fixed", "update", "animate", "late"));
}

TEST(Creation, InactiveParentKeepsChildAsleep) {
  EngineFixture f;
  GameObject* parent = f.engine.create_object("parent");
  GameObject* child = f.engine.create_object("child");
  child->set_parent(parent);
  parent->set_active(false);
  add_recorder(child, "c");
  f.frames(1);
  EXPECT_FALSE(child->active_in_hierarchy());
  EXPECT_TRUE(lines_of("c").empty());
  parent->set_active(true);
  f.frames(1);
  EXPECT_THAT(lines_of("c"), ::testing::Contains("create"));
}

TEST(Destruction, TakesEffectAtTheEndOfTheFrame) {
  EngineFixture f;
  GameObject* o = f.engine.create_object("o");
  GameObject* child = f.engine.create_object("child");
  child->set_parent(o);
  auto* r = add_recorder(o, "o");
  add_recorder(child, "c");
  r->invoke_repeating("ping", 0.5f, 0.5f);
  f.frames(1);
  const ObjectHandle h = o->handle(), ch = child->handle();
  f.engine.destroy(o);
  EXPECT_TRUE(h);  // still present until the frame ends
  EXPECT_TRUE(o->is_destroy_pending());
  f.frames(1);
  EXPECT_FALSE(h);
  EXPECT_FALSE(ch);  // children go with their parent
  EXPECT_EQ(f.engine.find("o"), nullptr);
  EXPECT_THAT(lines_of("c"), ::testing::Contains("destroy"));
  f.frames(60);  // its invocation was cancelled with it
  EXPECT_THAT(lines_of("o"), ::testing::Not(::testing::Contains("ping")));
}

TEST(Destruction, DelayedByEngineSeconds) {
  EngineFixture f;
  GameObject* o = f.engine.create_object("o");
  const ObjectHandle h = o->handle();
  f.engine.destroy(o, 0.5f);
  f.frames(24);  // 0.48 s
  EXPECT_TRUE(h);
  f.frames(2);
  EXPECT_FALSE(h);
}

TEST(Destruction, StaleHandleToAReusedSlotStaysEmpty) {
  EngineFixture f;
  GameObject* a = f.engine.create_object("a");
  const ObjectHandle old = a->handle();
  f.engine.destroy(a);
  f.frames(1);
  GameObject* b = f.engine.create_object("b");
  EXPECT_EQ(b->handle().index, old.index);  // the slot was reused ...
  EXPECT_FALSE(old);                        // ... but the old handle does not see the new object
}

// Counts its destructions, and checks it is destroyed as what it was made.
class Counted : public Component {
  HR_COMPONENT(Counted, Component)
 public:
  static inline int destroyed = 0;
  std::string text = "a label long enough to live outside the string itself";
  ~Counted() override {
    EXPECT_EQ(text, "a label long enough to live outside the string itself");
    ++destroyed;
  }
};

TEST(Destruction, RecycledObjectStartsAsANewOneAndStaleHandlesStayEmpty) {
  EngineFixture f;
  GameObject* a = f.engine.create_object("一个名字相当长的物体");
  GameObject* child = f.engine.create_object("child");
  child->set_parent(a);
  a->set_tag("一个也相当长的标签");
  a->set_layer(3);
  a->set_local_position({1, 2, 3});
  a->set_local_scale({-2, 2});
  a->add_component<Counted>();
  a->set_active(false);
  const ObjectHandle old = a->handle(), old_child = child->handle();
  f.frames(1);
  f.engine.destroy(a);
  f.frames(1);
  GameObject* b = f.engine.create_object("b");
  EXPECT_EQ(b, a);  // the last object freed is the first memory handed out
  EXPECT_FALSE(old);
  EXPECT_FALSE(old_child);
  EXPECT_EQ(b->handle().index, old.index);
  EXPECT_EQ(b->name(), "b");
  EXPECT_EQ(b->tag(), "Untagged");
  EXPECT_EQ(b->layer(), 0);
  EXPECT_TRUE(b->active_in_hierarchy());
  EXPECT_FALSE(b->is_destroy_pending());
  EXPECT_EQ(b->component_count(), 0u);
  EXPECT_TRUE(b->children().empty());
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(b->position().x, 0);
  EXPECT_EQ(b->local_scale().x, 1);
  EXPECT_EQ(f.engine.find("一个名字相当长的物体"), nullptr);
}

TEST(Destruction, EveryComponentIsDestroyedOnceAsWhatItIs) {
  Counted::destroyed = 0;
  {
    EngineFixture f;
    GameObject* o = f.engine.create_object("o");
    o->add_component<Counted>();
    o->add_component<Counted>();
    f.frames(1);
    f.engine.destroy(o);
    f.frames(1);
    EXPECT_EQ(Counted::destroyed, 2);
    f.engine.create_object("p")->add_component<Counted>();  // in the recycled object
    f.engine.create_object("q")->add_component<Counted>();  // in a fresh one
    EXPECT_EQ(Counted::destroyed, 2);
  }
  EXPECT_EQ(Counted::destroyed, 4);  // the engine's teardown destroys the rest
}

TEST(Destruction, DestructionStepMayDestroyMore) {
  EngineFixture f;
  GameObject* a = f.engine.create_object("a");
  GameObject* b = f.engine.create_object("b");
  a->add_component<Chain>()->next = b->handle();
  const ObjectHandle hb = b->handle();
  f.frames(1);
  f.engine.destroy(a);
  f.frames(1);
  EXPECT_FALSE(hb);
}

TEST(Messages, DeliveredAtOnceInComponentOrder) {
  EngineFixture f;
  GameObject* o = f.engine.create_object("o");
  add_recorder(o, "first");
  add_recorder(o, "second");
  o->add_component<Scheduled>();  // has no receiver of that name: skipped
  f.frames(1);
  journal().clear();
  const Value damage{Value::Array{12.5f, 2, 2, 2, false, ObjectHandle{}}};
  EXPECT_EQ(f.engine.send_message(*o, "事件响应_伤害", damage), 2);
  EXPECT_THAT(journal(), ElementsAre("first:damage 12.500000", "second:damage 12.500000"));
  EXPECT_EQ(o->get_component<Recorder>()->last_damage[1].as_int(), 2);
  EXPECT_EQ(f.engine.send_message(*o, "没有这个方法"), 0);
}

TEST(Messages, ReceiverMaySendDestroyAndInstantiate) {
  EngineFixture f;
  GameObject* a = f.engine.create_object("a");
  GameObject* b = f.engine.create_object("b");
  a->add_component<Relay>()->other = b->handle();
  add_recorder(b, "b");
  f.frames(1);
  f.engine.send_message(*a, "hit", Value::Array{3.f});
  EXPECT_THAT(lines_of("b"), ::testing::Contains("damage 3.000000"));
  f.frames(1);
  EXPECT_EQ(f.engine.find("a") != nullptr, true);  // the copy lives on
}

TEST(Scheduling, RepeatingCallsRunOnEngineTime) {
  EngineFixture f;
  GameObject* o = f.engine.create_object("o");
  auto* s = o->add_component<Scheduled>();
  s->invoke_repeating("tick", 0.05f, 0.1f);
  f.frames(50);  // one second
  ASSERT_EQ(s->ticks.size(), 10u);
  EXPECT_NEAR(s->ticks[0], 0.06, 1e-6);  // first frame whose time reached 0.05
  s->cancel_invoke("tick");
  f.frames(20);
  EXPECT_EQ(s->ticks.size(), 10u);
}

TEST(Scheduling, ZeroDelayIsNeverSynchronous) {
  EngineFixture f;
  GameObject* o = f.engine.create_object("o");
  auto* s = o->add_component<Scheduled>();
  f.frames(1);
  s->invoke("chain", 0);
  EXPECT_TRUE(s->ticks.empty());
  f.frames(1);
  EXPECT_EQ(s->ticks.size(), 1u);  // the call it scheduled waits for the next pass
  f.frames(2);
  EXPECT_EQ(s->ticks.size(), 3u);
}

TEST(Scheduling, UnknownMethodNameIsIgnored) {
  EngineFixture f;
  auto* s = f.engine.create_object("o")->add_component<Scheduled>();
  s->invoke("没有", 0);
  f.frames(2);
  EXPECT_TRUE(s->ticks.empty());
}

TEST(Scheduling, RoutineWaitsThenActsAndDiesWithItsOwner) {
  EngineFixture f;
  GameObject* a = f.engine.create_object("a");
  GameObject* b = f.engine.create_object("b");
  int fired = 0;
  a->add_component<Scheduled>()->start_routine(0.1f, [&] { ++fired; });
  b->add_component<Scheduled>()->start_routine(0.1f, [&] { fired += 100; });
  f.engine.destroy(b);
  f.frames(4);
  EXPECT_EQ(fired, 0);
  f.frames(2);
  EXPECT_EQ(fired, 1);
}

TEST(Scheduling, CallsDieWithTheirObjectAndOnlyWithIt) {
  EngineFixture f;
  GameObject* keeps = f.engine.create_object("keeps");
  GameObject* goes = f.engine.create_object("goes");
  GameObject* child = f.engine.create_object("child");
  child->set_parent(goes, false);
  auto* kept = keeps->add_component<Scheduled>();
  auto* child_calls = child->add_component<Scheduled>();
  kept->invoke_repeating("tick", 0, 0.1f);
  goes->add_component<Scheduled>()->invoke_repeating("tick", 0, 0.1f);
  child_calls->invoke_repeating("tick", 0, 0.1f);
  f.frames(1);
  ASSERT_EQ(kept->ticks.size(), 1u);
  // Objects that scheduled nothing come and go without touching anyone's calls.
  for (int i = 0; i < 3; ++i) f.engine.destroy(f.engine.create_object("shot"));
  f.frames(1);
  // The parent's destruction takes its child's calls too; a newcomer in the freed memory and
  // slots hears none of them.
  f.engine.destroy(goes);
  f.frames(1);
  auto* newcomer = f.engine.create_object("newcomer")->add_component<Scheduled>();
  f.frames(20);
  EXPECT_EQ(kept->ticks.size(), 5u);
  EXPECT_TRUE(newcomer->ticks.empty());
}

TEST(Frame, StepsSkipDestroyedObjectsAndReachNewOnesOnce) {
  // Many objects destroyed a few at a time, others made in their slots meanwhile: every live one
  // steps once a frame in scene order, whenever the lists were last compacted.
  EngineFixture f;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 40; ++i) add_recorder(objects.emplace_back(f.engine.create_object("o")), "o" + std::to_string(i));
  f.frames(1);
  int next = 40;
  std::vector<std::string> live;
  for (int round = 0; round < 10; ++round) {
    f.engine.destroy(objects[static_cast<size_t>(round * 3)]);
    f.engine.destroy(objects[static_cast<size_t>(round * 3 + 1)]);
    f.frames(1);
    add_recorder(objects.emplace_back(f.engine.create_object("o")), "o" + std::to_string(next++));
    f.frames(1);
  }
  journal().clear();
  f.frames(1);
  std::vector<std::string> updates;
  for (const std::string& l : journal())
    if (l.size() > 7 && l.compare(l.size() - 7, 7, ":update") == 0) updates.push_back(l.substr(0, l.size() - 7));
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i)
    if (i >= 30 || i % 3 == 2) expected.push_back("o" + std::to_string(i));
  for (int i = 40; i < next; ++i) expected.push_back("o" + std::to_string(i));
  EXPECT_EQ(updates, expected);
}

// A parent moved to (2, 1) and mirrored and doubled along x, with a child at (1, 0.5) under it.
struct MirroredFamily {
  EngineFixture f;
  GameObject* parent = f.engine.create_object("parent");
  GameObject* child = f.engine.create_object("child");
  MirroredFamily() {
    parent->set_local_position({2, 1, 0});
    parent->set_local_scale({-2, 1});
    child->set_parent(parent, false);
    child->set_local_position({1, 0.5f, 0});
  }
};

TEST(Objects, TransformHierarchyAndMirroring) {
  MirroredFamily m;
  GameObject* child = m.child;
  EXPECT_EQ(child->position(), (Vec3{0, 1.5f, 0}));  // mirrored and doubled along x
  child->set_position({4, 4, 0});
  EXPECT_FLOAT_EQ(child->local_position().x, -1);
  EXPECT_FLOAT_EQ(child->local_position().y, 3);
  child->set_parent(nullptr);  // keeps the world position
  EXPECT_FLOAT_EQ(child->position().x, 4);
}

// A setter given the value already there (to the bit) is no change: readers that keep what they
// made from the transform (the physics' boxes) keep it. Any other value is one, for the children
// too; -0 is not 0, since a mirrored sign can hang on it.
TEST(Objects, RewritingTheSameTransformIsNoChange) {
  MirroredFamily m;
  GameObject* parent = m.parent;
  GameObject* child = m.child;
  struct Case {
    const char* what;
    std::function<void()> write;
    bool parent_changed, child_changed;
  };
  const Case cases[] = {
      {"same position", [&] { parent->set_local_position({2, 1, 0}); }, false, false},
      {"same scale", [&] { parent->set_local_scale({-2, 1}); }, false, false},
      {"same rotation", [&] { parent->set_local_rotation(0); }, false, false},
      {"same world position of a child", [&] { child->set_position(child->position()); }, false, false},
      {"new position", [&] { parent->set_local_position({3, 1, 0}); }, true, true},
      {"new depth", [&] { parent->set_local_position({3, 1, 1}); }, true, true},
      {"new scale", [&] { parent->set_local_scale({2, 1}); }, true, true},
      {"child only", [&] { child->set_local_position({1, 0.75f, 0}); }, false, true},
      {"zero rotation turned negative", [&] { parent->set_local_rotation(-0.f); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both read, so both clean: a dirty object's number has moved already.
    child->world_matrix();
    const Vec3 child_was = child->position();
    const uint32_t p = parent->world_serial(), k = child->world_serial();
    c.write();
    EXPECT_EQ(parent->world_serial() != p, c.parent_changed);
    EXPECT_EQ(child->world_serial() != k, c.child_changed);
    if (!c.child_changed) {
      EXPECT_EQ(child->position(), child_was);
    }
  }
  // The world read after the last change is the one the new values give.
  parent->set_local_rotation(0);
  parent->set_local_position({0, 0, 0});
  parent->set_local_scale({1, 1});
  EXPECT_EQ(child->position(), (Vec3{1, 0.75f, 0}));
}

TEST(Objects, LookupOnParentChildrenAndByNameAndTag) {
  EngineFixture f;
  GameObject* root = f.engine.create_object("root");
  GameObject* mid = f.engine.create_object("mid");
  GameObject* leaf = f.engine.create_object("leaf");
  mid->set_parent(root);
  leaf->set_parent(mid);
  auto* r = add_recorder(leaf, "leaf");
  EXPECT_EQ(root->get_component_in_children<Recorder>(), r);
  EXPECT_EQ(leaf->get_component_in_parent<Recorder>(), r);
  EXPECT_EQ(mid->get_component<Recorder>(), nullptr);
  EXPECT_EQ(root->find_child("mid/leaf"), leaf);
  leaf->set_tag("单位");
  root->set_tag("单位");
  std::vector<GameObject*> tagged;
  f.engine.find_with_tag("单位", tagged);
  EXPECT_THAT(tagged, ElementsAre(root, leaf));  // creation order
}

// Steps reach components in scene order, then component order, also for a component added at
// run time to an object older than others; one that overrides no step is never visited.
TEST(Frame, StepOrderFollowsTheSceneWhenComponentsJoinLater) {
  EngineFixture f;
  GameObject* a = f.engine.create_object("a");
  GameObject* b = f.engine.create_object("b");
  add_recorder(b, "b");
  f.frames(1);
  add_recorder(a, "a");  // joins the older object after b's component
  f.frames(1);
  journal().clear();
  f.frames(1);
  EXPECT_THAT(journal(), ElementsAre("a:fixed", "b:fixed", "a:update", "b:update", "a:animate", "b:animate", "a:late",
                                     "b:late"));
  // An inactive object is skipped; the others run on.
  a->set_active(false);
  journal().clear();
  f.frames(1);
  EXPECT_THAT(journal(), ElementsAre("b:fixed", "b:update", "b:animate", "b:late"));
}

// A 2000-deep chain: world positions and activity follow every change anywhere up the chain
// (the cached transforms and activity are invalidated all the way down).
TEST(Objects, DeepChainFollowsChangesAnywhereUpIt) {
  EngineFixture f;
  constexpr int kDepth = 2000;
  std::vector<GameObject*> chain{f.engine.create_object("0")};
  for (int i = 1; i < kDepth; ++i) {
    GameObject* o = f.engine.create_object(std::to_string(i));
    o->set_parent(chain.back(), false);
    o->set_local_position({1, 0, 0.5f});
    chain.push_back(o);
  }
  GameObject* leaf = chain.back();
  auto* r = add_recorder(leaf, "leaf");
  f.frames(2);
  EXPECT_EQ(leaf->position(), (Vec3{kDepth - 1, 0, 0.5f * (kDepth - 1)}));

  struct Case {
    const char* what;
    std::function<void()> change;
    Vec3 leaf_at;
  };
  GameObject* mid = chain[1000];
  const Case cases[] = {
      {"root moved", [&] { chain[0]->set_local_position({10, 5, 0}); }, {kDepth + 9, 5, 999.5f}},
      {"middle mirrored", [&] { mid->set_local_scale({-1, 1}); }, {1010 - 999, 5, 999.5f}},
      {"middle turned", [&] { mid->set_local_scale({1, 1}), mid->set_local_rotation(90); }, {1010, 5 + 999, 999.5f}},
      {"middle back", [&] { mid->set_local_rotation(0); }, {kDepth + 9, 5, 999.5f}},
      {"subtree moved to the root",
       [&] { chain[1500]->set_parent(chain[0], false); },
       {10 + 1 + 499, 5, 0.5f * 500}},
      {"subtree back", [&] { chain[1500]->set_parent(chain[1499], false); }, {kDepth + 9, 5, 999.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const Vec3 at = leaf->position();
    EXPECT_NEAR(at.x, c.leaf_at.x, 1e-2);
    EXPECT_NEAR(at.y, c.leaf_at.y, 1e-2);
    EXPECT_NEAR(at.z, c.leaf_at.z, 1e-2);
    f.frames(1);
  }

  mid->set_active(false);
  EXPECT_FALSE(leaf->active_in_hierarchy());
  EXPECT_TRUE(chain[999]->active_in_hierarchy());
  journal().clear();
  f.frames(1);
  EXPECT_THAT(lines_of("leaf"), ElementsAre());
  mid->set_active(true);
  EXPECT_TRUE(leaf->active_in_hierarchy());
  f.frames(1);
  EXPECT_THAT(lines_of("leaf"), ElementsAre("fixed", "update", "animate", "late"));
  EXPECT_TRUE(r->is_created());
}

}  // namespace
}  // namespace hr::test
