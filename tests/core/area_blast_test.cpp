// Row gathers and area blasts: which units of which rows, in what order, and what each victim takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/输出.h"
#include "field_world.h"

namespace hr::test {
namespace {

// Units of rows 1 to 5 around x = 0, each tagged by a letter, registered by their row triggers.
struct RowsWorld : FieldWorld {
  // Holds the units in order of creation, so a test can also check those a blast passed over. The
  // pointers stay in place when a unit is destroyed.
  std::vector<std::pair<std::string, Data_单位主属性*>> named;

  Data_单位主属性* put(const std::string& name, float x, int row, int camp = 2) {
    Data_单位主属性* u = unit({x, row_y(row), 0}, camp);
    u->标签 = name;
    named.emplace_back(name, u);
    return u;
  }
  // Joins the tags in list order, so one string compare checks both membership and order; a
  // reference that no longer resolves prints "?".
  static std::string names(const Mannger_游戏管理器::单位集& list) {
    std::string s;
    for (const auto& ref : list) s += ref.get() ? ref->标签 : "?";
    return s;
  }
};

TEST(RowGather, RowsInBlastOrderWithinReach) {
  RowsWorld w;
  w.put("A", 0, 3);
  w.put("F", 6, 3);
  w.put("B", 1, 4)->判断_厚度 = 0.5f;
  w.put("C", 2, 2);
  w.put("D", 0, 5);
  w.put("E", 0, 1);
  Data_单位主属性* gone = w.put("G", 0.5f, 3);
  Mannger_游戏管理器::单位集 out{Ref<Data_单位主属性>(gone)};  // stale contents are dropped
  // The first frame lets the row triggers list the units. G is destroyed after that, and the
  // second frame carries the destruction out.
  w.f.frames(1);
  w.f.engine.destroy(&gone->game_object());
  w.f.frames(1);

  const Vec3 centre{0, w.row_y(3), 0};
  struct Case {
    const char* what;
    单位集_范围 range;
    const char* expected;
  } cases[] = {
      {"own row, then the row below, then above", {.行 = 3}, "AFBC"},
      {"two rows each way: below first", {.行 = 3, .行距 = 2}, "AFBDCE"},
      {"own row only", {.行 = 3, .行距 = 0}, "AF"},
      {"an unregistered unit's row 0 still reaches row 1", {.行 = 0}, "E"},
      {"across x, less the unit's thickness", {.行 = 3, .中心 = centre, .距离 = 0.6f}, "AB"},
      {"across x at 2: the edge counts", {.行 = 3, .中心 = centre, .距离 = 2}, "ABC"},
      {"a radius reaches less far into the next row", {.行 = 3, .中心 = centre, .距离 = 1.2f, .圆形 = true}, "A"},
      {"a radius wide enough for the row below", {.行 = 3, .中心 = centre, .距离 = 1.2f + 0.8f, .圆形 = true}, "AB"},
      {"rows beyond 6 have no list", {.行 = 6, .行距 = 1}, "D"},
  };
  // The same list serves every case, so leftovers of one gather would show in the next. For reach
  // 0.6, B at x 1 with thickness 0.5 counts as 0.5 away and is in, while C at 2 is out.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.gm->单位集_收集(c.range, out);
    EXPECT_EQ(RowsWorld::names(out), c.expected);
  }
  w.gm->单位集_收集全部(out);
  EXPECT_EQ(RowsWorld::names(out), "ECAFBD") << "rows 1 to 6 in order, destroyed entries skipped";
}

// A blaster at x = 0 of row 3 (camp 1) and one victim next to it.
struct BlastWorld : RowsWorld {
  GameObject* bomb = nullptr;
  // The bomb is a bare object with no unit component, so the camp of a blast comes from 阵营 in the
  // request.
  BlastWorld() {
    bomb = f.engine.create_object("爆炸");
    bomb->set_position({0, row_y(3), 0});
  }
  // Reaches 3 across x in rows 2 to 4, as the row distance keeps its default of 1. Without .圆形 the
  // gap between rows does not count.
  范围伤害 blast(float damage = 80) const {
    范围伤害 b;
    b.范围 = {.行 = 3, .中心 = bomb->position(), .距离 = 3};
    b.阵营 = 1;
    b.伤害值 = damage;
    return b;
  }
};

// Hits come in gather order, row 3, then 4, then 2, hence ZLP. U is underground, N cannot be
// detected, D has no life left and X lies 5 away against a reach of 3, so none of them is hit.
TEST(AreaBlast, CampClassAndDetectionDecideWhoIsHit) {
  struct Case {
    const char* what;
    范围_目标 target;
    const char* expected;
  } cases[] = {
      {"enemies", 范围_目标::敌方, "ZL"},
      {"own camp", 范围_目标::己方, "P"},
      {"both", 范围_目标::全部, "ZLP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlastWorld w;
    w.put("Z", 1, 3);
    w.put("P", -1, 2, 1);
    w.put("L", 2, 4)->判断_碰撞类型 = 单位_碰撞类型::低空;
    w.put("U", 1, 3)->判断_碰撞类型 = 单位_碰撞类型::地底;
    Data_单位主属性* hidden = w.put("N", 1, 3);
    w.put("D", 1, 3)->生命值_当前值 = 0;
    w.put("X", 5, 3);  // out of reach
    w.f.frames(1);
    hidden->特性_无法被单位检测 = true;  // recomputed every frame, so set after it
    范围伤害 b = w.blast();
    b.目标 = c.target;
    std::string hit;
    const int n = 输出::输出_范围伤害(w.bomb, b, {.命中后 = [&](Data_单位主属性& u) { hit += u.标签; }});
    EXPECT_EQ(hit, c.expected);
    EXPECT_EQ(n, static_cast<int>(hit.size()));
    for (auto& [name, u] : w.named) {
      const bool was_hit = hit.find(name) != std::string::npos;
      EXPECT_EQ(u->状态_受伤 > 0, was_hit) << name << ": the flash goes with the hit";
    }
  }
}

// With armour 50 and damage 80, armour damage first empties the armour and the body still takes
// the full 80, leaving 120 of 200. Without it the one hit spends 50 on the armour and 30 on the
// body, leaving 170.
TEST(AreaBlast, ArmourDamageFirstAndPierceOrTheArmourPath) {
  struct Case {
    const char* what;
    bool armour_first, pierce;
    float armour, hp;
  } cases[] = {
      // The armour message stops at 0; the piercing hit then goes to the body whole.
      {"bomb: armour damage, then piercing damage", true, true, 0, 200 - 80},
      {"armour damage without pierce: the body is then unarmoured", true, false, 0, 200 - 80},
      {"no armour damage, no pierce: the armour takes 50 and the body the rest", false, false, 0, 200 - 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlastWorld w;
    Data_单位主属性* z = w.put("Z", 1, 3);
    z->防具_名称 = "铁桶";
    z->防具_上限值 = z->防具_当前值 = 50;
    w.f.frames(1);
    范围伤害 b = w.blast(80);
    b.防具伤害 = c.armour_first;
    b.穿透防具 = c.pierce;
    输出::输出_范围伤害(w.bomb, b);
    EXPECT_FLOAT_EQ(z->防具_当前值, c.armour);
    EXPECT_FLOAT_EQ(z->生命值_当前值, c.hp);
  }
}

// The first hook spares S. The second halves 40 to 20 for A in row 3 and quarters it to 10 for C
// in row 4. B is finished by A's follow-up, so the count is 2.
TEST(AreaBlast, HooksTestAdjustAndFollowEachVictim) {
  BlastWorld w;
  Data_单位主属性* a = w.put("A", 1, 3);
  Data_单位主属性* b = w.put("B", 2, 3);
  Data_单位主属性* c = w.put("C", 1, 4);
  Data_单位主属性* spared = w.put("S", -1, 3);
  w.f.frames(1);

  范围伤害 blast = w.blast(40);
  blast.防具伤害 = false;
  const int n = 输出::输出_范围伤害(
      w.bomb, blast,
      {.判断 = [&](const Data_单位主属性& u) { return &u != spared; },
       .修正 = [&](const Data_单位主属性& u, 单次伤害& hit) { hit.伤害值 *= u.判断_行 == 3 ? 0.5f : 0.25f; },
       // An earlier victim's side effect may finish a later one: the walk skips it by the alive test.
       .命中后 = [&](Data_单位主属性& u) {
         if (&u == a) b->生命值_当前值 = 0;
       }});
  EXPECT_EQ(n, 2);
  EXPECT_FLOAT_EQ(a->生命值_当前值, 200 - 20);
  EXPECT_FLOAT_EQ(b->生命值_当前值, 0);
  EXPECT_FLOAT_EQ(c->生命值_当前值, 200 - 10);
  EXPECT_FLOAT_EQ(spared->生命值_当前值, 200);
}

TEST(AreaBlast, ABlastSetOffInsideAnotherLeavesTheOuterWalkWhole) {
  BlastWorld w;
  Data_单位主属性* a = w.put("A", 1, 3);
  Data_单位主属性* b = w.put("B", 2, 3);
  Data_单位主属性* far = w.put("F", 0, 1);
  w.f.frames(1);

  范围伤害 inner = w.blast(10);
  // The centre is still the bomb in row 3, but a reach that is not round measures x alone, so F at
  // x 0 in row 1 is hit.
  inner.范围.行 = 1;
  inner.范围.行距 = 0;
  int inner_hits = 0;
  // The inner blast runs while the outer one stands at A, its first victim. If both walked one
  // shared list, the inner gather would overwrite it and B would be lost.
  const int outer_hits = 输出::输出_范围伤害(w.bomb, w.blast(10), {.命中后 = [&](Data_单位主属性& u) {
                                                 if (&u == a) inner_hits = 输出::输出_范围伤害(w.bomb, inner);
                                               }});
  EXPECT_EQ(inner_hits, 1);
  EXPECT_EQ(outer_hits, 2);
  EXPECT_FLOAT_EQ(a->生命值_当前值, 190);
  EXPECT_FLOAT_EQ(b->生命值_当前值, 190);
  EXPECT_FLOAT_EQ(far->生命值_当前值, 190);
}

}  // namespace
}  // namespace hr::test
