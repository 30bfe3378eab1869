// Planting on a cell: the placement check, what a refused tap leaves alone, the stacking actions,
// the purple upgrades and the extras the new unit gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "level/cells_world.h"
#include "platform/log.h"
#include "platform/render_backend.h"
#include "units/plants/support/AI_燃爆椰子树ai.h"

namespace {

using hr::test::CellLawn;
using json = nlohmann::json;
using hr::GameObject;
using hr::ObjectHandle;

// Fields for a unit that occupies its cell and takes the normal planting slot. Tests that need
// more copy or repeat them and add their own.
const json kNormal = {{"判断_占据格子", true}, {"种植判断_普通", true}};

// Stands in for the pea godfather's behaviour: keeps the units it was asked to buff.
class 教父探针 : public hr::Component {
  HR_COMPONENT(教父探针, hr::Component)
 public:
  // Registers the method under its name. The planting code reaches a godfather through the name
  // "Buff", so the probe would receive nothing without this entry.
  static void reflect(hr::TypeBuilder<教父探针>& b) { HR_METHOD(b, Buff); }
  std::vector<ObjectHandle> got;
  void Buff(ObjectHandle unit) { got.push_back(unit); }
};

// The whole result of a plain planting: position, facing taken from the cell, 500 - 100 sun, the
// charge back at 0 and the selection cleared. The tests below vary single parts of it.
TEST(CellPlanting, GreenCardPlantsHalfAUnitBelowTheCentreAndPaysAtOnce) {
  CellLawn w;
  auto* c = w.cell(2, 3);
  c->方向 = -1;
  auto* k = w.card(w.engine.assets().prototype("Obj_豌豆射手"), 100);
  c->点击();

  ASSERT_EQ(w.count_on(c), 1);
  Data_单位主属性* pea = w.unit_of(c, "豌豆射手");
  ASSERT_NE(pea, nullptr);
  EXPECT_FLOAT_EQ(pea->game_object().position().x, CellLawn::col_x(3));
  EXPECT_FLOAT_EQ(pea->game_object().position().y, CellLawn::kCellY[2] - 0.5f);
  EXPECT_EQ(pea->判断_前进方向, -1);
  EXPECT_EQ(w.ui->资源_阳光, 400);
  EXPECT_EQ(k->冷却_当前值, 0);
  EXPECT_FALSE(k->选中);
  EXPECT_FALSE(w.selected());
  // The row is not known right after the tap. It arrives when the unit has touched the row's
  // trigger, which takes a few frames.
  w.frames(5);
  EXPECT_EQ(pea->判断_行, 2) << "a planted unit stands on its row's trigger";
}

// The test lawn and pool plant through their own cells: the pool's rows 3 and 4 take water units
// only, its other rows and every row of the lawn take ground units.
TEST(CellPlanting, TheTestScenesPlantThroughTheirOwnCells) {
  // Every row states what the check reports as well as whether it plants. 水中 appears only where a
  // water card meets a water row; both refused cases report 地面.
  struct Case {
    const char* scene;
    int row;
    bool water_card;
    int planted;
    const char* kind;  // what the placement check reports
  };
  for (const Case& c : {Case{"场景_测试_草坪", 3, false, 1, "地面"}, Case{"场景_测试_泳池", 2, false, 1, "地面"},
                        Case{"场景_测试_泳池", 3, false, 0, "地面"}, Case{"场景_测试_泳池", 4, true, 1, "水中"},
                        Case{"场景_测试_草坪", 4, true, 0, "地面"}}) {
    SCOPED_TRACE(std::string(c.scene) + " row " + std::to_string(c.row));
    CellLawn w(c.scene);
    // Takes the cell that belongs to the loaded scene, so its terrain settings are tested along
    // with the planting code.
    Data_地图格子* cell = w.scene_cell(c.row, 5);
    ASSERT_NE(cell, nullptr);
    json fields = kNormal;
    if (c.water_card) fields["特性_可下水"] = true;  // a water unit, or it drowns as it lands
    auto* k = w.card(w.kind("试种", fields), 100);
    // The terrain flags on the card decide whether the cell accepts it; the field on the unit only
    // decides how the unit fares afterwards. A water plant needs both.
    k->种植_地面单位 = !c.water_card;
    k->种植_水中单位 = c.water_card;
    cell->点击();
    EXPECT_EQ(w.count_on(cell), c.planted);
    EXPECT_EQ(w.ui->资源_阳光, c.planted ? 400 : 500);
    EXPECT_EQ(cell->种植类型, c.kind);
  }
}

// A refused tap pays nothing, places nothing and keeps the card selected.
TEST(CellPlanting, RefusedTapsChangeNothing) {
  // Each setup takes a planting that would succeed and breaks one condition, so the reason for the
  // refusal is known. With a price of 100, for example, 99 sun is one short.
  struct Case {
    const char* name;
    std::function<void(CellLawn&, Data_地图格子*, Data_卡槽*)> setup;
  };
  const std::vector<Case> cases = {
      {"normal slot taken", [](CellLawn& w, Data_地图格子* c, Data_卡槽*) { w.on(c, w.kind("坚果", kNormal)); }},
      {"too little sun", [](CellLawn& w, Data_地图格子*, Data_卡槽*) { w.ui->资源_阳光 = 99; }},
      {"empty frame selected", [](CellLawn&, Data_地图格子*, Data_卡槽* k) { k->资源_单位 = {}; }},
      {"water card on ground", [](CellLawn&, Data_地图格子*, Data_卡槽* k) {
         k->种植_地面单位 = false;
         k->种植_水中单位 = true;
       }},
      {"tombstone card, no tombstone", [](CellLawn&, Data_地图格子*, Data_卡槽* k) { k->种植_墓碑放置 = true; }},
      {"two players: camp-1 card on a camp-2 cell", [](CellLawn& w, Data_地图格子* c, Data_卡槽* k) {
         // Camp 2 gets this card as its selection and enough sun of its own. What is left to
         // refuse is the camp of the card itself.
         w.ui->模式_PVP = true;
         c->阵营 = 2;
         w.ui->全局_当前选择卡槽2 = k->game_object().handle();
         w.ui->资源_阳光2 = 500;
       }},
      {"shell card where a shell is", [](CellLawn& w, Data_地图格子* c, Data_卡槽* k) {
         // The normal flag is cleared, so the card competes for the shell slot alone, which the
         // pumpkin already holds.
         k->种植_普通 = false;
         k->种植_外壳 = true;
         w.on(c, w.kind("南瓜罩", {{"判断_占据格子", true}, {"种植判断_外壳", true}}));
       }},
  };
  for (const Case& t : cases) {
    CellLawn w;
    auto* c = w.cell(3, 4);
    auto* k = w.card(w.kind("豌豆", kNormal), 100);
    t.setup(w, c, k);
    w.frames(1);
    // Counted after the setup, since some setups put a unit on the cell themselves.
    const int before = w.count_on(c);
    const int sun = w.ui->资源_阳光;
    c->点击();
    EXPECT_EQ(w.count_on(c), before) << t.name;
    EXPECT_EQ(w.ui->资源_阳光, sun) << t.name;
    EXPECT_TRUE(k->选中) << t.name;
    // 7.5 is the charge the card came with; an accepted planting would have left 0.
    EXPECT_EQ(k->冷却_当前值, 7.5f) << t.name;
  }
}

// Stacking skips the check for a taken slot, and the new unit gets its camp and facing from the
// sandbox settings instead of the cell.
TEST(CellPlanting, SandboxStackingPlacesOnTakenSlotsForFree) {
  CellLawn w;
  auto* c = w.cell(3, 4);
  w.on(c, w.kind("坚果", kNormal));
  auto* k = w.card(w.kind("豌豆", kNormal), 100);
  w.ui->沙盒模式 = true;
  w.ui->沙盒数据_植物叠加 = true;
  w.ui->沙盒数据_阵营 = 2;
  w.ui->沙盒数据_方向 = -1;
  c->点击();
  ASSERT_EQ(w.count_on(c), 2);
  Data_单位主属性* u = w.unit_of(c, "豌豆");
  EXPECT_EQ(u->判断_阵营, 2);
  EXPECT_EQ(u->判断_前进方向, -1);
  EXPECT_EQ(u->生命值_上限值, 300) << "an empty text box leaves the template's value";
  EXPECT_EQ(w.ui->资源_阳光, 500);
  EXPECT_TRUE(k->选中) << "the sandbox keeps its card for the next placement";
}

// Mushrooms asleep ("sj") take a coffee bean even where the cell itself would not fit the card.
TEST(CellPlanting, CoffeeBeanFitsOnlyOnASleepingMushroomOrAFittingCell) {
  // A sleeping mushroom overrides the ground check, while an awake one leaves it in force. A
  // planted bean is a second unit beside the mushroom, so the count becomes 2.
  struct Case {
    const char* state;
    bool cell_fits;
    bool planted;
  };
  for (const Case& t : {Case{"sj", false, true}, Case{"stand", false, false}, Case{"stand", true, true}}) {
    CellLawn w;
    auto* c = w.cell(3, 4);
    c->格子类型_地面可放置 = t.cell_fits;
    w.on(c, w.kind("小喷菇", {{"判断_占据格子", true}, {"种植判断_普通", true}, {"状态机_状态", t.state}}));
    auto* k = w.card(w.kind("咖啡豆", {{"判断_占据格子", true}, {"种植判断_咖啡豆", true}}), 75);
    k->种植_普通 = false;
    k->种植_咖啡豆 = true;
    c->点击();
    EXPECT_EQ(w.count_on(c), t.planted ? 2 : 1) << t.state << " fits=" << t.cell_fits;
  }
}

// A second card of the same kind adds a head to the plant that is there. It costs the full price,
// 500 - 150 = 350, but creates no unit. With three heads the card is treated like any other on a
// taken slot.
TEST(CellPlanting, SnakeGrassGrowsAHeadUpToThreeWithoutANewUnit) {
  CellLawn w;
  auto* c = w.cell(3, 4);
  ObjectHandle grass = w.kind("蛇草", kNormal);
  Data_单位主属性* g = w.on(c, grass);
  g->状态_蛇草头 = 2;
  auto* k = w.card(grass, 150);
  c->点击();
  EXPECT_EQ(g->状态_蛇草头, 3);
  EXPECT_EQ(w.count_on(c), 1);
  EXPECT_EQ(w.ui->资源_阳光, 350) << "the head is paid for";

  // The first tap used up the selection and the charge. Both are restored so that the second
  // refusal can only be due to the full plant.
  w.select(k);
  k->冷却_当前值 = k->冷却_上限值;
  c->点击();
  EXPECT_EQ(g->状态_蛇草头, 3);
  EXPECT_EQ(w.ui->资源_阳光, 350) << "a full snake grass holds the normal slot";
  EXPECT_TRUE(k->选中);
}

// The tree stands in row 2; its blast reaches rows 1 to 3 within its range, enemies only.
TEST(CellPlanting, BlastCardOnTheCoconutTreeFiresOneCoconutAndRestocksIt) {
  // Each target tests one limit: 1.5 across and one row up is hit, 3.0 is beyond the range of 2,
  // row 4 is two rows away, and the last one is on the tree's own side.
  CellLawn w;
  auto* c = w.cell(2, 3);
  ObjectHandle tree_kind = w.kind("燃爆椰子树", {{"判断_占据格子", true}, {"种植判断_普通", true},
                                                  {"攻击_范围", 2}, {"攻击_伤害值", 150}},
                                  json::array({{{"type", "AI_燃爆椰子树ai"}, {"Data_主属性", {{"ref", "."}}}}}));
  Data_单位主属性* tree = w.on(c, tree_kind);
  auto* ai = tree->game_object().get_component<AI_燃爆椰子树ai>();
  ai->椰子 = 3;
  const float x = CellLawn::col_x(3);
  Data_单位主属性* near_above = w.spawn("Obj_测试单位", x + 1.5f, 1, 2, -1);
  Data_单位主属性* far_side = w.spawn("Obj_测试单位", x + 3.0f, 2, 2, -1);
  Data_单位主属性* two_rows_off = w.spawn("Obj_测试单位", x + 0.5f, 4, 2, -1);
  Data_单位主属性* ally = w.spawn("Obj_测试单位", x + 0.5f, 3, 1, 1);
  w.frames(5);

  w.card(w.kind("燃爆豌豆", {{"判断_占据格子", true}, {"种植判断_普通", true}, {"种族_燃爆", true}}), 175);
  c->点击();
  // Firing comes before storing, so a tree with three goes 3, 2, 3. An empty one has nothing to
  // fire and goes from 0 to 1.
  EXPECT_EQ(ai->椰子, 3) << "one fired (2), one stored (3)";
  EXPECT_EQ(w.count_on(c), 1) << "the blast card feeds the tree instead of growing a plant";
  EXPECT_EQ(w.ui->资源_阳光, 325);
  EXPECT_LT(near_above->生命值_当前值, 200);
  EXPECT_EQ(far_side->生命值_当前值, 200);
  EXPECT_EQ(two_rows_off->生命值_当前值, 200);
  EXPECT_EQ(ally->生命值_当前值, 200);

  ai->椰子 = 0;
  // Taken again after the first blast, because the unit has already lost hit points and 200 is no
  // longer the value to compare with.
  const float hp = near_above->生命值_当前值;
  w.card(w.kind("燃爆豌豆", {{"判断_占据格子", true}, {"种植判断_普通", true}, {"种族_燃爆", true}}), 175);
  c->点击();
  EXPECT_EQ(ai->椰子, 1);
  EXPECT_EQ(near_above->生命值_当前值, hp) << "an empty tree only stores";
}

// The tribute does not block its slot for an animal: it is consumed and one unit remains. The
// maximum becomes 800 where the sandbox test sees 300 for a plain kind, and current hit points
// rise with it.
TEST(CellPlanting, AnimalOnATributeEatsItAndGetsTheBonus) {
  CellLawn w;
  auto* c = w.cell(3, 4);
  w.on(c, w.kind("贪食茄贡品", {{"判断_占据格子", true}, {"种植判断_普通", true}}));
  w.card(w.kind("猛虎", {{"判断_占据格子", true}, {"种植判断_普通", true}, {"种族_动物", true}}), 100);
  c->点击();
  ASSERT_EQ(w.count_on(c), 1);
  Data_单位主属性* animal = w.unit_of(c, "猛虎");
  ASSERT_NE(animal, nullptr);
  EXPECT_EQ(animal->生命值_上限值, 800);
  EXPECT_EQ(animal->生命值_当前值, 800);
  EXPECT_EQ(animal->状态_贪食茄贡品, 1);
}

// The radish takes the place of the plant, and the card that plants this kind is charged up to its
// limit.
TEST(CellPlanting, FirstAidRadishReplacesAPlantAndReadiesItsCard) {
  CellLawn w;
  auto* c = w.cell(3, 4);
  ObjectHandle pea = w.kind("豌豆", kNormal);
  w.on(c, pea);
  // The search for the card goes through the bar object, so the card has to be its child and the
  // UI has to point to it.
  GameObject* bar = w.engine.instantiate(w.engine.assets().build_prototype({{"name", "卡牌框"}}, "t", "卡牌框"));
  w.ui->UI_卡牌框 = bar->handle();
  auto* pea_card = w.card(pea, 100);
  pea_card->冷却_当前值 = 1;
  pea_card->选中 = false;
  pea_card->game_object().set_parent(bar);
  w.card(w.kind("急救萝卜", kNormal), 25);
  c->点击();
  ASSERT_EQ(w.count_on(c), 1);
  EXPECT_NE(w.unit_of(c, "急救萝卜"), nullptr);
  EXPECT_EQ(pea_card->冷却_当前值, pea_card->冷却_上限值);
}

// base is planted first; placed tells whether the purple card may then consume it.
struct PurpleCase {
  const char* card;
  const char* base;  // nullptr: empty cell
  bool placed;
};

// An accepted upgrade replaces its base, so one unit remains and 150 sun are spent. A wrong base
// stays where it is, an empty cell stays empty, and both refusals write 返回 to the log.
TEST(CellPlanting, PurpleCardNeedsItsBasePlant) {
  const std::vector<PurpleCase> cases = {
      {"双子向日葵", "向日葵", true},
      {"双子向日葵", nullptr, false},
      {"双子向日葵", "豌豆射手", false},
      {"机枪豌豆", "双重豌豆", true},
      {"冰西瓜投手", "西瓜投手", true},
  };
  for (const auto& t : cases) {
    CellLawn w;
    hr::log_capture(true);
    // Lines captured for the previous case would otherwise be counted for this one.
    hr::log_clear_captured();
    auto* c = w.cell(3, 4);
    if (t.base) w.on(c, w.kind(t.base, kNormal));
    auto* k = w.card(w.kind(t.card, kNormal), 150);
    k->绿卡 = false;
    k->紫卡 = true;
    c->点击();
    const int n = w.count_on(c);
    EXPECT_EQ(n, t.placed ? 1 : (t.base ? 1 : 0)) << t.card;
    EXPECT_EQ(w.unit_of(c, t.card) != nullptr, t.placed) << t.card << " on " << (t.base ? t.base : "nothing");
    EXPECT_EQ(w.ui->资源_阳光, t.placed ? 350 : 500) << t.card;
    const auto& log = hr::log_captured();
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("返回")) > 0, !t.placed) << t.card;
    hr::log_capture(false);
  }
}

