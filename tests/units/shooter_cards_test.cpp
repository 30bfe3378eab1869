// The ranged shooters' cards and the runner: the upgrade cards take their base plant, and every
// kind spawns from a script cleanly and shows in the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "level/cells_world.h"
#include "level/cards/Data_卡槽.h"
#include "platform/assets.h"
#include "support/run_binary.h"
#include "support/runner_spawn.h"

namespace hr::test {
namespace {

// An upgrade card is purple: planted on its base it replaces it; on bare ground it does nothing.
TEST(ShooterCards, UpgradesTakeTheirBasePlant) {
  struct Case {
    const char* kind;
    const char* base;
  };
  for (const Case& c : {Case{"荆棘刺王蓟", "荆棘射手"}, Case{"燃爆机关豌豆", "燃爆豌豆"}, Case{"狙击豌豆", "豌豆射手"},
                        Case{"狙击豌豆", "机枪豌豆"}}) {
    for (bool on_base : {true, false}) {
      SCOPED_TRACE(std::string(c.kind) + (on_base ? " on " : " without ") + c.base);
      CellLawn w;
      auto* cell = w.cell(3, 4);
      if (on_base) w.on(cell, w.engine.assets().prototype(std::string("Obj_") + c.base));
      w.frames(2);
      const ObjectHandle proto = w.engine.assets().prototype(std::string("Obj_") + c.kind);
      Data_卡槽* k = w.card(proto, 100);
      const auto* real = w.engine.assets().prototype(std::string("卡槽_") + c.kind).get()->get_component<Data_卡槽>();
      ASSERT_TRUE(real->紫卡);
      k->紫卡 = true;
      k->绿卡 = false;
      cell->点击();
      w.frames(3);
      EXPECT_EQ(w.unit_of(cell, c.kind) != nullptr, on_base);
      EXPECT_EQ(w.unit_of(cell, c.base), nullptr);
    }
  }
}

// The runner spawns each kind from a script beside a zombie in its row; nothing is logged wrong
// and each shows in the trace with the state it fights in.
TEST(ShooterCards, EachKindSpawnsCleanlyWithTheRunner) {
  struct Kind {
    const char* tag;
    const char* state;  // the start of a state it shows at some tick of the trace ("" any)
  };
  // Ticks are a second apart: a short attack between them shows only as "stand", so the fast
  // shooters are only required to show up.
  const Kind kinds[] = {
      {"燃爆豌豆", ""},   {"燃爆机关豌豆", ""}, {"狙击豌豆", "redy"}, {"荆棘射手", ""},     {"荆棘刺王蓟", ""},
      {"荆棘剑龙", ""},   {"魔法柠檬", ""},     {"魔法玫瑰", ""},     {"魔法莲蓬", "attack"}, {"魔法闪耀根", ""},
      {"竹笋炮", ""},     {"火龙果炮", ""},     {"小蛙", ""},         {"嘈杂石榴", ""},     {"宇宙苹果", ""},
      {"宇宙西瓜", "stand_tz"}, {"宇宙榛子炮", "stand"},
  };
  constexpr float ys[5] = {2.0f, 0.4f, -1.2f, -2.8f, -4.4f};
  std::vector<Spawned> units;
  int i = 0;
  for (const Kind& k : kinds) {
    units.push_back({k.tag, -6.0f + 1.6f * static_cast<float>(i / 5), ys[i % 5], 1, 1});
    ++i;
  }
  for (float y : ys) units.push_back({"铁桶僵尸", 7, y, 2, -1});
  const SpawnRun r = spawn_on_lawn(units, 6, "shooters");
  EXPECT_EQ(r.run.code, 0) << r.run.output;
  EXPECT_EQ(r.run.output.find("[error]"), std::string::npos) << r.run.output;
  EXPECT_EQ(r.run.output.find("[warning]"), std::string::npos) << r.run.output;
  for (const Kind& k : kinds) {
    EXPECT_TRUE(r.ever(k.tag)) << k.tag << " is in the trace";
    EXPECT_TRUE(r.ever(k.tag, k.state)) << k.tag << " " << k.state;
  }
}

}  // namespace
}  // namespace hr::test
