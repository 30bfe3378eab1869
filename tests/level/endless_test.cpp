// The endless mode: stage names, the battlefield saved at a stage's victory and restored at the
// next start, damaged saves, and a save killed half-way.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "core/cells/Data_地图格子.h"
#include "level/Mannger_UI管理器.h"
#include "level/endless/无尽模式.h"
#include "level/menus/Data_主界面UI.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "support/lawn.h"
#include "units/plants/ranged/AI_西瓜迫击炮ai.h"

namespace {

using hr::test::TestLawn;
using 无尽::关卡表;

// Waves below 1 fall back to the first stage. The two tables agree up to 23 in these cases and
// part at 25, 39 and 90. From 38 on the in-level table stays on 无尽_六阶段3, while the menu's moves
// between 无尽_六阶段3 and 无尽_六阶段4.
TEST(EndlessStages, EachTableNamesTheStageOfAWave) {
  const struct {
    int N;
    const char* in_level;
    const char* menu;
  } cases[] = {
      {-3, "无尽_一阶段1", "无尽_一阶段1"}, {1, "无尽_一阶段1", "无尽_一阶段1"}, {2, "无尽_二阶段1", "无尽_二阶段1"},
      {7, "无尽_三阶段3", "无尽_三阶段3"},  {13, "无尽_五阶段3", "无尽_五阶段3"}, {14, "无尽_六阶段1", "无尽_六阶段1"},
      {23, "无尽_六阶段2", "无尽_六阶段2"}, {25, "无尽_六阶段2", "无尽_六阶段3"}, {38, "无尽_六阶段3", "无尽_六阶段3"},
      {39, "无尽_六阶段3", "无尽_六阶段4"}, {59, "无尽_六阶段3", "无尽_六阶段3"}, {90, "无尽_六阶段3", "无尽_六阶段4"},
      {99, "无尽_六阶段3", "无尽_六阶段3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N);
    EXPECT_EQ(无尽::关卡名(c.N, 关卡表::关卡内), c.in_level);
    EXPECT_EQ(无尽::关卡名(c.N, 关卡表::菜单), c.menu);
  }
}

TEST(EndlessStages, EveryStageHasItsTableAndPreview) {
  TestLawn w;
  for (int N = 1; N <= 100; ++N)
    for (关卡表 t : {关卡表::关卡内, 关卡表::菜单}) {
      // Both templates are found by a name built from the stage name, so a stage added to either
      // table needs a 刷怪器_ and a 僵尸预览_ template of the same name.
      const std::string stage = 无尽::关卡名(N, t);
      EXPECT_TRUE(w.engine.assets().has_template("刷怪器_" + stage)) << stage;
      EXPECT_TRUE(w.engine.assets().has_template("僵尸预览_" + stage)) << stage;
    }
}

TEST(EndlessButtons, TheMenuAndTheBattleSceneContinueOnTheirOwnTables) {
  struct Case {
    bool menu;
    const char* stage;
  } cases[] = {{true, "无尽_六阶段3"}, {false, "无尽_六阶段2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    TestLawn w;
    auto& s = w.engine.settings();
    // Wave 25 is one where the tables differ, so the stage stored shows which table each button
    // used. Only the saved wave is set here; the current wave has to be taken from it.
    s.set_int("无尽_存档波数", 25);
    hr::GameObject* o = w.engine.create_object("按钮");
    if (c.menu) o->add_component<Data_主界面UI>()->无尽继续游戏();
    else o->add_component<Mannger_UI管理器>()->无尽继续游戏();
    w.frames(2);
    EXPECT_EQ(s.get_int("无尽_当前波数", 0), 25);
    EXPECT_EQ(s.get_string("关卡"), c.stage);
    EXPECT_EQ(w.engine.scene_name(), 无尽::场景);
  }
}

TEST(EndlessButtons, NewGameStartsTheChainAndGivesUpTheSave) {
  TestLawn w;
  auto& s = w.engine.settings();
  s.set_int("无尽_当前波数", 12);
  // Set as if a save existed, so that the zeros checked below can only come from the new game.
  s.set_int("无尽存档", 1);
  s.set_int("无尽存档_霸王蕉", 1);
  s.set_int("无尽_最大波数", 12);
  无尽::新游戏();
  w.frames(2);
  EXPECT_EQ(s.get_string("关卡"), "无尽_一阶段1");
  EXPECT_EQ(s.get_int("无尽_当前波数", 0), 1);
  // The default of -1 tells a key stored as 0 from a key that is absent.
  EXPECT_EQ(s.get_int("无尽存档", -1), 0);
  EXPECT_EQ(s.get_int("无尽存档_霸王蕉", -1), 0);
  EXPECT_EQ(s.get_int("无尽_最大波数", 0), 12) << "the best stays";
  EXPECT_EQ(w.engine.scene_name(), 无尽::场景);
}

TEST(EndlessButtons, AJumpButtonOpensOnceTheBestReachesItAndTheCurrentWaveLiesBelow) {
  // Open needs a best of at least 20 and a current wave from 2 to 19. So 19/25 and 2/20 open,
  // while 20/30, 1/30 and 5/19 stay closed.
  const struct {
    int current, best;
    bool open;
  } cases[] = {{5, 20, true}, {19, 25, true}, {2, 20, true}, {1, 30, false},
               {20, 30, false}, {5, 19, false}, {-1, 30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.current << "/" << c.best);
    TestLawn w;
    auto& s = w.engine.settings();
    s.set_int("无尽_当前波数", c.current);
    s.set_int("无尽_最大波数", c.best);
    hr::GameObject* o = w.engine.create_object("前进20");
    auto* b = o->add_component<hr::Button>();
    // Starts closed, so an open case passes only if the limit component itself switches the button
    // on.
    b->interactable = false;
    auto* limit = o->add_component<Data_前进波数限制>();
    limit->波数 = 20;
    limit->按钮 = hr::Ref<hr::Button>(b);
    w.frames(2);
    EXPECT_EQ(b->interactable, c.open);
  }
}

struct EndlessLawn : TestLawn {
  hr::SettingsStore& s() { return engine.settings(); }
  // Camp and facing follow from the name: a kind containing 僵尸 stands in camp 2 facing left (-1),
  // and the rest in camp 1 facing right.
  Data_单位主属性* unit(const std::string& kind, float x, int row) {
    return spawn(kind, x, row, kind.find("僵尸") != std::string::npos ? 2 : 1,
                 kind.find("僵尸") != std::string::npos ? -1 : 1);
  }
  // The scene's units are saved, the lawn is cleared and loaded again, and the save restored.
  int save_and_restore(int sun = 275) {
    无尽::保存战场(s(), sun);
    load("场景_测试_草坪");
    const int restored = 无尽::读取战场(s());
    frames(1);
    return restored;
  }
  // Keeps the order in which the engine finds the objects. Tests that index the result rely on
  // restored units coming back in the order they were spawned.
  std::vector<Data_单位主属性*> units() {
    std::vector<hr::GameObject*> os;
    engine.find_with_tag("单位", os);
    std::vector<Data_单位主属性*> out;
    for (hr::GameObject* o : os)
      if (auto* d = o->get_component<Data_单位主属性>()) out.push_back(d);
    return out;
  }
};

TEST(EndlessSave, WinningAStageMovesTheCountersOnAndCarriesTheFieldUnitForUnit) {
  EndlessLawn w;
  w.frames(1);
  Data_单位主属性* pea = w.unit("Obj_豌豆射手", -4.0f, 2);
  Data_单位主属性* bucket = w.unit("Obj_铁桶僵尸", 3.0f, 4);
  w.frames(2);
  pea->生命值_当前值 = 123;
  bucket->防具_当前值 = 400;
  pea->宇宙能量_当前值 = 3;
  pea->状态_无法移动 = true;
  // Copied out now, because the units themselves do not outlive the reload inside
  // save_and_restore.
  const hr::Vec3 pea_at = pea->game_object().position(), bucket_at = bucket->game_object().position();
  const hr::Vec2 pea_home = pea->初始位置;

  EXPECT_EQ(w.save_and_restore(275), 275);
  // No wave was set beforehand, so an unset counter counts as wave 1 and the save moves it to 2.
  // The saved and the best wave follow it.
  EXPECT_EQ(w.s().get_int("无尽_当前波数", 0), 2);
  EXPECT_EQ(w.s().get_int("无尽_存档波数", 0), 2);
  EXPECT_EQ(w.s().get_int("无尽_最大波数", 0), 2);
  EXPECT_EQ(w.s().get_int("无尽存档", 0), 1);

  const auto units = w.units();
  ASSERT_EQ(units.size(), 2u);
  const Data_单位主属性& p = *units[0];
  const Data_单位主属性& b = *units[1];
  EXPECT_EQ(p.标签, "豌豆射手");
  // Compared exactly, not approximately: a coordinate must come through the settings store without
  // losing a bit.
  EXPECT_EQ(p.game_object().position().x, pea_at.x);
  EXPECT_EQ(p.game_object().position().y, pea_at.y);
  EXPECT_EQ(p.初始位置.x, pea_home.x);
  EXPECT_FLOAT_EQ(p.生命值_当前值, 123);
  // Energy is saved; the pea's own cap of none takes it away again once it stands.
  EXPECT_EQ(w.s().get_int("无尽存档_单位宇宙能量0", 0), 3);
  EXPECT_TRUE(p.状态_无法移动);
  EXPECT_EQ(p.判断_阵营, 1);
  EXPECT_EQ(b.标签, "铁桶僵尸");
  EXPECT_EQ(b.game_object().position().x, bucket_at.x);
  EXPECT_FLOAT_EQ(b.防具_当前值, 400);
  EXPECT_EQ(b.判断_阵营, 2);
  EXPECT_FLOAT_EQ(b.判断_前进方向, -1);

  // A better run before is kept as the best.
  w.s().set_int("无尽_最大波数", 9);
  // This second save moves the current wave from 2 to 3, which is still below the best of 9, so
  // the best must not be overwritten.
  无尽::保存战场(w.s(), 0);
  EXPECT_EQ(w.s().get_int("无尽_当前波数", 0), 3);
  EXPECT_EQ(w.s().get_int("无尽_最大波数", 0), 9);
}

TEST(EndlessSave, AGodfatherBuffIsGivenBackOverTheTemplateWithTheSavedHealth) {
  EndlessLawn w;
  w.frames(1);
  Data_单位主属性* pea = w.unit("Obj_豌豆射手", -4.0f, 3);
  w.frames(1);
  // Only the flag is set; the pea's damage, health cap and size stay as they were. The raised
  // numbers checked below must therefore come from the restore.
  pea->状态_豌豆教父BUFF = 1;
  pea->生命值_当前值 = 250;
  const auto& proto = *w.engine.assets().prototype("Obj_豌豆射手").get()->get_component<Data_单位主属性>();
  w.save_and_restore();
  const auto units = w.units();
  ASSERT_EQ(units.size(), 1u);
  // Expected values are the template's plus one application of the buff: 20 damage, 300 on the
  // health cap and 1.15 times the size. A restore that applied it twice would give 40 and 600.
  EXPECT_FLOAT_EQ(units[0]->攻击_伤害值, proto.攻击_伤害值 + 20);
  EXPECT_FLOAT_EQ(units[0]->生命值_上限值, proto.生命值_上限值 + 300);
  EXPECT_FLOAT_EQ(units[0]->属性修正_尺寸, proto.属性修正_尺寸 * 1.15f);
  // The saved health must survive the raised cap: it is neither refilled nor increased by the 300.
  EXPECT_FLOAT_EQ(units[0]->生命值_当前值, 250);
}

TEST(EndlessSave, LeavesOutWhatCannotComeBackOnItsOwnButCountsItsIndex) {
  EndlessLawn w;
  w.frames(1);
  w.unit("Obj_豌豆射手", -4.0f, 1);
  Data_单位主属性* ghost = w.unit("Obj_豌豆射手", -4.0f, 2);
  ghost->特性_非实体单位 = true;
  Data_单位主属性* dying = w.unit("Obj_普通僵尸", 2.0f, 3);
  Data_单位主属性* owner = w.unit("Obj_普通僵尸", 3.0f, 4);
  // A part of another unit, as a shield or a hit box is.
  Data_单位主属性* part = w.unit("Obj_豌豆射手", 3.0f, 4);
  part->game_object().set_parent(&owner->game_object());
  w.frames(1);
  // Set after the last frame, so that no update can act on the death before the save looks at the
  // unit.
  dying->生命值_当前值 = 0;

  无尽::保存战场(w.s(), 0);
  // The count includes the units left out. Their indexes stay in place with an empty kind, so
  // every later entry keeps its own number.
  EXPECT_EQ(w.s().get_int("无尽存档_单位数", 0), 5);
  // In spawn order: the plain pea, the ghost, the dying zombie, the owner and its part. The
  // default "?" below tells an empty kind that was stored from a key never written.
  const char* kinds[] = {"Obj_豌豆射手", "", "", "Obj_普通僵尸", ""};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(w.s().get_string("无尽存档_单位种类" + std::to_string(i), "?"), kinds[i]) << i;
}

TEST(EndlessRestore, AMortarComesBackWithTheAmmunitionItHadTakenOver) {
  const struct {
    const char* ammo;  // what it had taken over; empty: a save with no ammunition key
    const char* back;
  } cases[] = {{"冰西瓜投手", "冰西瓜投手"}, {"", "西瓜投手"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ammo);
    EndlessLawn w;
    w.frames(1);
    Data_单位主属性* mortar = w.unit("Obj_西瓜迫击炮", -4.0f, 3);
    if (*c.ammo) {
      // The takeover has to succeed first, or the restored mortar would have no changed ammunition
      // to show.
      ASSERT_TRUE(Data_地图格子::接管(mortar->game_object(), c.ammo, 0));
    }
    w.frames(1);
    无尽::保存战场(w.s(), 0);
    // Turns the save into one without the ammunition key, for which the mortar must fall back to
    // 西瓜投手.
    if (!*c.ammo) w.s().remove("无尽存档_西瓜迫击炮子弹0");
    w.load("场景_测试_草坪");
    无尽::读取战场(w.s());
    w.frames(1);
    const auto units = w.units();
    ASSERT_EQ(units.size(), 1u);
    const auto* ai = units[0]->game_object().get_component<AI_西瓜迫击炮ai>();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->子弹名字, c.back);
    // The name alone is not enough: the projectile prototype and the damage must match it too. The
    // damage is compared with the template of the plant that the ammunition belongs to, not with
    // the mortar's.
    EXPECT_EQ(ai->物体_子弹, w.engine.assets().prototype(std::string("BT_子弹_") + c.back));
    const auto* lobber = w.engine.assets().prototype(std::string("Obj_") + c.back).get()->get_component<Data_单位主属性>();
    EXPECT_FLOAT_EQ(units[0]->攻击_伤害值, lobber->攻击_伤害值);
  }
}

TEST(EndlessRestore, SkipsADamagedEntryWithALogLineAndRestoresTheRest) {
  EndlessLawn w;
  w.frames(1);
  for (int row = 1; row <= 5; ++row) w.unit("Obj_豌豆射手", -4.0f, row);
  w.frames(1);
  无尽::保存战场(w.s(), 50);
  // Entries 1 to 4 are each damaged in a different way: an unknown template, an x that is no
  // number, a negative health and a template that is no unit. Entry 0 is left whole, so exactly
  // one unit returns.
  w.s().set_string("无尽存档_单位种类1", "Obj_没有这种植物");
  w.s().set_string("无尽存档_单位x2", "not a number");
  w.s().set_float("无尽存档_单位生命值3", -5);
  w.s().set_string("无尽存档_单位种类4", "卡槽_豌豆射手");  // a template, but not of a unit
  // Capturing starts before the restore so that its lines are recorded, and is switched off at the
  // end so that it does not run on into other tests.
  hr::log_capture(true);
  w.load("场景_测试_草坪");
  无尽::读取战场(w.s());
  w.frames(1);
  EXPECT_EQ(w.units().size(), 1u);
  int skipped = 0;
  for (const auto& l : hr::log_captured())
    if (l.find("endless restore: entry") != std::string::npos) ++skipped;
  // One line for each damaged entry: a skipped entry must neither go unreported nor be logged
  // twice.
  EXPECT_EQ(skipped, 4);
  hr::log_capture(false);
}

TEST(EndlessRestore, AnOutOfRangeCountRestoresNothingAndSaysSo) {
  EndlessLawn w;
  w.s().set_int("无尽存档_单位数", -7);
  // Gives index 0 a real kind, so that a restore which ignored the bad count would have something
  // to spawn.
  w.s().set_string("无尽存档_单位种类0", "Obj_豌豆射手");
  无尽::读取战场(w.s());
  w.frames(1);
  EXPECT_TRUE(w.units().empty());
  // Still fits a signed 32-bit int, so it is the size of the count that is tested here and not an
  // overflow.
  w.s().set_int("无尽存档_单位数", 2000000000);
  无尽::读取战场(w.s());
  w.frames(1);
  EXPECT_TRUE(w.units().empty());
}

// A save killed at any moment leaves one whole battlefield: the one before or the new one.
TEST(EndlessSave, AProcessKilledMidSaveLeavesTheOldSaveOrTheNewNeverAMix) {
  // The process id in the path keeps test runs going on at the same time out of each other's
  // files.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("hedgerow-endless-kill-" + std::to_string(::getpid())) / "s.db";
  std::filesystem::remove_all(file.parent_path());
  const std::filesystem::path ready = file.parent_path() / "ready";
  // All rounds share one store file, so from the second round on, a child starts over the save its
  // predecessor left. The kill comes 3 ms after the ready marker in round 0 and about 42.6 ms
  // after it in round 5.
  for (int round = 0; round < 6; ++round) {
    // A marker left from the round before would end the parent's wait before this child had saved
    // anything.
    std::filesystem::remove(ready);
    // The child never leaves its endless loop, so it cannot run on into the parent's checks; only
    // the signal ends it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Save after save, each unit's health and the sun carry the save's number, until the
      // parent kills the process.
      EndlessLawn w;
      // Replaces the fixture's settings with the store on disk that the parent opens afterwards.
      // It has to happen before the first save.
      w.engine.set_settings(hr::SettingsStore::open(file));
      w.frames(1);
      std::vector<Data_单位主属性*> units;
      // Forty units at x from -5 to 4.75 in steps of 0.25, spread in turn over rows 1 to 5. Many
      // entries make a save long enough to be cut in the middle.
      for (int i = 0; i < 40; ++i) units.push_back(w.unit("Obj_豌豆射手", -5.0f + 0.25f * (i % 40), 1 + i % 5));
      w.frames(1);
      for (int n = 1;; ++n) {
        for (auto* u : units) u->生命值_当前值 = static_cast<float>(n);
        无尽::保存战场(w.s(), n);
        // Written only after the first save has returned, so the parent can count on at least one
        // complete battlefield.
        if (n == 1) std::ofstream(ready) << "saving";
      }
    }
    // Killed a little while into the saves, at a different point each round.
    for (int waited = 0; !std::filesystem::exists(ready) && waited < 60000; waited += 5) ::usleep(5000);
    ::usleep(static_cast<useconds_t>(3000 + 7919 * round));
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure it has ended before the parent opens the file, so nothing
    // writes to the store during the checks.
    int status = 0;
    ::waitpid(child, &status, 0);
    auto store = hr::SettingsStore::open(file);
    ASSERT_EQ(store->recovery_message(), "");
    // The sun is the number of the save that survived, and every unit's health must equal it. Sun
    // 7 beside a health of 6 would mean that two saves had been mixed.
    const int sun = store->get_int("无尽存档_阳光", 0);
    ASSERT_GT(sun, 0) << "the first save had landed";
    const int count = store->get_int("无尽存档_单位数", 0);
    ASSERT_EQ(count, 40);
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(store->get_float("无尽存档_单位生命值" + std::to_string(i), -1), static_cast<float>(sun))
          << "round " << round << ", entry " << i;
    // One save moves both counters, so they must agree as well, whichever save survived.
    EXPECT_EQ(store->get_int("无尽_存档波数", 0), store->get_int("无尽_当前波数", 0));
  }
  std::filesystem::remove_all(file.parent_path());
}

}  // namespace
