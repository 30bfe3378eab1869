// Random levels: the battle starts by itself, the random card draws a kind at every tap (a plant
// one time in four), and the imitator hides the unit it placed until it steps aside.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Data_单位主属性.h"
#include "core/cells/Data_地图格子.h"
#include "level/cards/Data_卡槽.h"
#include "ui_world.h"

namespace {

using hr::test::UiWorld;

// Plays a random front-yard scene opened with level 1-1. The constructor waits until the battle
// runs, so the tests begin with a live card and field. A tap on the card draws a kind into 资源_单位
// and selects the card; a tap on a cell then places that unit, hidden while the imitator stands in
// front.
struct RandomLevel : UiWorld {
  RandomLevel() {
    open("1-1", "场景_关卡_前院白天随机1");
    seconds(4);  // the opening subtitles
  }
  Data_卡槽& card() { return *find("随机卡")->get_component<Data_卡槽>(); }
  Data_地图格子& cell(const char* name) {
    // Throws on a missing cell, so a wrong name ends the test with a message and not with a null
    // dereference.
    for (hr::ObjectHandle h : engine.scene_objects())
      if (hr::GameObject* o = h.get(); o && o->name() == name) return *o->get_component<Data_地图格子>();
    throw std::runtime_error(std::string("no cell ") + name);
  }
};

TEST(RandomLevel, StartsByItselfWithTheLevelsWavesAndNoCardSelection) {
  RandomLevel w;
  EXPECT_GT(w.speed(), 0);
  EXPECT_EQ(w.spawner().最大波数, 4) << "the waves of 1-1";
  EXPECT_EQ(w.find("总选卡框"), nullptr);
}

TEST(RandomLevel, TheRandomCardDrawsAPlantOneTimeInFour) {
  RandomLevel w;
  Data_卡槽& c = w.card();
  int plants = 0;
  constexpr int kTaps = 400;
  for (int i = 0; i < kTaps; ++i) {
    c.点击();
    const hr::ObjectHandle drawn = c.资源_单位;
    const bool plant = std::find(c.植物随机模式obj.begin(), c.植物随机模式obj.end(), drawn) != c.植物随机模式obj.end();
    const bool zombie = std::find(c.僵尸随机模式obj.begin(), c.僵尸随机模式obj.end(), drawn) != c.僵尸随机模式obj.end();
    ASSERT_TRUE(plant || zombie);
    plants += plant;
  }
  // Of 400 taps about 100 should be plants. The open bounds accept 61 to 139, more than four
  // standard deviations of roughly 8.7 either way, so chance should hardly ever fail it.
  EXPECT_GT(plants, kTaps / 4 - 40);
  EXPECT_LT(plants, kTaps / 4 + 40);
}

TEST(RandomLevel, ThePlacedUnitHidesBehindTheImitatorAndStepsOutAfterIt) {
  RandomLevel w;
  w.card().点击();
  ASSERT_TRUE(w.ui().全局_当前选择卡槽.get()) << "sun for one draw";
  w.cell("格子_3_5").点击();
  w.frames(1);
  hr::GameObject* imitator = w.find("随机模仿者");
  ASSERT_NE(imitator, nullptr);
  Data_单位主属性* unit = nullptr;
  // The unit is recognised as an inactive object with unit data, since its kind is not known in
  // advance.
  for (hr::ObjectHandle h : w.engine.scene_objects())
    if (hr::GameObject* o = h.get(); o && !o->active_self())
      if (auto* d = o->get_component<Data_单位主属性>()) unit = d;
  ASSERT_NE(unit, nullptr) << "the new unit waits hidden";
  const hr::GameObject* proto = w.card().资源_单位.get();
  const float facing = proto->get_component<Data_单位主属性>()->判断_前进方向;

  w.seconds(1);
  EXPECT_EQ(w.find("随机模仿者"), nullptr);
  EXPECT_TRUE(unit->game_object().active_self());
  EXPECT_FLOAT_EQ(unit->判断_前进方向, facing) << "it faces as its template does";
}

}  // namespace
