// Wave tables: a broken table is refused with the level and the fault named, and the shipped
// front-lawn tables pass the same checks and grow harder level by level.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "platform/log.h"
#include "spawner_world.h"

namespace hr::test {
namespace {

// Feeds wave tables to the spawner and checks whether it takes or refuses them, and what it logs.
// The helper wants both texts in one captured line, so a level named in one message and a fault in
// another do not count. Capturing is switched on and emptied before each attempt, so lines from an
// earlier case cannot satisfy a later one. A copied table is judged at the call, a scene table in
// the spawner's first frame.
bool logged(const std::string& a, const std::string& b) {
  for (const std::string& line : log_captured())
    if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
  return false;
}

TEST(SpawnerTable, BrokenTableIsRefusedNamingLevelAndFault) {
  struct Case {
    const char* fault;
    std::function<void(Data_刷怪器&)> breaks;
  };
  // Each edit breaks one rule of a four-wave table. Lists per wave need 4 entries, while the
  // pauses lie between waves and need 3, so dropping one of those leaves 2.
  const Case cases[] = {
      {"数量1 has 3 entries for 最大波数 4", [](Data_刷怪器& t) { t.数量1.pop_back(); }},
      {"一大波攻势 has 5 entries", [](Data_刷怪器& t) { t.一大波攻势.push_back(false); }},
      {"最后一波 has 0 entries", [](Data_刷怪器& t) { t.最后一波.clear(); }},
      {"每波时间 has 2 entries, needs at least 3", [](Data_刷怪器& t) { t.每波时间.pop_back(); }},
      {"数量5 counts 3 units in wave 3 but 敌人5 has no template", [](Data_刷怪器& t) { t.数量5 = {0, 0, 3, 0}; }},
      {"route 2 has enemies but 二路出怪点配置 is empty",
       [](Data_刷怪器& t) {
         t.二路敌人1 = t.敌人1;
         t.二路数量1 = {0, 1, 0, 0};
       }},
      {"时间 is 0", [](Data_刷怪器& t) { t.时间 = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    SpawnerLawn w;
    Data_刷怪器* table = w.engine.instantiate("刷怪器_1-1")->get_component<Data_刷怪器>();
    // The expected messages contain this number, so a reshaped level fails here first with a clear
    // cause.
    ASSERT_EQ(table->最大波数, 4);
    c.breaks(*table);
    log_capture(true);
    log_clear_captured();
    EXPECT_FALSE(w.s->复制波次表(*table, "1-1"));
    EXPECT_TRUE(logged("关卡 1-1", c.fault));
    log_capture(false);
    // Nothing of the refused table stays: the level waits, it neither spawns nor hangs a wave.
    EXPECT_EQ(w.s->最大波数, 0);
    EXPECT_TRUE(w.s->数量1.empty());
    EXPECT_TRUE(w.s->敌人1.is_null());
    w.seconds(3);
    EXPECT_EQ(w.zombies(), 0);
  }
}

TEST(SpawnerTable, SceneTableThatBreaksARuleIsDropped) {
  SpawnerLawn w;
  w.table({1, 2, 3});
  // table() set three waves; removing one count leaves 2 entries for 3.
  w.s->数量1.pop_back();
  log_capture(true);
  log_clear_captured();
  w.frames(1);
  EXPECT_TRUE(logged("wave table refused", "数量1 has 2 entries for 最大波数 3"));
  log_capture(false);
  // Had the table been kept, wave 1 would start almost at once, well within the 3 seconds.
  w.s->时间 = 0.1f;
  w.seconds(3);
  EXPECT_EQ(w.s->波数, 0);
  EXPECT_EQ(w.zombies(), 0);
}

TEST(SpawnerTable, ShippedLevelsPassAndGrowHarder) {
  const char* levels[] = {"1-1", "1-2", "1-3", "1-4", "1-5"};
  // Kept outside the loop to compare each level with the one before; the zeros make the first
  // level need at least one unit.
  int last_total = 0, last_waves = 0;
  for (const char* level : levels) {
    SCOPED_TRACE(level);
    SpawnerLawn w;
    ASSERT_TRUE(w.engine.assets().has_template(std::string("僵尸预览_") + level));
    Data_刷怪器* table = w.engine.instantiate(std::string("刷怪器_") + level)->get_component<Data_刷怪器>();
    log_capture(true);
    log_clear_captured();
    ASSERT_TRUE(w.s->复制波次表(*table, level));
    log_capture(false);
    int total = 0;
    for (int i = 0; i < Data_刷怪器::槽数; ++i)
      total += std::accumulate(w.s->槽数量(i).begin(), w.s->槽数量(i).end(), 0);
    // The unit total must rise with every level, but the number of waves may stay the same.
    EXPECT_GT(total, last_total);
    EXPECT_GE(w.s->最大波数, last_waves);
    const int n = w.s->最大波数;
    EXPECT_TRUE(w.s->一大波攻势[n - 1] && w.s->最后一波[n - 1]);  // every level ends on a huge final wave
    last_total = total;
    last_waves = n;
  }
}

}  // namespace
}  // namespace hr::test
