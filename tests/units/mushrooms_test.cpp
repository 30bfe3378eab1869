// The sleeping mushrooms on the test lawn: the shared sleep, the timid mushroom's hiding, the small
// spray mushroom's reach and growth, and the revenge mushroom's answer to a fallen mushroom.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/Data_单位主属性.h"
#include "platform/engine.h"
#include "projectiles/Data_子弹主属性.h"
#include "support/lawn.h"
#include "support/run_binary.h"
#include "units/plants/ranged/AI_小喷菇ai.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

struct MushroomLawn : TestLawn {
  explicit MushroomLawn(bool day = false) { Mannger_游戏管理器::GetMannger->游戏属性_白天 = day; }
  Data_单位主属性* plant(const char* kind, float x, int row = kRow) { return spawn(kind, x, row, 1, 1); }
  // A zombie held in place with hit points to spare.
  Data_单位主属性* dummy(float x, int row = kRow) {
    Data_单位主属性* z = zombie(x, row);
    z->移动_移动速度 = 0;
    z->生命值_上限值 = z->生命值_当前值 = 100000;
    return z;
  }
  int live_shots(const std::string& name) {
    return count_objects([&](GameObject& o) { return o.name() == name && !o.is_destroy_pending(); });
  }
};

// By day a new mushroom sleeps and does nothing against a zombie in reach; by night, or already
// woken by a coffee bean, it starts awake and hits it.
TEST(Mushrooms, SleepByDayAwakeByNightOrWhenWoken) {
  struct Case {
    const char* kind;
    bool day, woken, hits;
  };
  const Case cases[] = {
      {"Obj_小喷菇", true, false, false}, {"Obj_小喷菇", false, false, true}, {"Obj_小喷菇", true, true, true},
      {"Obj_胆小菇", true, false, false}, {"Obj_胆小菇", false, false, true}, {"Obj_胆小菇", true, true, true},
  };
  // In the small spray's short reach; out of the timid mushroom's hiding distance.
  const auto zombie_x = [](const char* kind) { return std::string(kind) == "Obj_小喷菇" ? -0.5f : 3.f; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.day ? " day" : " night") + (c.woken ? " woken" : ""));
    MushroomLawn w(c.day);
    GameObject* o = w.engine.instantiate(c.kind);
    o->set_position({-3, row_y(kRow), 0});
    auto* m = o->get_component<Data_单位主属性>();
    m->特性_使用咖啡豆 = c.woken;
    w.frames(1);
    EXPECT_EQ(m->状态机_状态 == "sj", c.day && !c.woken);
    Data_单位主属性* z = w.dummy(zombie_x(c.kind));
    w.seconds(4);
    EXPECT_EQ(z->生命值_当前值 < z->生命值_上限值, c.hits);
  }
}

// The coffee bean writes "xl" and the flag; the waking animation's "XL_END" stands it up and it
// fights. Woken and sent back to "sj" in one frame, the wake wins: it never sleeps marked woken.
TEST(Mushrooms, WakingEndsInOneClearState) {
  for (bool resleep : {false, true}) {
    SCOPED_TRACE(resleep ? "sj written in the same frame" : "coffee bean only");
    MushroomLawn w(true);
    Data_单位主属性* m = w.plant("Obj_小喷菇", -3);
    w.frames(2);
    ASSERT_EQ(m->状态机_状态, "sj");
    m->状态机_状态 = "xl";
    m->特性_使用咖啡豆 = true;
    if (resleep) m->状态机_状态 = "sj";
    w.frames(1);
    EXPECT_EQ(m->状态机_状态, "xl");
    ASSERT_TRUE(w.run_until([&] { return m->状态机_状态 == "stand"; }, 2));
    Data_单位主属性* z = w.dummy(-0.5f);
    w.seconds(3);
    EXPECT_LT(z->生命值_当前值, z->生命值_上限值);
  }
}

