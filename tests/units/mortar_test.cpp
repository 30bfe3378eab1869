// The melon mortar: planted over a lobber it takes over that lobber's shells, icon and base
// damage; it scans three rows and lobs three shells into the target's row and the rows beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/cells_world.h"
#include "lobbing_world.h"
#include "units/plants/ranged/AI_西瓜迫击炮ai.h"

namespace hr::test {
namespace {

AI_西瓜迫击炮ai* mortar_ai(Data_单位主属性* d) { return d->get_component<AI_西瓜迫击炮ai>(); }

// The mortar's purple card played on the cell; the mortar planted there, or nullptr.
Data_单位主属性* plant_mortar(CellLawn& w, Data_地图格子* cell) {
  Data_卡槽* k = w.card(w.engine.assets().prototype("Obj_西瓜迫击炮"), 300);
  k->绿卡 = false;
  k->紫卡 = true;
  cell->点击();
  w.frames(2);
  return w.unit_of(cell, "西瓜迫击炮");
}

// The purple card on a lobber: the kind, the shells of "BT_子弹_" + kind, that shell's icon, and
// the kind's own base damage even when the consumed lobber's damage had been raised.
TEST(Mortar, PlantedOnALobberTakesOverItsShellsIconAndBaseDamage) {
  struct Case {
    const char* lobber;
    const char* icon;
  };
  const Case cases[] = {{"西瓜投手", "projectiles/melon.svg"},
                        {"榴莲投手", "projectiles/durian.svg"},
                        {"冰西瓜投手", "projectiles/winter_melon.svg"},
                        {"恶魔西瓜投手", "projectiles/demon_melon.svg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lobber);
    CellLawn w;
    Data_地图格子* cell = w.cell(3, 4);
    Data_单位主属性* lobber = w.on(cell, w.engine.assets().prototype(std::string("Obj_") + c.lobber));
    w.frames(2);
    const float base = lobber->攻击_伤害值;
    lobber->攻击_伤害值 = base * 3;  // raised by some status at the moment of the upgrade
    Data_单位主属性* m = plant_mortar(w, cell);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(w.unit_of(cell, c.lobber), nullptr) << "consumed";
    AI_西瓜迫击炮ai* ai = mortar_ai(m);
    EXPECT_EQ(ai->子弹名字, c.lobber);
    EXPECT_EQ(ai->物体_子弹, w.engine.assets().prototype(std::string("BT_子弹_") + c.lobber));
    EXPECT_EQ(ai->图标->art, c.icon);
    EXPECT_FLOAT_EQ(m->攻击_伤害值, base);
    EXPECT_FLOAT_EQ(m->攻击_初始伤害值, base);
    EXPECT_TRUE(cell->标签.empty()) << "the cell forgets the kind once handed over";
  }
}

// A hand-over kept from an earlier click names a kind with no shells: the mortar keeps its own
// shells and damage, and the cell forgets the kind all the same.
TEST(Mortar, AHandOverOfAKindWithoutShellsChangesNothingAndTheCellForgetsIt) {
  CellLawn w;
  Data_地图格子* cell = w.cell(3, 4);
  cell->标签 = "无弹投手";
  cell->攻击力 = 999;
  w.ui->沙盒数据_植物叠加 = true;  // the purple card needs no lobber to consume
  Data_单位主属性* m = plant_mortar(w, cell);
  ASSERT_NE(m, nullptr);
  const ObjectHandle proto = w.engine.assets().prototype("Obj_西瓜迫击炮");
  const AI_西瓜迫击炮ai* own = proto.get()->get_component<AI_西瓜迫击炮ai>();
  EXPECT_EQ(mortar_ai(m)->子弹名字, own->子弹名字);
  EXPECT_EQ(mortar_ai(m)->物体_子弹, own->物体_子弹);
  EXPECT_FLOAT_EQ(m->攻击_伤害值, proto.get()->get_component<Data_单位主属性>()->攻击_伤害值);
  EXPECT_TRUE(cell->标签.empty());
  EXPECT_FLOAT_EQ(cell->攻击力, 0);
}

// An enemy in the row beside the mortar can be its target; two rows away cannot.
TEST(Mortar, ScansItsRowAndTheRowsBeside) {
  LobbingWorld w;
  Data_单位主属性* m = w.plant("西瓜迫击炮", -6, 3);
  Data_单位主属性* two_away = w.unit({-2, w.row_y(5), 0});
  Data_单位主属性* below = w.unit({0, w.row_y(4), 0});
  w.f.frames(2);
  EXPECT_EQ(w.scan(m), below);
  (void)two_away;
  Data_单位主属性* nearer_above = w.unit({-1, w.row_y(2), 0});
  w.f.frames(1);
  EXPECT_EQ(w.scan(m), nearer_above) << "the nearest of the three rows";
}

// Each attack lobs three shells without a target, each labelled with the row it is sent to
// (the reference's row or one beside it that exists) and drifting to that row's aim height.
TEST(Mortar, ThreeShellsIntoTheTargetsRowAndTheRowsBesideThatExist) {
  struct Case {
    int mortar_row, target_row;  // target_row 0: no target
    float facing;
  };
  const Case cases[] = {{3, 3, 1}, {1, 1, 1}, {5, 5, 1}, {3, 4, 1}, {3, 0, 1}, {3, 3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mortar row " << c.mortar_row << " target row " << c.target_row
                                    << " facing " << c.facing);
    LobbingWorld w;
    const float mx = c.facing > 0 ? -6 : 6;
    Data_单位主属性* m = w.plant("西瓜迫击炮", mx, c.mortar_row);
    m->判断_前进方向 = c.facing;
    Data_单位主属性* t = c.target_row ? w.unit({0, w.row_y(c.target_row), 0}) : nullptr;
    w.f.frames(2);
    if (t) {
      ASSERT_EQ(w.scan(m), t);
    }
    const int R = t ? c.target_row : c.mortar_row;
    const float X = t ? 0 : mx;
    const float my = w.row_y(c.mortar_row);
    int seen_rows[7] = {};
    for (int round = 0; round < 12; ++round) {
      std::vector<Data_子弹主属性*> s = w.attack(m);
      ASSERT_EQ(s.size(), 3u);
      for (Data_子弹主属性* d : s) {
        EXPECT_FALSE(d->判断_当前目标.get());
        EXPECT_FLOAT_EQ(d->攻击_伤害值, m->攻击_伤害值);
        EXPECT_FLOAT_EQ(d->判断_高度, 2.4f);
        EXPECT_FLOAT_EQ(d->移动_方向.x, c.facing);
        const int row = d->判断_行;
        ASSERT_GE(row, std::max(1, R - 1));
        ASSERT_LE(row, std::min(5, R + 1));
        ++seen_rows[row];
        const float f = d->判断_速度倍率;
        // Over the flight of 1 / f seconds the shell drifts to its row's aim height and covers
        // 0.95 of the way to an aim x within 3 of the reference.
        const float aim_y = row == R - 1 ? w.row_y(R) + 3 : row == R + 1 ? w.row_y(R) - 2.5f : w.row_y(R);
        EXPECT_NEAR(d->移动_方向.y * d->移动_移动速度 / f, aim_y - my, 1e-3f);
        const float reach = d->移动_移动速度 / f / 0.95f;
        EXPECT_GE(reach, std::fabs(X - mx) - 3 - 1e-3f);
        EXPECT_LE(reach, std::fabs(X - mx) + 3 + 1e-3f);
      }
    }
    for (int r = std::max(1, R - 1); r <= std::min(5, R + 1); ++r) EXPECT_GT(seen_rows[r], 0) << "row " << r;
  }
}

// End to end: a mortar that replaced a pitcher lobs three shells over its row and its neighbours
// and wears down the zombies there; its icon is drawn one step below its body.
TEST(Mortar, ReplacingAPitcherItShellsThreeRows) {
  CellLawn w;
  Data_地图格子* cell = w.cell(3, 1);
  w.on(cell, w.engine.assets().prototype("Obj_冰西瓜投手"));
  w.frames(2);
  Data_单位主属性* m = plant_mortar(w, cell);
  ASSERT_NE(m, nullptr);
  Ref<Data_单位主属性> zs[3];
  for (int r = 2; r <= 4; ++r) {
    zs[r - 2] = Ref<Data_单位主属性>(w.zombie(-2.5f, r));
    zs[r - 2]->状态_无法移动 = true;
  }
  m->攻击_间隔 = m->攻击_间隔上限;
  const float hp = zs[0]->生命值_当前值;
  bool chilled = false;
  for (int i = 0; i < 700; ++i) {
    w.frames(1);
    for (const Ref<Data_单位主属性>& z : zs) chilled = chilled || (z.get() && z->状态_冰冻 > 0);
  }
  for (const Ref<Data_单位主属性>& z : zs) EXPECT_TRUE(!z.get() || z->生命值_当前值 < hp) << "hurt or killed";
  EXPECT_TRUE(chilled) << "the winter melons it took over still chill";
  EXPECT_EQ(mortar_ai(m)->图标->sorting_order, static_cast<int>(-100 * m->game_object().position().y) - 1);
}

}  // namespace
}  // namespace hr::test