// The durian lobber is gone after the upgrade, so the cell has to remember its kind and its damage
// of 40 for later use.
TEST(CellPlanting, MortarOnADurianLobberKeepsItsKindAndDamageOnTheCell) {
  CellLawn w;
  auto* c = w.cell(3, 4);
  w.on(c, w.kind("榴莲投手", {{"判断_占据格子", true}, {"种植判断_普通", true}, {"攻击_伤害值", 40}}));
  auto* k = w.card(w.kind("西瓜迫击炮", kNormal), 300);
  k->绿卡 = false;
  k->紫卡 = true;
  c->点击();
  EXPECT_EQ(w.count_on(c), 1);
  EXPECT_NE(w.unit_of(c, "西瓜迫击炮"), nullptr);
  EXPECT_EQ(c->标签, "榴莲投手");
  EXPECT_EQ(c->攻击力, 40);
}

// The coffee flag sits on the unit that is consumed, so it must be read before that unit goes and
// then set on the new one.
TEST(CellPlanting, UpgradedGloomKeepsTheCoffeeOfTheFumeItConsumed) {
  CellLawn w;
  auto* c = w.cell(3, 4);
  w.on(c, w.kind("大喷菇", {{"判断_占据格子", true}, {"种植判断_普通", true}, {"特性_使用咖啡豆", true}}));
  auto* k = w.card(w.kind("忧郁菇", kNormal), 150);
  k->绿卡 = false;
  k->紫卡 = true;
  c->点击();
  ASSERT_EQ(w.count_on(c), 1);
  EXPECT_TRUE(w.unit_of(c, "忧郁菇")->特性_使用咖啡豆);
}

