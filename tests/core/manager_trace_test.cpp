// What the battle core writes into the headless runner's traces, and scripted spawns.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/runner.h"
#include "core/runner_hooks.h"
#include "field_world.h"

namespace hr::test {
namespace {

TEST(ManagerTrace, RowsUnitsAndStateRoundedInAStableOrder) {
  // Has to come first, since the calls through runner_hooks() below rely on what it installs.
  install_core_runner_hooks();
  FieldWorld w;
  nlohmann::json header;
  runner_hooks().describe_scene(w.f.engine, header);
  ASSERT_EQ(header["rows"].size(), 5u);
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(header["rows"][r - 1]["row"], r);
    EXPECT_NEAR(header["rows"][r - 1]["y"].get<double>(), w.row_y(r), 1e-3);
  }

  GameObject* spawned = w.f.engine.instantiate("Obj_测试单位");
  spawned->set_position({1.23456f, w.row_y(2), 0});
  // Sets camp and facing on a directly instantiated unit, which w.unit does itself for the second
  // one. It runs before the first frame, so the unit takes its creation step with them set.
  runner_hooks().prepare_spawn(*spawned, 1, 1);
  Data_单位主属性* b = w.unit({4, w.row_y(4), 0}, 2);
  b->防具_当前值 = 12.34567f;
  w.ui->资源_阳光 = 75;
  // The row is still 0 until a physics step registers the unit, so the trace is taken after one
  // frame.
  w.f.frames(1);

  nlohmann::json m;
  runner_hooks().describe_moment(w.f.engine, m);
  EXPECT_EQ(m["游戏属性_游戏速度"], 1.0);
  EXPECT_EQ(m["资源_阳光"], 75);
  EXPECT_EQ(m["资源_阳光2"], 0);
  EXPECT_EQ(m["游戏结束"], false);
  ASSERT_EQ(m["units"].size(), 2u);
  const auto& a = m["units"][0];  // creation order
  EXPECT_EQ(a["标签"], "测试单位");
  EXPECT_EQ(a["判断_阵营"], 1);
  EXPECT_EQ(a["判断_行"], 2);
  // Values are rounded to three decimals, 1.23456 to 1.235 and 12.34567 to 12.346, which allows
  // exact comparison.
  EXPECT_EQ(a["x"], 1.235);
  EXPECT_EQ(a["生命值_当前值"], 200.0);
  EXPECT_EQ(a["状态机_状态"], "stand");
  EXPECT_EQ(spawned->get_component<Data_单位主属性>()->判断_前进方向, 1);
  EXPECT_EQ(m["units"][1]["判断_阵营"], 2);
  EXPECT_EQ(m["units"][1]["防具_当前值"], 12.346);

  // A destroyed unit leaves the trace at once.
  w.f.engine.destroy(&b->game_object());
  // No frame runs after the destroy, so the description itself has to leave the unit out.
  nlohmann::json later;
  runner_hooks().describe_moment(w.f.engine, later);
  EXPECT_EQ(later["units"].size(), 1u);
}

}  // namespace
}  // namespace hr::test
