// Statuses together: the fixed order decides where one status replaces what another scaled, and
// how much each tint weighs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "unit_world.h"

namespace {

using hr::test::UnitWorld;
using U = Data_单位主属性;

TEST(UnitStatusOrder, LaterStatusesBuildOnEarlierOnes) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, float>> statuses;  // message, seconds
    float 穿刺;
    hr::Color tint;
  };
  const Case cases[] = {
      // The steel-spike mark comes first: it replaces the pierce resistance, later ones scale it;
      // white -> (0.6, 0.6, 0) -> (0.4, 0.4, 0) -> (0.4, 0.4, 0)
      {"mark, then wounds and the stegosaur", {{"伤残", 3}, {"荆棘剑龙BUFF", 3}, {"钢地刺BUFF", 3}}, 2 * 1.25f * 1.5f,
       {0.5f, 0.5f, 0.125f, 1}},
      // white -> goo (0.4, 0.6, 0) -> charm (2, 0.5, 2) -> hit flash (5, 5, 5), whatever the arrival order
      {"three tints", {{"受伤", 0.1f}, {"魅惑", 1}, {"黏糊", 3}}, 1, {3.175f, 2.825f, 3.125f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnitWorld w;
    U* u = w.unit({}, [](U& d) { d.属性修正_穿刺抗性 = 0.5f; });
    w.f.frames(1);
    for (const auto& [name, seconds] : c.statuses) w.status(u, name, seconds);
    w.f.frames(1);
    EXPECT_FLOAT_EQ(u->状态_穿刺抗性, c.穿刺);
    EXPECT_FLOAT_EQ(u->颜色_当前颜色.r, c.tint.r);
    EXPECT_FLOAT_EQ(u->颜色_当前颜色.g, c.tint.g);
    EXPECT_FLOAT_EQ(u->颜色_当前颜色.b, c.tint.b);
  }
}

}  // namespace