// The magic root grows on free ground among more than four magic plants; otherwise it needs a base.
TEST(CellPlanting, MagicRootCountsTheMagicPlantsAround) {
  // Five is the first number above the limit of four. With four the root falls back to needing a
  // base, and the empty cell has none.
  for (int magic : {5, 4}) {
    CellLawn w;
    auto* c = w.cell(3, 4);
    ObjectHandle book = w.kind("魔法书叶", {{"种族_魔法", true}});
    for (int i = 0; i < magic; ++i) {
      GameObject* o = w.engine.instantiate(book);
      // The plants stand one row above the cell and half a unit apart. Their kind occupies no
      // cell, so they count as neighbours without taking the slot.
      o->set_position({CellLawn::col_x(3) + 0.5f * i, CellLawn::row_y(2), 0});
    }
    w.frames(5);
    auto* k = w.card(w.kind("魔法闪耀根", kNormal), 100);
    k->绿卡 = false;
    k->紫卡 = true;
    c->点击();
    w.count_on(c);
    EXPECT_EQ(w.unit_of(c, "魔法闪耀根") != nullptr, magic > 4) << magic << " magic plants";
  }
}

// The template says camp 1 on purpose: the cell's camp has to win, and the sun is taken from camp
// 2. With a prepared camp and a base-line cell, armour rises from 800 to 1000 in both its current
// and its maximum value.
TEST(CellPlanting, BaseLinePreparationAndTwoPlayerCampGoToTheNewUnit) {
  CellLawn w;
  w.ui->模式_PVP = true;
  w.ui->阵营2准备充分 = true;
  auto* c = w.cell(3, 9);
  c->阵营 = 2;
  c->方向 = -1;
  c->底线格子 = true;
  auto* k = w.card(w.kind("铁门僵尸", {{"判断_占据格子", true}, {"种植判断_普通", true}, {"判断_阵营", 1},
                                       {"防具_上限值", 800}, {"防具_当前值", 800}}),
                   100, 2);
  c->点击();
  Data_单位主属性* u = w.unit_of(c, "铁门僵尸");
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->判断_阵营, 2);
  EXPECT_EQ(u->判断_前进方向, -1);
  EXPECT_FLOAT_EQ(u->防具_当前值, 1000);
  EXPECT_FLOAT_EQ(u->防具_上限值, 1000);
  EXPECT_EQ(w.ui->资源_阳光2, 400);
  EXPECT_FALSE(k->选中);
}

