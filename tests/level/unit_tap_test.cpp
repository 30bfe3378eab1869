// Taps on units through their "点击碰撞" child: the walking banana's stop-and-go, and the rules
// every tap follows (a card held or a paused game leaves units alone).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Data_单位主属性.h"
#include "core/关卡状态.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/presentation.h"
#include "support/lawn.h"

namespace hr::test {
namespace {

struct TapLawn : TestLawn {
  // A unit of 标签 `kind` with a tap collider above its feet, as the kinds that answer taps carry.
  Data_单位主属性* tappable(const std::string& kind) {
    const nlohmann::json comps = {{{"type", "Data_单位主属性"}, {"标签", kind}, {"判断_阵营", 1}, {"生命值_上限值", 300},
                                   {"生命值_当前值", 300}}};
    const nlohmann::json def = {
        {"name", "Obj_" + kind}, {"tag", "单位"}, {"components", comps},
        {"children", {{{"name", "点击"}, {"tag", "点击碰撞"},
                       {"components", {{{"type", "BoxCollider"}, {"size", {1.0, 1.4}}, {"offset", {0, 0.7}}}}}}}}};
    GameObject* o = engine.instantiate(engine.assets().build_prototype(def, "unit_tap_test", "Obj_" + kind));
    o->set_position({-3, row_y(3), 0});
    frames(2);
    return o->get_component<Data_单位主属性>();
  }
  void tap() {
    engine.input().feed_pointer(world_to_screen(engine, {-3, row_y(3) + 0.7f}));
    engine.input().feed_button(true);
    frames(1);
    engine.input().feed_button(false);
    frames(1);
  }
};

TEST(UnitTaps, AWalkingBananaStopsAndWalksOnAtEachTap) {
  TapLawn w;
  Data_单位主属性* banana = w.tappable("霸王蕉");
  ASSERT_FALSE(banana->状态_无法移动);
  w.tap();
  EXPECT_TRUE(banana->状态_无法移动);
  w.tap();
  EXPECT_FALSE(banana->状态_无法移动);
}

TEST(UnitTaps, ACardHeldOrAPausedGameLeavesTheUnitAlone) {
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "a card held");
    TapLawn w;
    Data_单位主属性* banana = w.tappable("霸王蕉");
    if (paused) TestLawn::speed(0);
    else 关卡状态::当前->全局_当前选择卡槽 = banana->game_object().handle();
    w.tap();
    EXPECT_FALSE(banana->状态_无法移动);
  }
}

}  // namespace
}  // namespace hr::test
