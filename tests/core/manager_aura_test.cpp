// The magic-book-leaf aura: once a game second, one stack per leaf for every magic unit.
#include <gtest/gtest.h>

#include "field_world.h"

namespace hr::test {
namespace {

struct AuraCase {
  const char* name;
  int camp;
  std::function<void(Data_单位主属性&)> fill;
  bool gets_aura;
};

TEST(ManagerAura, TwoLeavesGiveEveryEligibleMagicUnitTwoStacks) {
  const AuraCase cases[] = {
      {"magic plant", 1, [](Data_单位主属性& u) { u.种族_魔法 = true; }, true},
      {"magic zombie", 2, [](Data_单位主属性& u) { u.种族_魔法 = true; }, true},
      {"not magic", 2, [](Data_单位主属性&) {}, false},
      {"non-physical", 2, [](Data_单位主属性& u) { u.种族_魔法 = true; u.特性_非实体单位 = true; }, false},
      {"dead", 1, [](Data_单位主属性& u) { u.种族_魔法 = true; u.生命值_当前值 = 0; }, false},
  };
  FieldWorld w;
  auto leaf = [](Data_单位主属性& u) { u.标签 = "魔法书叶"; };
  w.unit({0, w.row_y(1), 0}, 1, leaf);
  w.unit({1, w.row_y(5), 0}, 2, leaf);  // either camp counts
  std::vector<Data_单位主属性*> units;
  // Case i stands at x = -3 + i in row i % 5 + 1, so the five cases fill rows 1 to 5. The leaves
  // stand in rows 1 and 5 only, so the magic zombie in row 2 shows that the aura crosses rows.
  for (size_t i = 0; i < std::size(cases); ++i)
    units.push_back(w.unit({-3.0f + static_cast<float>(i), w.row_y(static_cast<int>(i % 5) + 1), 0}, cases[i].camp,
                           cases[i].fill));
  // At speed 1 this spans one tick but not two, so a value of 2 comes from the two leaves, not
  // from repeated ticks.
  w.f.seconds(1.1f);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(units[i]->状态_魔法书叶状态, cases[i].gets_aura ? 2.0f : 0.0f);
    EXPECT_EQ(units[i]->状态_魔法书叶状态时间 > 1.5f, cases[i].gets_aura);
  }
}

TEST(ManagerAura, NoLeafMeansNoStacks) {
  FieldWorld w;
  Data_单位主属性* m = w.unit({0, w.row_y(3), 0}, 1, [](Data_单位主属性& u) {
    u.种族_魔法 = true;
    // Starts above zero so that the final 0 proves old stacks are cleared, not just that none were
    // given.
    u.状态_魔法书叶状态 = 3;
  });
  w.f.seconds(1.1f);
  EXPECT_EQ(m->状态_魔法书叶状态, 0);
}

TEST(ManagerAura, PausedGameHoldsTheCountdown) {
  FieldWorld w;
  w.unit({0, w.row_y(2), 0}, 1, [](Data_单位主属性& u) { u.标签 = "魔法书叶"; });
  Data_单位主属性* m = w.unit({1, w.row_y(2), 0}, 2, [](Data_单位主属性& u) { u.种族_魔法 = true; });
  w.f.seconds(0.5f);
  w.gm->游戏属性_游戏速度 = 0;
  const float left = w.gm->间隔;
  // Longer than a whole interval: a countdown that ignored the pause would have ticked by now.
  w.f.seconds(2);
  EXPECT_FLOAT_EQ(w.gm->间隔, left);
  EXPECT_EQ(m->状态_魔法书叶状态, 0);
  w.gm->游戏属性_游戏速度 = 2;  // sped up, the rest of the second passes in half the time
  // With 0.5 left this runs 0.3 s, or 0.6 game seconds: enough for one tick, too short for
  // another.
  w.f.seconds(left / 2 + 0.05f);
  EXPECT_EQ(m->状态_魔法书叶状态, 1);
}

}  // namespace
}  // namespace hr::test