// The unit exists at once but stays switched off until the imitator is done: still off after about
// 0.8 s, on after about 1.1 s. The cell faces -1, yet a random unit keeps the 1 from its template.
TEST(CellPlanting, RandomModeUnitWaitsForTheImitatorAndKeepsItsOwnFacing) {
  CellLawn w;
  auto* c = w.cell(3, 4);
  c->方向 = -1;
  auto* k = w.card(w.kind("豌豆", {{"判断_占据格子", true}, {"种植判断_普通", true}, {"判断_前进方向", 1}}), 100);
  k->模式_植物随机模式 = true;
  c->点击();
  w.frames(1);
  Data_单位主属性* u = nullptr;
  // Searches the whole scene by label, because the waiting unit is switched off at this point.
  for (ObjectHandle h : w.engine.scene_objects())
    if (GameObject* o = h.get())
      if (auto* d = o->get_component<Data_单位主属性>(); d && d->标签 == "豌豆") u = d;
  ASSERT_NE(u, nullptr);
  EXPECT_FALSE(u->game_object().active_self());
  w.seconds(0.8f);
  EXPECT_FALSE(u->game_object().active_self());
  w.seconds(0.3f);
  EXPECT_TRUE(u->game_object().active_self());
  EXPECT_EQ(u->判断_前进方向, 1);
}

