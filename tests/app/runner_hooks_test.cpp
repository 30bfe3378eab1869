// What the game writes into the headless runner's traces, and scripted spawns.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/runner.h"
#include "app/runner_hooks.h"
#include "core/field_world.h"
#include "level/cells_world.h"

namespace hr::test {
namespace {

// The tests call the hooks directly and compare the JSON they fill in: a scene header with rows
// and cells, then the moment's counters and units. Spawn preparation is checked on live templates,
// and script parsing on a temporary file. Each test that uses the hooks installs them first, since
// runner_hooks() is what it then calls through.
TEST(RunnerHooks, RowsUnitsAndStateRoundedInAStableOrder) {
  install_game_runner_hooks();
  FieldWorld w;
  nlohmann::json header;
  runner_hooks().describe_scene(w.f.engine, header);
  ASSERT_EQ(header["rows"].size(), 5u);
  for (int r = 1; r <= 5; ++r) {
    // Rows count from 1 but the array from 0, so row 1 sits at index 0.
    EXPECT_EQ(header["rows"][r - 1]["row"], r);
    EXPECT_NEAR(header["rows"][r - 1]["y"].get<double>(), w.row_y(r), 1e-3);
  }

  GameObject* spawned = w.f.engine.instantiate("Obj_测试单位");
  spawned->set_position({1.23456f, w.row_y(2), 0});
  runner_hooks().prepare_spawn(*spawned, 1, 1);
  Data_单位主属性* b = w.unit({4, w.row_y(4), 0}, 2);
  b->防具_当前值 = 12.34567f;
  w.ui->资源_阳光 = 75;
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
  // The test gave this unit a height and no row; row 2 has to follow from row_y(2).
  EXPECT_EQ(a["判断_行"], 2);
  // Three decimals: 1.23456 becomes 1.235, and 12.34567 below becomes 12.346. The comparison is
  // exact, so a float's leftover digits in the trace would fail it.
  EXPECT_EQ(a["x"], 1.235);
  EXPECT_EQ(a["生命值_当前值"], 200.0);
  EXPECT_EQ(a["状态机_状态"], "stand");
  EXPECT_EQ(spawned->get_component<Data_单位主属性>()->判断_前进方向, 1);
  EXPECT_EQ(m["units"][1]["判断_阵营"], 2);
  EXPECT_EQ(m["units"][1]["防具_当前值"], 12.346);

  // A destroyed unit leaves the trace at once.
  w.f.engine.destroy(&b->game_object());
  // No frame runs between the destroy and this second description, so the unit must be left out
  // even before the engine steps again.
  nlohmann::json later;
  runner_hooks().describe_moment(w.f.engine, later);
  EXPECT_EQ(later["units"].size(), 1u);
}

// A spawn keeps the template's own camp and facing unless the script names them.
TEST(RunnerHooks, SpawnSetsOnlyWhatTheScriptGives) {
  install_game_runner_hooks();
  // Camp and facing are independent: the third case moves the shooter to camp 2 yet it still faces
  // 1, and the fourth turns the zombie to 1 while it stays in camp 2.
  const struct {
    const char* tpl;
    std::optional<int> camp, facing;
    int want_camp;
    float want_facing;
  } cases[] = {
      {"Obj_豌豆射手", std::nullopt, std::nullopt, 1, 1},
      {"Obj_普通僵尸", std::nullopt, std::nullopt, 2, -1},
      {"Obj_豌豆射手", 2, std::nullopt, 2, 1},
      {"Obj_普通僵尸", std::nullopt, 1, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tpl);
    // A new field for each case, so no earlier spawn is present.
    FieldWorld w;
    GameObject* o = w.f.engine.instantiate(c.tpl);
    ASSERT_TRUE(o);
    runner_hooks().prepare_spawn(*o, c.camp, c.facing);
    const auto* u = o->get_component<Data_单位主属性>();
    EXPECT_EQ(u->判断_阵营, c.want_camp);
    EXPECT_EQ(u->判断_前进方向, c.want_facing);
  }
}

TEST(RunnerHooks, ASpawnLineWithoutCampOrFacingLeavesThemUnset) {
  const std::string file = ::testing::TempDir() + "spawn_defaults.jsonl";
  // The unnamed stream closes at the end of this statement, which puts both lines on disk before
  // parse_script opens the file.
  std::ofstream(file) << "{\"t\":0.1,\"spawn\":\"Obj_豌豆射手\",\"at\":[1,2]}\n"
                      << "{\"t\":0.2,\"spawn\":\"Obj_豌豆射手\",\"at\":[1,2],\"camp\":2,\"facing\":-1}\n";
  const std::vector<ScriptAction> script = parse_script(file);
  ASSERT_EQ(script.size(), 2u);
  EXPECT_FALSE(script[0].camp.has_value());
  EXPECT_FALSE(script[0].facing.has_value());
  EXPECT_EQ(script[1].camp, 2);
  EXPECT_EQ(script[1].facing, -1);
  std::remove(file.c_str());
}

TEST(RunnerHooks, HeaderListsTheCellsByRowAndColumn) {
  install_game_runner_hooks();
  CellLawn w;  // the test lawn's five rows of nine cells, the base line at column 1
  Data_地图格子* far = w.cell(2, 3);
  // A base line away from column 1, with another camp, shows that both are read from the cell and
  // not worked out from its column.
  far->底线格子 = true;
  far->阵营 = 2;
  Data_地图格子* pool = w.cell(1, 2);
  pool->格子类型_地面可放置 = false;
  pool->格子类型_水中可放置 = pool->格子类型_空中可放置 = true;
  nlohmann::json header;
  runner_hooks().describe_scene(w.engine, header);
  const nlohmann::json& cells = header["cells"];
  ASSERT_EQ(cells.size(), 45u) << cells.dump();
  struct Want {
    size_t at;
    const char* cell;
  };
  // Cells run row by row, so the index is (row - 1) * 9 + column - 1: row 2, column 3 gives 11,
  // and row 5, column 9 gives 44, the last.
  for (const Want& want : {
           Want{0, R"({"row": 1, "column": 1, "x": -5.5, "y": 2.4, "camp": 1, "flags": ["地面", "底线"]})"},
           Want{1, R"({"row": 1, "column": 2, "x": -3.9, "y": 2.4, "camp": 1, "flags": ["水中", "空中"]})"},
           Want{9, R"({"row": 2, "column": 1, "x": -5.5, "y": 0.8, "camp": 1, "flags": ["地面", "底线"]})"},
           Want{11, R"({"row": 2, "column": 3, "x": -2.3, "y": 0.8, "camp": 2, "flags": ["地面", "底线"]})"},
           Want{44, R"({"row": 5, "column": 9, "x": 7.3, "y": -4.0, "camp": 1, "flags": ["地面"]})"}}) {
    SCOPED_TRACE(want.cell);
    // Whole objects are compared: an extra key or flags in another order would fail, while the
    // order of the keys does not matter.
    EXPECT_EQ(cells[want.at], nlohmann::json::parse(want.cell));
  }
}

}  // namespace
}  // namespace hr::test
