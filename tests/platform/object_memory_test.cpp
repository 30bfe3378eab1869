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

}  // namespace
}  // namespace hr::test