// A new pea near a godfather (4 across and up at most) is handed to the godfather's "Buff".
TEST(CellPlanting, NewPeaNearAPeaGodfatherIsBuffed) {
  // A static initializer runs once per process, so a repeated run of the test does not register
  // the type twice. It has to happen before the template below asks for the component by name.
  static const bool once = (hr::ComponentRegistry::instance().add<教父探针>(), true);
  (void)once;
  struct Case {
    const char* name;
    float dx;
    bool pea;
    bool buffed;
  };
  // The limit of 4 is tested from both sides, with 3.5 and 4.5. The third case stands well within
  // reach and fails only because the new unit is not a pea.
  for (const Case& t : {Case{"pea nearby", 3.5f, true, true}, Case{"pea too far", 4.5f, true, false},
                        Case{"not a pea", 1.0f, false, false}}) {
    CellLawn w;
    auto* c = w.cell(3, 4);
    ObjectHandle godfather = w.kind("豌豆教父", kNormal, json::array({{{"type", "教父探针"}}}));
    GameObject* g = w.engine.instantiate(godfather);
    g->set_position({CellLawn::col_x(4) + t.dx, CellLawn::row_y(2), 0});
    w.frames(5);
    w.card(w.kind("豌豆", {{"判断_占据格子", true}, {"种植判断_普通", true}, {"种族_豌豆", t.pea}}), 100);
    c->点击();
    const auto& got = g->get_component<教父探针>()->got;
    // An assertion and not an expectation, since got[0] below would read past the end of an empty
    // list.
    ASSERT_EQ(got.size(), t.buffed ? 1u : 0u) << t.name;
    if (t.buffed) {
      EXPECT_EQ(got[0].get()->get_component<Data_单位主属性>()->标签, "豌豆") << t.name;
    }
  }
}

// The real tap: a press and release over the cell on screen goes through its invisible button.
TEST(CellPlanting, ATapOnTheInvisibleCellPlantsTheSelectedCard) {
  // The other tests call 点击 directly. Here the input has to travel from screen position to button,
  // which also shows that an image with alpha 0 still receives taps.
  CellLawn w;
  hr::Presentation view(hr::create_headless_backend(1280, 720), w.engine.assets().root());
  view.install(w.engine);
  auto* c = w.cell(4, 5);
  EXPECT_EQ(c->get_component<hr::Image>()->color.a, 0);
  w.card(w.engine.assets().prototype("Obj_豌豆射手"), 100);
  // Aims away from the centre, so the button must cover the area of the cell and not just its
  // middle.
  w.point_at({CellLawn::col_x(5) + 0.6f, CellLawn::kCellY[4] + 0.6f});
  // Press and release are fed in separate frames, so the input system sees the button go down and
  // then come up over the same cell.
  w.engine.input().feed_button(true);
  w.frames(1);
  w.engine.input().feed_button(false);
  w.frames(1);
  EXPECT_NE(w.unit_of(c, "豌豆射手"), nullptr);
  EXPECT_EQ(w.ui->资源_阳光, 400);
}

}  // namespace
