// Memory of spawned objects: a shot fired after another went lands where that one lay.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render_components.h"
#include "support/lawn.h"

namespace hr::test {
namespace {

// The object, its components, its children's, and the armature runtimes, in tree order.
void layout(const GameObject& o, std::vector<const void*>& out) {
  out.push_back(&o);
  for (size_t i = 0; i < o.component_count(); ++i) {
    Component* c = o.component_at(i);
    out.push_back(c);
    if (auto* a = dynamic_cast<Armature*>(c)) out.push_back(a->instance());
  }
  for (ObjectHandle h : o.children()) layout(*h.get(), out);
}

TEST(ObjectMemory, AShotFiredAfterOneWentTakesAllOfItsMemory) {
  TestLawn lawn;
  auto fire = [&] {
    GameObject* pea = lawn.engine.instantiate("BT_子弹_豌豆射手");
    pea->set_position({-3, lawn.row_y(1), 0});
    lawn.frames(1);
    return pea;
  };
  GameObject* first = fire();
  std::vector<const void*> before;
  layout(*first, before);
  ASSERT_GE(before.size(), 7u);  // object, three components, the child, its armature and runtime
  lawn.engine.destroy(first);
  lawn.frames(1);
  GameObject* second = fire();
  std::vector<const void*> after;
  layout(*second, after);
  // Blocks of one size come back last-freed first, so compare the places, not their order.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
}

// The class bits a hit path reads to skip an attacker's components: set by every way a component
// is put on an object (a template's copy, a scene file, run time), and gone with a recycled object.
TEST(ObjectMemory, AnObjectTellsWhichClassesItMayHold) {
  TestLawn lawn;
  const NameId shot = intern("Data_子弹主属性"), armature = Armature::static_type().name_id();
  GameObject* pea = lawn.engine.instantiate("BT_子弹_豌豆射手");
  EXPECT_TRUE(pea->may_have_component(shot));
  lawn.engine.destroy(pea);
  lawn.frames(1);
  GameObject* bare = lawn.engine.create_object("空");
  EXPECT_FALSE(bare->may_have_component(shot));
  EXPECT_FALSE(bare->may_have_component(armature));
  bare->add_component<Armature>();
  EXPECT_TRUE(bare->may_have_component(armature));
  const GameObject* mower = lawn.engine.find("割草机1");  // straight from the scene file
  ASSERT_NE(mower, nullptr);
  for (size_t i = 0; i < mower->component_count(); ++i)
    EXPECT_TRUE(mower->may_have_component(mower->component_at(i)->type().name_id()));
}

}  // namespace
}  // namespace hr::test