// The timid mushroom hides from a walking enemy within 4 ahead (less its thickness), in its row or
// the next; not from one behind, a planted one, or one farther off.
TEST(Mushrooms, TimidMushroomHidesFromCloseWalkersOnly) {
  struct Case {
    const char* name;
    float dx;
    int row;
    bool planted, hides;
  };
  const Case cases[] = {
      {"3.9 ahead", 3.9f, kRow, false, true},     {"4.2 ahead, thickness counts", 4.2f, kRow, false, true},
      {"5 ahead", 5, kRow, false, false},         {"3 ahead, next row", 3, kRow - 1, false, true},
      {"3 ahead, two rows off", 3, kRow - 2, false, false}, {"2 behind", -2, kRow, false, false},
      {"2 ahead, planted", 2, kRow, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MushroomLawn w;
    Data_单位主属性* m = w.plant("Obj_胆小菇", -2);
    Data_单位主属性* z = w.dummy(-2 + c.dx, c.row);
    z->判断_厚度 = 0.3f;
    z->判断_占据格子 = c.planted;
    w.seconds(1.5f);
    if (c.hides) {
      EXPECT_EQ(m->状态机_状态, "stand_st");
      EXPECT_EQ(m->判断_碰撞类型, 单位_碰撞类型::低矮);
    } else {
      EXPECT_NE(m->状态机_状态, "stand_st");
      EXPECT_EQ(m->判断_碰撞类型, 单位_碰撞类型::地面);
    }
  }
}

// Hidden, it neither shoots nor is it hit by a straight shot; once the enemy is gone it rises and
// fights again.
TEST(Mushrooms, HiddenTimidMushroomHoldsFireAndRisesWhenClear) {
  MushroomLawn w;
  Data_单位主属性* m = w.plant("Obj_胆小菇", -2);
  Data_单位主属性* close = w.dummy(0);
  ASSERT_TRUE(w.run_until([&] { return m->状态机_状态 == "stand_st"; }, 3));
  const float hp = close->生命值_当前值;
  w.seconds(2);
  EXPECT_EQ(close->生命值_当前值, hp) << "no shot while hidden";
  w.engine.destroy(&close->game_object());
  Data_单位主属性* far = w.dummy(6);
  ASSERT_TRUE(w.run_until([&] { return m->状态机_状态 == "stand"; }, 2));
  EXPECT_EQ(m->判断_碰撞类型, 单位_碰撞类型::地面);
  w.seconds(3);
  EXPECT_LT(far->生命值_当前值, far->生命值_上限值);
}

// Its reach is 攻击_范围 plus the target's thickness, whatever its own size.
TEST(Mushrooms, SmallSprayReachCountsThicknessNotSize) {
  struct Case {
    const char* name;
    float dx, thickness, size;
    bool hits;
  };
  const Case cases[] = {
      {"just inside", 3.3f, 0, 1, true}, {"outside", 3.6f, 0, 1, false},
      {"outside but thick", 3.6f, 0.3f, 1, true}, {"outside, big mushroom", 3.6f, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MushroomLawn w;
    Data_单位主属性* m = w.plant("Obj_小喷菇", -3);
    m->属性修正_尺寸 = c.size;
    Data_单位主属性* z = w.dummy(-3 + c.dx);
    z->判断_厚度 = c.thickness;
    w.seconds(3);
    EXPECT_EQ(z->生命值_当前值 < z->生命值_上限值, c.hits);
  }
}

// Two growths, 180 s of waking time apart: four times the base damage and 1.69 times the size; no
// third. Asleep it neither grows nor reloads.
TEST(Mushrooms, SmallSprayGrowsTwiceOnlyWhileAwake) {
  MushroomLawn w;
  Data_单位主属性* m = w.plant("Obj_小喷菇", -3);
  auto* ai = m->game_object().get_component<AI_小喷菇ai>();
  const float base = m->攻击_初始伤害值, size = m->属性修正_尺寸;
  for (int growth = 1; growth <= 3; ++growth) {
    ai->成长时间 = 0.01f;
    w.seconds(2);
  }
  EXPECT_EQ(ai->成长层数, 2);
  EXPECT_FLOAT_EQ(m->攻击_初始伤害值, base * 4);
  EXPECT_NEAR(m->属性修正_尺寸, size * 1.69f, 1e-3);
  EXPECT_EQ(m->判断_碰撞类型, 单位_碰撞类型::地面);

  MushroomLawn day(true);
  Data_单位主属性* s = day.plant("Obj_小喷菇", -3);
  s->攻击_间隔 = 0;
  auto* sleeper = s->game_object().get_component<AI_小喷菇ai>();
  sleeper->成长时间 = 0.01f;
  day.seconds(3);
  EXPECT_EQ(sleeper->成长层数, 0);
  EXPECT_EQ(s->攻击_间隔, 0);
}

// A mushroom destroyed in its row makes an awake revenge mushroom fire, even with 特征_无法攻击 set;
// one in another row does not, nor does a sleeping revenge mushroom react. Two mushrooms falling
// in one frame restart the attack twice and give one shot.
TEST(Mushrooms, RevengeMushroomAnswersAFallenMushroomOfItsRow) {
  struct Case {
    const char* name;
    bool day;
    int victim_row, victims;
    bool no_attack;
    int shots;
  };
  const Case cases[] = {
      {"same row", false, kRow, 1, false, 1},     {"other row", false, kRow - 1, 1, false, 0},
      {"asleep", true, kRow, 1, false, 0},        {"two in one frame", false, kRow, 2, false, 1},
      {"cannot attack", false, kRow, 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MushroomLawn w(c.day);
    Data_单位主属性* r = w.plant("Obj_复仇菇", -5);
    std::vector<Data_单位主属性*> victims;
    for (int i = 0; i < c.victims; ++i) victims.push_back(w.plant("Obj_小喷菇", -3 + i, c.victim_row));
    w.frames(3);
    r->特征_无法攻击 = c.no_attack;
    for (Data_单位主属性* v : victims) w.engine.destroy(&v->game_object());
    int seen = 0;
    for (int i = 0; i < 50; ++i) {
      w.frames(1);
      r->特征_无法攻击 = c.no_attack;
      seen = std::max(seen, w.live_shots("BT_子弹_复仇菇"));
    }
    EXPECT_EQ(seen, c.shots);
  }
}

// The runner spawns each kind from a script, logs nothing wrong, and traces its state: the
// sleepers asleep on the day lawn, the pinecone entering, the others standing.
TEST(Mushrooms, EachKindSpawnsCleanlyWithTheRunner) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("hedgerow-mushrooms-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::pair<const char*, const char*> kinds[] = {{"小喷菇", "sj"}, {"胆小菇", "sj"}, {"复仇菇", "sj"},
                                                       {"大喷菇", "sj"}, {"黏液菇", "sj"}, {"雷蘑菇", "sj"},
                                                       {"复制松果", "redy"}, {"侍卫菇", "stand"}, {"毒蝎草", "stand"},
                                                       {"冰花", "stand"}, {"山竹花", "stand"}};
  {
    std::ofstream script(dir / "s.jsonl");
    int i = 0;
    for (const auto& [kind, state] : kinds) {
      const float x = -5.5f + 1.6f * static_cast<float>(i % 4), y = row_y(1 + (i / 4) * 3);
      script << "{\"t\":0.1,\"spawn\":\"Obj_" << kind << "\",\"at\":[" << x << "," << y
             << "],\"camp\":1,\"facing\":1}\n";
      ++i;
    }
  }
  const BinaryResult r = run_headless("--scene 场景_测试_草坪 --seconds 0.5 --data-dir " + dir.string() + " --script " +
                                      (dir / "s.jsonl").string() + " --trace " + (dir / "t.jsonl").string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("[warning]"), std::string::npos) << r.output;
  std::stringstream trace;
  trace << std::ifstream(dir / "t.jsonl").rdbuf();
  fs::remove_all(dir);
  for (const auto& [kind, state] : kinds) {
    const std::string traced = std::string("\"标签\":\"") + kind + "\",\"状态机_状态\":\"" + state + "\"";
    EXPECT_NE(trace.str().find(traced), std::string::npos) << kind;
  }
}

}  // namespace
}  // namespace hr::test
