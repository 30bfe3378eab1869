// The shovel on a cell: which of the stacked plants one tap removes, what it leaves alone, and
// that it is never paid for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/cells_world.h"

namespace {

using hr::test::CellLawn;

// Slots filled before the tap; each true flag spawns one unit, so all false leaves the cell empty.
struct Stack {
  bool normal, shell, base;
};

struct ShovelCase {
  const char* name;
  Stack stack;
  bool above;          // pointer above the cell's centre
  const char* removed; // kind taken away, nullptr: none
};

// Three plants of one cell: "花" in the normal slot, "南瓜" the shell, "荷叶" the base.
TEST(CellShovel, RemovesOneUnitByPointerHeightAndSlot) {
  // Pointer height matters only while plant and shell both stand. With one of them missing, the
  // rows point at the half that would favour the missing one, and the other still goes; the base
  // goes only when alone.
  const std::vector<ShovelCase> cases = {
      {"all three, above: the plant", {true, true, true}, true, "花"},
      {"all three, below: the shell", {true, true, true}, false, "南瓜"},
      {"shell and base, above: the shell", {false, true, true}, true, "南瓜"},
      {"plant and base, below: the plant", {true, false, true}, false, "花"},
      {"only the base", {false, false, true}, true, "荷叶"},
      {"nothing", {false, false, false}, true, nullptr},
  };
  for (const auto& t : cases) {
    CellLawn w;
    auto* c = w.cell(3, 4);
    std::vector<Data_单位主属性*> units;
    if (t.stack.base) units.push_back(w.on(c, w.kind("荷叶", {{"判断_占据格子", true}, {"种植判断_底座", true}})));
    if (t.stack.normal) units.push_back(w.on(c, w.kind("花", {{"判断_占据格子", true}, {"种植判断_普通", true}})));
    if (t.stack.shell) units.push_back(w.on(c, w.kind("南瓜", {{"判断_占据格子", true}, {"种植判断_外壳", true}})));
    // card() also selects the card and sets the sun to 500, so 500 after the tap means nothing was
    // spent.
    auto* k = w.card(w.engine.assets().build_prototype({{"name", "bt_铲子"}}, "t", "bt_铲子"), 0);
    const hr::Vec3 p = c->game_object().position();
    w.point_at({p.x, p.y + (t.above ? 0.4f : -0.4f)});
    // The cell finds its units by a point query, which needs a frame to have run since they were
    // placed.
    w.frames(1);
    c->点击();
    for (auto* u : units) {
      // The null check comes first because comparing a string with a null pointer is undefined.
      const bool gone = t.removed && u->标签 == t.removed;
      EXPECT_EQ(u->铲除, gone) << t.name << ": " << u->标签;
      EXPECT_EQ(u->生命值_当前值 == 0, gone) << t.name << ": " << u->标签;
    }
    // The tap uses up the selection even when the cell was empty.
    EXPECT_FALSE(k->选中) << t.name;
    EXPECT_FALSE(w.selected()) << t.name;
    EXPECT_EQ(w.ui->资源_阳光, 500) << t.name;
  }
}

TEST(CellShovel, SparesUnshovelableUnitsAndInTwoPlayerTheOtherCamp) {
  struct Case {
    const char* name;
    bool pvp;
    // Replaces the default camp 1 of kind(); the shovel card is always camp 1.
    int unit_camp;
    bool unshovelable;
    bool removed;
  };
  // The camp 2 unit appears with 模式_PVP on and off, so only the mode explains the different
  // result.
  for (const Case& t : {Case{"own camp", true, 1, false, true}, Case{"other camp", true, 2, false, false},
                        Case{"other camp, one player", false, 2, false, true},
                        Case{"cannot be shovelled", false, 1, true, false}}) {
    CellLawn w;
    w.ui->模式_PVP = t.pvp;
    auto* c = w.cell(3, 4);
    Data_单位主属性* u = w.on(c, w.kind("花", {{"判断_占据格子", true}, {"种植判断_普通", true},
                                               {"判断_阵营", t.unit_camp}, {"特性_不能被铲掉", t.unshovelable}}));
    w.card(w.engine.assets().build_prototype({{"name", "bt_铲子"}}, "t", "bt_铲子"), 0);
    w.frames(1);
    c->点击();
    EXPECT_EQ(u->铲除, t.removed) << t.name;
  }
}

}  // namespace
