// The sandbox scene: its panel sets up the next unit placed, the pause button honours a game that is
// over, and the reset reloads the field.
#include <gtest/gtest.h>

#include <string>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/cells/Data_地图格子.h"
#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "support/game_fixture.h"

namespace {

// Drives the sandbox scene as a player would, by typing into panel widgets, tapping cards and
// calling button handlers, then checks the managers' fields and the units on the field. Panel
// edits reach the managers only in a frame, so each edit is followed by one before its check. Both
// managers are looked up through GetMannger at every use, so nothing points into the old scene
// after a reset. Tests that need a battle call start() first, since it takes the game out of card
// selection.
struct Sandbox : hr::test::GameFixture {
  Sandbox() { load("场景_沙盒"); }
  Mannger_UI管理器& ui() { return *Mannger_UI管理器::GetMannger; }
  float& speed() { return Mannger_游戏管理器::GetMannger->游戏属性_游戏速度; }
  // A widget of the panel, which stands closed until the player opens it.
  hr::GameObject* panel(const std::string& widget) {
    // Searches from the pause button's own parent, so the name is resolved inside this panel and
    // not across the whole scene. Callers use the result unchecked, so the name must exist.
    return ui().沙盒数据栏_暂停.get()->game_object().parent()->find_child(widget);
  }
  void type(const std::string& widget, const std::string& text) {
    panel(widget)->get_component<hr::InputField>()->text = text;
    frames(1);
  }
  // Chooses the first eight pool cards and starts: the sandbox has no waves to wait for.
  void start() {
    hr::GameObject* pool = ui().UI_选择卡牌框.get();
    // Cards are taken by position, so the pool must hold at least eight.
    for (size_t i = 0; i < 8; ++i) pool->child(i)->get_component<Data_卡槽>()->点击();
    frames(1);
    engine.find("开始战斗")->get_component<hr::Button>()->click();
    // Long enough for the opening to end; until then the speed stays 0.
    seconds(4);
  }
};

TEST(SandboxPanel, NumbersAreReadAsTypedWithPercentagesAndHalfTypedTextKeepsTheLastValue) {
  Sandbox w;
  w.type("尺寸", "150");
  EXPECT_FLOAT_EQ(w.ui().沙盒数据_尺寸, 1.5f);
  w.type("移动动画", "80");
  EXPECT_FLOAT_EQ(w.ui().沙盒数据_移动动画, 0.8f);
  w.type("攻击力", "35.5");
  EXPECT_FLOAT_EQ(w.ui().沙盒数据_攻击力, 35.5f);
  w.type("移动速度", "2");
  w.type("移动速度", "-");  // on the way to a negative number
  // A lone minus is no number yet, so the 2 typed before it stays instead of falling to 0.
  EXPECT_FLOAT_EQ(w.ui().沙盒数据_移动速度, 2);
  w.type("移动速度", "-3");
  EXPECT_FLOAT_EQ(w.ui().沙盒数据_移动速度, -3);

  w.panel("阵营")->get_component<hr::Dropdown>()->set_value(1);
  w.panel("方向")->get_component<hr::Dropdown>()->set_value(1);
  w.panel("无敌")->get_component<hr::Toggle>()->set_is_on(true);
  w.panel("白天")->get_component<hr::Toggle>()->set_is_on(false);
  w.frames(1);
  // The dropdown holds an index, not the value: index 1 means side 2 here and direction -1 below.
  EXPECT_EQ(w.ui().沙盒数据_阵营, 2);
  EXPECT_FLOAT_EQ(w.ui().沙盒数据_方向, -1);
  EXPECT_TRUE(w.ui().沙盒数据_无敌);
  EXPECT_FALSE(Mannger_游戏管理器::GetMannger->游戏属性_白天);
}

TEST(SandboxPanel, AUnitPlacedTakesTheEditedValuesAndTheEmptyFieldsKeepItsTemplate) {
  Sandbox w;
  w.start();
  ASSERT_GT(w.speed(), 0) << "the sandbox battle runs";
  hr::GameObject* first = w.ui().UI_卡牌框集.at(0).get();
  auto* card = first->get_component<Data_卡槽>();
  // This must come before the edits, because selecting a card overwrites the fields.
  card->点击();  // selecting fills the fields from the kind's template
  w.frames(1);
  const Data_单位主属性& proto = *card->单位数据();
  EXPECT_EQ(w.panel("生命值")->get_component<hr::InputField>()->text.empty(), false);
  w.type("尺寸", "150");
  w.type("生命值", "999");
  w.panel("攻击力")->get_component<hr::InputField>()->text.clear();
  w.panel("阵营")->get_component<hr::Dropdown>()->set_value(1);
  w.frames(1);

  Data_地图格子* cell = nullptr;
  for (hr::ObjectHandle h : w.engine.scene_objects())
    if (hr::GameObject* o = h.get(); o && o->name() == "格子_3_4") cell = o->get_component<Data_地图格子>();
  ASSERT_NE(cell, nullptr);
  cell->点击();
  w.frames(2);
  const Data_单位主属性* placed = nullptr;
  for (const auto& r : Mannger_游戏管理器::GetMannger->Obj总单位集)
    if (r.get() && r.get()->标签 == proto.标签) placed = r.get();
  ASSERT_NE(placed, nullptr);
  EXPECT_FLOAT_EQ(placed->属性修正_尺寸, 1.5f);
  EXPECT_FLOAT_EQ(placed->生命值_上限值, 999);
  EXPECT_FLOAT_EQ(placed->攻击_伤害值, proto.攻击_伤害值) << "an empty field keeps the template's value";
  EXPECT_EQ(placed->判断_阵营, 2);
  EXPECT_EQ(w.ui().资源_阳光, 9975) << "a sandbox placement costs nothing";
  EXPECT_TRUE(card->选中) << "and keeps the card selected";
}

TEST(SandboxButtons, PauseStopsAnySpeedResumesAtOneAndLeavesAGameThatIsOver) {
  Sandbox w;
  w.start();
  // Starting from 2 tells resuming at 1 apart from restoring the earlier speed.
  w.speed() = 2;
  w.ui().沙盒按钮_暂停();
  EXPECT_EQ(w.speed(), 0);
  w.frames(1);
  EXPECT_FLOAT_EQ(w.ui().沙盒数据栏_暂停->color.r, 0.75f);
  w.ui().沙盒按钮_暂停();
  EXPECT_EQ(w.speed(), 1);
  w.frames(1);
  EXPECT_FLOAT_EQ(w.ui().沙盒数据栏_暂停->color.r, 1);

  // The speed is 1 again here, which matters: a defeat at speed 0 would not end the game.
  w.ui().游戏失败();
  ASSERT_TRUE(w.ui().游戏结束);
  w.ui().沙盒按钮_暂停();
  EXPECT_EQ(w.speed(), 0) << "a lost sandbox does not start again";
}

TEST(SandboxButtons, ResetLoadsTheSceneAgainAndTheFieldIsEmpty) {
  Sandbox w;
  w.start();
  w.engine.instantiate("Obj_普通僵尸")->set_position({3, 0.4f, 0});
  w.frames(1);
  w.ui().沙盒按钮_初始化();
  w.frames(2);
  // The name was the same before the reset, so it proves little alone; the missing zombie below
  // shows that the field was really reloaded.
  EXPECT_EQ(w.engine.scene_name(), "场景_沙盒");
  for (const auto& r : Mannger_游戏管理器::GetMannger->Obj总单位集)
    EXPECT_FALSE(r.get() && r.get()->标签 == "普通僵尸") << "the zombie went with the old field";
}

}  // namespace
