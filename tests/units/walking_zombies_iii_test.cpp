// The haunted zombie and its ghost, the casters, the dark knight and the pharaoh, and the turtle
// rider on the test lawn, against real opponents.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/markers/TX_状态标记.h"
#include "core/输出.h"
#include "platform/armature.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "support/lawn.h"
#include "support/run_binary.h"
#include "support/runner_spawn.h"
#include "units/zombies/walking/AI_法老王僵尸ai.h"
#include "units/zombies/walking/AI_魔术师僵尸ai.h"

namespace hr::test {
namespace {

// Like the fixture for the other walking zombies, but zombies here always face left. It has to
// stay in the unnamed namespace, since another test source defines a different struct of the same
// name in hr::test.
struct Lawn : TestLawn {
  Data_单位主属性* zombie(const std::string& kind, float x = 3, int row = 3) {
    return spawn("Obj_" + kind, x, row, 2, -1);
  }
  Data_单位主属性* plant(float x, int row = 3, const std::string& kind = "Obj_测试单位") {
    return spawn(kind, x, row, 1, 1);
  }
  // The same prototype as a plant, only in camp 2. When an effect takes one and spares the other,
  // the camp is what made the difference.
  Data_单位主属性* ally(float x, int row = 3) { return spawn("Obj_测试单位", x, row, 2, -1); }
  // Physical blunt damage unless told otherwise. Tests pass another attribute where the kind of
  // damage matters, such as magic against the magician's hat.
  void hit(Data_单位主属性* from, Data_单位主属性* to, float damage, 伤害_属性类型 attr = 伤害_属性类型::物理,
           伤害_攻击类型 type = 伤害_攻击类型::钝伤) {
    输出::输出_伤害(&from->game_object(), &to->game_object(), damage, type, attr, 伤害_弹药类型::直线弹药, false);
  }
  static float x(const Data_单位主属性* u) { return u->game_object().position().x; }
  // Live units of a kind (by 标签).
  std::vector<Data_单位主属性*> units(const std::string& tag) {
    // Scene objects are held by handles, so each is resolved first, and those already marked for
    // destruction are left out. The label has no "Obj_" prefix: a unit spawned from "Obj_豌豆射手" is
    // found as "豌豆射手".
    std::vector<Data_单位主属性*> out;
    for (ObjectHandle h : engine.scene_objects())
      if (GameObject* o = h.get())
        if (auto* d = o->get_component<Data_单位主属性>(); d && d->标签 == tag && !o->is_destroy_pending())
          out.push_back(d);
    return out;
  }
  int markers(const std::string& name) { return count_named(name); }
};

// ---- haunted zombie and ghost ---------------------------------------------------------------------

TEST(HauntedZombie, OneOverwhelmingHitLeavesExactlyOneGhostOfItsSide) {
  Lawn f;
  Data_单位主属性* p = f.plant(-4);
  Data_单位主属性* z = f.zombie("闹鬼僵尸", 1.5f);
  f.frames(3);
  // Remembered before the blow, since the ghost has to appear where the zombie stood.
  const float at = Lawn::x(z);
  // Far more than the zombie's hit points, so everything that could lead to a ghost happens in one
  // go. Five frames later there must be one ghost, not several.
  f.hit(p, z, 50000);
  f.frames(5);
  const auto ghosts = f.units("闹鬼幽灵");
  ASSERT_EQ(ghosts.size(), 1u);
  EXPECT_NEAR(Lawn::x(ghosts[0]), at, 0.1f);
  EXPECT_EQ(ghosts[0]->判断_阵营, 2);
  EXPECT_EQ(ghosts[0]->判断_前进方向, -1);
  EXPECT_EQ(ghosts[0]->状态机_状态, "yl_stand");
  EXPECT_EQ(z->状态机_状态, "death");
}

TEST(HauntedZombie, KeepsItsLimbsAndBitesAtAnyHitPoints) {
  Lawn f;
  Data_单位主属性* p = f.plant(0.6f);
  Data_单位主属性* z = f.zombie("闹鬼僵尸", 1.0f);
  f.frames(5);
  z->生命值_当前值 = 5;  // far below where a plain zombie loses arm and head
  const float before = p->生命值_当前值;
  // Half a second at 0.02 s a frame: long enough for a bite to land and for bleeding to show, had
  // there been any.
  f.frames(25);
  EXPECT_EQ(z->状态机_状态, "attack");
  EXPECT_LT(p->生命值_当前值, before);
  EXPECT_FLOAT_EQ(z->生命值_当前值, 5);  // no bleeding
  // Look 0 is the undamaged one and -1 would mean hidden, so head and hand are both still in place
  // and whole.
  EXPECT_EQ(z->Data_Arm->display_index("头部"), 0);
  EXPECT_EQ(z->Data_Arm->display_index("右手"), 0);
  EXPECT_EQ(f.count_debris(), 0);
}

TEST(HauntedGhost, AfterTheZombieDiesItsGhostHauntsThePlantsOfItsRow) {
  Lawn f;
  Data_单位主属性* near = f.plant(1.0f);
  Data_单位主属性* behind = f.plant(2.2f);          // already passed, still within reach
  Data_单位主属性* other_row = f.plant(1.0f, 4);
  // Plants stand 0.6 ahead of it and 0.6 behind, so the ghost's reach has to extend both ways; the
  // third has the same x as the first but is one row off.
  Data_单位主属性* z = f.zombie("闹鬼僵尸", 1.6f);
  f.frames(3);
  z->生命值_当前值 = 0;
  ASSERT_TRUE(f.run_until([&] { return near->状态_闹鬼幽灵 > 0; }, 3));
  // Read at the moment the plant ahead was first seen haunted, so a single pulse must have reached
  // both.
  EXPECT_GT(behind->状态_闹鬼幽灵, 0);
  EXPECT_EQ(other_row->状态_闹鬼幽灵, 0);
  f.frames(1);
  // Haunting halves the victim's speed, worked out in the frame after the mark is set.
  EXPECT_FLOAT_EQ(near->属性修正_全局速度, 0.5f);
  Data_单位主属性* g = f.units("闹鬼幽灵").at(0);
  EXPECT_GT(g->状态_闹鬼幽灵, 0);  // it haunts itself while it haunts someone
}

TEST(HauntedGhost, AloneItDriftsAtFullSpeedAndAPauseStopsEverything) {
  Lawn f;
  Data_单位主属性* g = f.zombie("闹鬼幽灵", 3);
  f.frames(2);
  const float x0 = Lawn::x(g);
  f.frames(50);
  EXPECT_EQ(g->状态_闹鬼幽灵, 0);
  // Fifty frames are one second, so the distance equals the plain movement speed. The zero above
  // matters here: a ghost that haunts itself would be slowed.
  EXPECT_NEAR(x0 - Lawn::x(g), g->移动_移动速度 * 1.0f, 0.03f);

  Data_单位主属性* p = f.plant(Lawn::x(g) - 0.5f);
  // The pause comes before any frame has run with the plant on the lawn, so no pulse can have
  // reached it earlier.
  Lawn::speed(0);
  f.frames(2);
  const float x1 = Lawn::x(g);
  f.frames(60);
  EXPECT_FLOAT_EQ(Lawn::x(g), x1);
  EXPECT_EQ(p->状态_闹鬼幽灵, 0);  // no pulse while paused
  Lawn::speed(1);
  // Once time runs again the plant is haunted within a second and a half, which shows that only
  // the pause had protected it.
  EXPECT_TRUE(f.run_until([&] { return p->状态_闹鬼幽灵 > 0; }, 1.5f));
}

// ---- magician -------------------------------------------------------------------------------------

TEST(Magician, OnlyMagicOrAFullHitKnocksTheHatOff) {
  struct Case {
    const char* what;
    float damage;
    伤害_属性类型 attr;
    bool hat_lost;
  };
  // The magician has 420 hit points. A physical 400 leaves it 20 and its hat, 1 point of magic
  // takes the hat at once, and 420 takes it in a single blow.
  const Case cases[] = {
      {"magic pea of 1", 1, 伤害_属性类型::魔法, true},
      {"heavy ordinary hit below the maximum", 400, 伤害_属性类型::物理, false},
      {"one hit of the full hit points", 420, 伤害_属性类型::物理, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lawn f;
    Data_单位主属性* p = f.plant(-5);
    Data_单位主属性* z = f.zombie("魔术师僵尸", 4);
    f.frames(2);
    f.hit(p, z, c.damage, c.attr);
    f.frames(2);
    auto* ai = z->game_object().get_component<AI_魔术师僵尸ai>();
    EXPECT_EQ(ai->失去帽子, c.hat_lost);
    EXPECT_EQ(z->Data_Arm->display_index("帽子"), c.hat_lost ? -1 : 0);
    // The hat has to turn up as a dropped object exactly when the look says that it has left the
    // head.
    EXPECT_EQ(f.count_named("掉落物_魔术师帽子"), c.hat_lost ? 1 : 0);
  }
}

TEST(Magician, WithTheHatOnItKeepsItsHeadAndDiesInItsHat) {
  Lawn f;
  Data_单位主属性* p = f.plant(-5);
  Data_单位主属性* z = f.zombie("魔术师僵尸", 4);
  f.frames(2);
  z->生命值_当前值 = 10;  // far below the critical value
  f.frames(5);
  EXPECT_EQ(z->Data_Arm->display_index("头部"), 0);
  // A head still in place also means no bleeding: the 10 points are unchanged after five frames.
  EXPECT_FLOAT_EQ(z->生命值_当前值, 10);
  f.hit(p, z, 50);
  f.frames(1);
  // With the hat on, the death state is "death"; without it, it is "deathD", as the next test
  // checks.
  EXPECT_EQ(z->状态机_状态, "death");
}

TEST(Magician, HatlessAndHeadlessItNeitherBleedsNorBitesAndDiesWithoutTheHat) {
  Lawn f;
  Data_单位主属性* p = f.plant(1.0f);
  Data_单位主属性* z = f.zombie("魔术师僵尸", 1.3f);
  f.frames(2);
  // One point of magic takes the hat and hardly any hit points, so the loss of the head that
  // follows comes only from the value set below.
  f.hit(p, z, 1, 伤害_属性类型::魔法);
  z->生命值_当前值 = 60;
  f.frames(3);
  EXPECT_EQ(z->生命值_临界状态, 2);
  EXPECT_EQ(z->Data_Arm->display_index("头部"), -1);
  const float plant_hp = p->生命值_当前值;
  f.frames(50);
  // A full second has passed. At the 60 points a second that other headless kinds bleed, nothing
  // would be left of these 60.
  EXPECT_FLOAT_EQ(z->生命值_当前值, 60);
  EXPECT_FLOAT_EQ(p->生命值_当前值, plant_hp);
  f.hit(p, z, 100);
  f.frames(1);
  EXPECT_EQ(z->状态机_状态, "deathD");
}

TEST(Magician, ItsSpellStunsThePlantsAroundItAndConjuresAZombieOfItsSide) {
  Lawn f;
  Data_单位主属性* ahead = f.plant(0.5f);
  Data_单位主属性* behind = f.plant(3.5f);    // behind it, within 3
  Data_单位主属性* far = f.plant(-4.5f);      // out of reach
  Data_单位主属性* z = f.zombie("魔术师僵尸", 2.5f);
  // The conjured zombie can be either of two kinds, so both are counted before and after, and
  // their sum has to grow by exactly one.
  const size_t plain = f.units("普通僵尸").size() + f.units("路障僵尸").size();
  f.frames(2);
  // Its walk raises the wand and fires the spell once a walk.
  ASSERT_TRUE(f.run_until([&] { return ahead->状态_眩晕 > 0; }, 8));
  EXPECT_GT(behind->状态_眩晕, 0);
  EXPECT_EQ(far->状态_眩晕, 0);
  f.frames(1);
  // A stunned plant's speed becomes 0 one frame after the mark was set.
  EXPECT_FLOAT_EQ(ahead->属性修正_全局速度, 0);
  // Called on the spot to join both lists. The result can then be const, and its first entry is
  // the new zombie whichever kind it is.
  const auto conjured = [&] {
    auto a = f.units("普通僵尸"), b = f.units("路障僵尸");
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }();
  ASSERT_EQ(conjured.size(), plain + 1);
  EXPECT_EQ(conjured[0]->判断_阵营, 2);
  EXPECT_EQ(conjured[0]->判断_前进方向, -1);
  EXPECT_NEAR(Lawn::x(conjured[0]), Lawn::x(z), 0.6f);
}

// ---- supernova ------------------------------------------------------------------------------------

TEST(Supernova, StunsTheKindThatFirstReachesTheHighestCount) {
  struct Case {
    const char* what;
    std::vector<std::string> order;  // plant kinds, in list order
    std::string stunned;
  };
  // Counted in list order: in A B B A, B comes to two while A still has one, and A's later draw
  // changes nothing. In A A B B, A gets there first and keeps the lead.
  const Case cases[] = {
      {"A B B A: B reaches two first", {"Obj_测试单位", "Obj_豌豆射手", "Obj_豌豆射手", "Obj_测试单位"}, "豌豆射手"},
      {"A A B B: A keeps the tie", {"Obj_测试单位", "Obj_测试单位", "Obj_豌豆射手", "Obj_豌豆射手"}, "测试单位"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lawn f;
    std::vector<Data_单位主属性*> plants;
    // The plants take rows 1 to 4 and the zombie row 5, so it has nobody to bite and only its
    // ability acts on them.
    int row = 1;
    for (const std::string& k : c.order) {
      plants.push_back(f.plant(-5.5f, row++, k));
      // Without a frame between them the order in the lists, which decides the tie, would not be
      // assured.
      f.frames(1);  // each joins the lists in this order
    }
    Data_单位主属性* z = f.zombie("超新星僵尸", 5, 5);
    f.frames(2);
    z->攻击_间隔 = z->攻击_间隔上限;
    // The cool-down falling below 1 from its limit shows that the ability has gone off; the marks
    // are read right then.
    ASSERT_TRUE(f.run_until([&] { return z->攻击_间隔 < 1; }, 4));
    for (Data_单位主属性* p : plants)
      EXPECT_EQ(p->状态_超新星晕眩 > 0, p->标签 == c.stunned) << p->标签;
  }
}

TEST(Supernova, ABossKindChosenStunsNobody) {
  Lawn f;
  std::vector<Data_单位主属性*> plants;
  // Three of this kind against two of the other make it the one chosen, but a boss cannot be
  // stunned. The choice must not move on to the runner-up, so the two ordinary plants stay
  // untouched too.
  for (int r = 1; r <= 3; ++r) {
    plants.push_back(f.plant(-5.5f, r, "Obj_豌豆射手"));
    plants.back()->判断_Boss = true;
  }
  plants.push_back(f.plant(-5.5f, 4));
  plants.push_back(f.plant(-4.5f, 4));
  Data_单位主属性* z = f.zombie("超新星僵尸", 5, 5);
  f.frames(2);
  z->攻击_间隔 = z->攻击_间隔上限;
  ASSERT_TRUE(f.run_until([&] { return z->攻击_间隔 < 1; }, 4));
  for (Data_单位主属性* p : plants) EXPECT_EQ(p->状态_超新星晕眩, 0);
}

// ---- Z-ray ----------------------------------------------------------------------------------------

TEST(ZRay, BeamsAlongItsRowAndKeepsTheTargetItHides) {
  Lawn f;
  Data_单位主属性* p = f.plant(-1.0f);
  Data_单位主属性* z = f.zombie("Z射线僵尸", 1.2f);   // 2.2 away: beyond a bite, within the beam
  // This one stands 0.3 from the plant and would normally bite it, so its empty target below shows
  // that the ray hides the plant from others.
  Data_单位主属性* plain = f.zombie("普通僵尸", -0.7f);
  ASSERT_TRUE(f.run_until([&] { return p->状态_Z射线 > 0; }, 4));
  f.frames(1);
  EXPECT_TRUE(p->特性_无法被单位检测);
  EXPECT_LT(p->生命值_当前值, p->生命值_上限值);
  // The plant can no longer be detected by units, yet the zombie that hid it has to hold on to it,
  // or the beam would end itself.
  EXPECT_EQ(z->判断_当前目标.get(), p);
  EXPECT_EQ(z->状态机_状态, "attack");
  EXPECT_EQ(plain->判断_当前目标.get(), nullptr);  // the others lose it
  const float hp = p->生命值_当前值;
  // Well over a second later the damage has gone on, so the target was kept beyond the first ray.
  f.frames(60);
  EXPECT_LT(p->生命值_当前值, hp);  // still beamed
}

TEST(ZRay, BeamsHeadlessAndABossTakesTheDamageButNoRay) {
  struct Case {
    const char* what;
    bool boss;
    bool headless;
  };
  for (const Case c : {Case{"boss", true, false}, Case{"headless zombie", false, true}}) {
    SCOPED_TRACE(c.what);
    Lawn f;
    Data_单位主属性* p = f.plant(-1.0f);
    p->判断_Boss = c.boss;
    // Enough to live through several beams, so that the first loss of hit points can be read on a
    // living plant.
    p->生命值_上限值 = p->生命值_当前值 = 5000;
    Data_单位主属性* z = f.zombie("Z射线僵尸", 1.2f);
    f.frames(2);
    // 100 is below this zombie's critical value, which brings it to stage 2, headless. Its beam
    // must not depend on the head.
    if (c.headless) z->生命值_当前值 = 100;
    ASSERT_TRUE(f.run_until([&] { return p->生命值_当前值 < 5000; }, 4));
    // Only the ray's mark is kept off a boss; the damage and the hurt state below are expected in
    // both cases.
    EXPECT_EQ(p->状态_Z射线 > 0, !c.boss);
    EXPECT_GT(p->状态_受伤, 0);
    if (c.headless) {
      EXPECT_EQ(z->生命值_临界状态, 2);
    }
  }
}

// ---- dark knight ----------------------------------------------------------------------------------

TEST(DarkKnight, GuardsItsSideInItsRowAndTheOnesBesideAndHalvesPhysicalDamage) {
  struct Case {
    int knight_row;
    std::vector<int> guarded, not_guarded;
  };
  // The guard covers the knight's row and one to each side. At the edges a side is missing: from
  // row 1 it covers 1 and 2, from row 5 it covers 4 and 5.
  for (const Case& c : {Case{1, {1, 2}, {3}}, Case{3, {2, 3, 4}, {5}}, Case{5, {4, 5}, {3}}}) {
    SCOPED_TRACE(c.knight_row);
    Lawn f;
    Data_单位主属性* k = f.zombie("黑暗骑士僵尸", 3, c.knight_row);
    std::vector<Data_单位主属性*> in, out;
    for (int r : c.guarded) in.push_back(f.ally(3.3f, r));
    for (int r : c.not_guarded) out.push_back(f.ally(3.3f, r));
    Data_单位主属性* enemy = f.plant(3.2f, c.knight_row);
    Data_单位主属性* ghostly = f.ally(3.1f, c.knight_row);
    // On the knight's own side and right beside it, so being no solid body is the only reason for
    // it to stay unguarded.
    ghostly->特性_非实体单位 = true;
    // The knight guards itself in the same pulse, so its own mark tells when to look at the
    // others.
    ASSERT_TRUE(f.run_until([&] { return k->状态_黑暗骑士守护 > 0; }, 2));
    f.frames(1);
    for (auto* u : in) EXPECT_GT(u->状态_黑暗骑士守护, 0) << u->判断_行;
    for (auto* u : out) EXPECT_EQ(u->状态_黑暗骑士守护, 0) << u->判断_行;
    EXPECT_EQ(enemy->状态_黑暗骑士守护, 0);
    EXPECT_EQ(ghostly->状态_黑暗骑士守护, 0);
    EXPECT_EQ(f.markers("Tx_特效_黑暗骑士守护Buff"), static_cast<int>(in.size()) + 1);  // itself too
    // Physical damage halved, other damage not.
    Data_单位主属性* a = in[0];
    const float hp = a->生命值_当前值;
    f.hit(enemy, a, 40);
    // 40 physical become 20, while the 40 fire points after them count in full, 60 in all. Testing
    // both on one unit shows that the guard looks at the attribute.
    EXPECT_FLOAT_EQ(hp - a->生命值_当前值, 20);
    f.hit(enemy, a, 40, 伤害_属性类型::火焰);
    EXPECT_FLOAT_EQ(hp - 20 - a->生命值_当前值, 40);
  }
}

TEST(DarkKnight, PulsesOncePerGameSecondAndNotWhilePaused) {
  Lawn f;
  Data_单位主属性* k = f.zombie("黑暗骑士僵尸", 3);
  Data_单位主属性* a = f.ally(3.4f);
  ASSERT_TRUE(f.run_until([&] { return a->状态_黑暗骑士守护 > 0; }, 2));
  // A guarded unit in reach never loses the guard.
  float lowest = 2;
  // 150 frames are three seconds, longer than a single guard lasts, so at least one renewal must
  // fall within them.
  for (int i = 0; i < 150; ++i) {
    f.frames(1);
    lowest = std::min(lowest, a->状态_黑暗骑士守护);
  }
  EXPECT_GT(lowest, 0.7f);
  Lawn::speed(0);
  const float held = a->状态_黑暗骑士守护;
  // Two seconds of frames would use up the guard if it kept running. The exact match shows that it
  // neither ran down nor was renewed.
  f.frames(100);
  EXPECT_FLOAT_EQ(a->状态_黑暗骑士守护, held);
  (void)k;
}

TEST(DarkKnight, HelmLooksFollowTheHitPointsAndAHealedHeadComesBack) {
  Lawn f;
  Data_单位主属性* k = f.zombie("黑暗骑士僵尸", 4);
  f.frames(2);
  const float lo = k->生命值_临界值, hi = k->生命值_上限值;
  // Maps a fraction of the band between critical value and maximum to hit points: at(0) is the
  // critical value, at(1) the maximum.
  const auto at = [&](float fr) { return lo + (hi - lo) * fr; };
  struct Step {
    float hp;
    int stage, display;
  };
  // Down through the looks, up to the whole helmet, down two looks at once and up by one: every
  // change has to be made within one frame, whatever its direction.
  for (const Step s : {Step{at(0.5f), 1, 1}, Step{at(0.2f), 2, 2}, Step{at(0.9f), 0, 0}, Step{at(0.2f), 2, 2},
                       Step{at(0.5f), 1, 1}}) {
    k->生命值_当前值 = s.hp;
    f.frames(1);
    EXPECT_EQ(k->生命值_临界状态, s.stage) << s.hp;
    EXPECT_EQ(k->Data_Arm->display_index("头部"), s.display) << s.hp;
  }
  // Exactly the critical value is enough to lose the head, and the helmet goes in six pieces.
  k->生命值_当前值 = lo;
  f.frames(1);
  EXPECT_EQ(k->生命值_临界状态, 3);
  EXPECT_EQ(f.count_debris(), 6);
  const float bled = k->生命值_当前值;
  f.frames(10);
  // Ten frames are 0.2 s, so bleeding 60 a second takes 12 points.
  EXPECT_NEAR(bled - k->生命值_当前值, 60 * 0.2f, 0.5f);
  k->生命值_当前值 = at(0.2f);  // healed into the last band: the helmet is back and the bleeding stops
  f.frames(1);
  EXPECT_EQ(k->生命值_临界状态, 2);
  EXPECT_EQ(k->Data_Arm->display_index("头部"), 2);
  f.frames(10);
  // Being exact, this shows that the heal ended the bleeding entirely. For this knight stage 3 can
  // be undone as long as it has not died.
  EXPECT_FLOAT_EQ(k->生命值_当前值, at(0.2f));
  k->生命值_当前值 = lo;  // and it falls again, with a second set of pieces
  f.frames(1);
  EXPECT_EQ(k->生命值_临界状态, 3);
  EXPECT_EQ(k->Data_Arm->display_index("头部"), -1);
  // Six more pieces on top of the first six, so the second loss runs in full and not just as a
  // change of look.
  EXPECT_EQ(f.count_debris(), 12);
}

TEST(DarkKnight, ADyingKnightGuardsOnAndTheMarkersEndOnceItIsGone) {
  Lawn f;
  Data_单位主属性* k = f.zombie("黑暗骑士僵尸", 3);
  Data_单位主属性* a = f.ally(3.4f);
  Data_单位主属性* p = f.plant(-5);
  ASSERT_TRUE(f.run_until([&] { return a->状态_黑暗骑士守护 > 0; }, 2));
  f.frames(1);
  // One marker on the ally and one on the knight itself.
  ASSERT_EQ(f.markers("Tx_特效_黑暗骑士守护Buff"), 2);
  // Fire is used because the knight stands under its own guard, which halves physical damage.
  f.hit(p, k, 50000, 伤害_属性类型::火焰);
  f.frames(1);
  ASSERT_EQ(k->状态机_状态, "death");
  k->生命值_当前值 = k->生命值_临界值 + 1;  // a heal into the last band wakes no corpse
  f.frames(1);
  EXPECT_EQ(k->状态机_状态, "death");
  EXPECT_EQ(k->生命值_临界状态, 4);
  // Taken while the knight still exists, so that its removal can be waited for without reading `k`
  // again.
  const ObjectHandle knight = k->game_object().handle();
  // Its death animation outlasts a pulse: the ally's guard is renewed while it dies.
  const float left = a->状态_黑暗骑士守护;
  // Between pulses the guard can only fall, so a rise above the value just read has to be a
  // renewal by the dying knight.
  EXPECT_TRUE(f.run_until([&] { return a->状态_黑暗骑士守护 > left; }, 1.2f));
  ASSERT_TRUE(f.run_until([&] { return !knight; }, 3));
  // No more pulses: the last guard runs out within its 2 s, and its marker with it.
  EXPECT_TRUE(f.run_until([&] { return f.markers("Tx_特效_黑暗骑士守护Buff") == 0; }, 2.2f));
  EXPECT_LE(a->状态_黑暗骑士守护, 0);
}

TEST(DarkKnight, StrikesItsTargetOncePerSwing) {
  Lawn f;
  Data_单位主属性* p = f.plant(1.2f);
  p->生命值_上限值 = p->生命值_当前值 = 5000;
  Data_单位主属性* k = f.zombie("黑暗骑士僵尸", 1.8f);
  ASSERT_TRUE(f.run_until([&] { return p->生命值_当前值 < 5000; }, 4));
  // Exactly one blow must be missing when the first damage is seen; biting would take off smaller
  // amounts. A second blow then has to follow within two seconds.
  EXPECT_FLOAT_EQ(5000 - p->生命值_当前值, k->攻击_伤害值);  // one blow, not a bite
  EXPECT_TRUE(f.run_until([&] { return p->生命值_当前值 < 5000 - k->攻击_伤害值; }, 2));
}

// ---- pharaoh --------------------------------------------------------------------------------------

TEST(Pharaoh, BuffsTheFirstThreeAlliesAheadWithOneMarkerEach) {
  Lawn f;
  Data_单位主属性* ph = f.zombie("法老王僵尸", 4);
  std::vector<Data_单位主属性*> allies;
  // The allies stand at 3.6, 3.3, 3.0, 2.7 and 2.4, joined one frame apart, so the nearest is also
  // the first in the lists.
  for (int i = 0; i < 5; ++i) {
    allies.push_back(f.ally(3.6f - 0.3f * i));
    f.frames(1);
  }
  allies[0]->状态_法老王BUFF = 6;  // more than 2 s left at the opening: skipped
  Data_单位主属性* other_pharaoh = f.zombie("法老王僵尸", 2.4f);
  Data_单位主属性* not_alive = f.ally(2.3f);
  not_alive->判断_生物 = false;
  Data_单位主属性* enemy = f.plant(2.2f);
  ph->攻击_间隔 = ph->攻击_间隔上限;
  ASSERT_TRUE(f.run_until([&] { return allies[1]->状态_法老王BUFF > 0; }, 4));
  // Above 7 means freshly given, as the buff starts close to 8. The first ally is passed over
  // without using up one of the three places, so the fourth still gets the buff and the fifth does
  // not.
  for (int i = 1; i <= 3; ++i) EXPECT_GT(allies[i]->状态_法老王BUFF, 7) << i;
  EXPECT_EQ(allies[4]->状态_法老王BUFF, 0);
  // It started at 6 and has only run down since, so no renewal took place.
  EXPECT_LT(allies[0]->状态_法老王BUFF, 6);
  EXPECT_EQ(other_pharaoh->状态_法老王BUFF, 0);
  EXPECT_EQ(not_alive->状态_法老王BUFF, 0);
  EXPECT_EQ(enemy->状态_法老王BUFF, 0);
  // The first ally's buff was written straight into the field and so brought no marker; the three
  // counted belong to the three given here.
  EXPECT_EQ(f.markers("Tx_特效_法老王Buff"), 3);
  f.frames(1);
  EXPECT_FLOAT_EQ(allies[1]->属性修正_全局速度, 1.5f);
  EXPECT_FLOAT_EQ(Lawn::x(ph), 4);  // it never moves
}

TEST(Pharaoh, ARenewedBuffGetsNoSecondMarker) {
  Lawn f;
  Data_单位主属性* ph = f.zombie("法老王僵尸", 4);
  Data_单位主属性* a = f.ally(3.2f);
  f.frames(2);
  TX_状态标记::添加标记(f.engine.assets().prototype("Tx_特效_法老王Buff"), a);
  // Two seconds are not more than two seconds left, so this ally still qualifies for a renewal,
  // and it already wears a marker.
  a->状态_法老王BUFF = 2;
  f.frames(1);
  ASSERT_EQ(f.markers("Tx_特效_法老王Buff"), 1);
  ph->攻击_间隔 = ph->攻击_间隔上限;
  // Rising from 2 to above 7 proves that the renewal took place; only then does the unchanged
  // count of markers mean something.
  ASSERT_TRUE(f.run_until([&] { return a->状态_法老王BUFF > 7; }, 4));
  EXPECT_EQ(f.markers("Tx_特效_法老王Buff"), 1);
}

TEST(Pharaoh, ItsBuffKeepsAnAllyAliveAtItsFloorAndTheMarkerGoesWithTheBuff) {
  Lawn f;
  Data_单位主属性* ph = f.zombie("法老王僵尸", 4);
  Data_单位主属性* z = f.zombie("普通僵尸", 3.0f);
  Data_单位主属性* p = f.plant(-5);
  ph->攻击_间隔 = ph->攻击_间隔上限;
  ASSERT_TRUE(f.run_until([&] { return z->状态_法老王BUFF > 0; }, 4));
  // Far more than a plain zombie can take, so without the buff it would be dead in the next frame.
  f.hit(p, z, 5000);
  // Headless and bleeding, it stays standing on its last hit point until the buff runs out.
  for (int i = 0; i < 60; ++i) {
    f.frames(1);
    ASSERT_GT(z->生命值_当前值, 0);
    ASSERT_NE(z->状态机_状态, "death");
  }
  EXPECT_EQ(z->生命值_临界状态, 2);
  EXPECT_EQ(f.markers("Tx_特效_法老王Buff"), 1);
  // The buff lasts about 8 seconds, so the death is waited for with a limit of 9. The check below
  // confirms that it came only after the buff had ended.
  ASSERT_TRUE(f.run_until([&] { return z->状态机_状态 == "death"; }, 9));
  EXPECT_LE(z->状态_法老王BUFF, 0);
  f.frames(1);
  EXPECT_EQ(f.markers("Tx_特效_法老王Buff"), 0);
}

TEST(Pharaoh, AFloorNeverWakesACorpseWhoseDeathHasBegun) {
  Lawn f;
  Data_单位主属性* z = f.zombie("普通僵尸", 3.0f);
  f.frames(2);
  z->生命值_当前值 = 0;
  // The death must already be under way when the buff is set, or the buff would rightly keep the
  // zombie alive.
  f.frames(2);
  ASSERT_EQ(z->状态机_状态, "death");
  z->状态_法老王BUFF = 8;  // a buff that reaches a dying zombie all the same
  const float at = Lawn::x(z);
  for (int i = 0; i < 40; ++i) {
    f.frames(1);
    // The loop stops in the frame in which removal is requested, so `z` is not read after its
    // object has gone.
    if (z->game_object().is_destroy_pending()) break;
    ASSERT_EQ(z->状态机_状态, "death");
    // The buff's floor may lift the corpse to one hit point, but no higher, and must not change
    // its state or make it walk.
    ASSERT_LE(z->生命值_当前值, 1);
  }
  EXPECT_FLOAT_EQ(Lawn::x(z), at);
}

TEST(Pharaoh, ABrokenCoffinBlessesNoOneEvenOnAnOpeningCutShort) {
  Lawn f;
  Data_单位主属性* ph = f.zombie("法老王僵尸", 4);
  Data_单位主属性* a = f.ally(3.2f);
  ph->攻击_间隔 = ph->攻击_间隔上限;
  ASSERT_TRUE(f.run_until([&] { return ph->状态机_状态 == "attack"; }, 3));
  // The ally has to be the current target already. With no target the blessing would reach nobody
  // anyway and the test would say nothing.
  ASSERT_NE(ph->判断_当前目标.get(), nullptr);
  ph->生命值_当前值 = 0;
  // One frame lets the coffin's death begin. The opening's event is then handed to the AI
  // directly, as if the animation had still sent it.
  f.frames(1);
  // The opening's blessing arrives as the coffin bursts.
  ph->game_object().get_component<AI_法老王僵尸ai>()->响应_事件响应("ATTACK");
  EXPECT_EQ(a->状态_法老王BUFF, 0);
  EXPECT_EQ(f.markers("Tx_特效_法老王Buff"), 0);
}

TEST(Pharaoh, MarkersLeaveWithTheUnitTheyRideOn) {
  Lawn f;
  Data_单位主属性* ph = f.zombie("法老王僵尸", 4);
  Data_单位主属性* a = f.ally(3.2f);
  ph->攻击_间隔 = ph->攻击_间隔上限;
  ASSERT_TRUE(f.run_until([&] { return a->状态_法老王BUFF > 0; }, 4));
  f.frames(1);
  ASSERT_EQ(f.markers("Tx_特效_法老王Buff"), 1);
  // The buff had most of its time left, so the marker's disappearance can come only from the loss
  // of its unit.
  f.engine.destroy(&a->game_object());
  f.frames(2);
  EXPECT_EQ(f.markers("Tx_特效_法老王Buff"), 0);
}

// ---- turtle rider ---------------------------------------------------------------------------------

TEST(TurtleRider, OneStrikeHitsEveryEnemyAheadInReachAndPiercesFrontArmour) {
  Lawn f;
  Data_单位主属性* t = f.zombie("乌龟骑手僵尸", 2.0f);
  // A strike reaches a quarter further than the range at which the rider attacks. The plants are
  // placed by this reach: at 0.6 and 0.9 of it, and 0.3 beyond it.
  const float reach = t->攻击_范围 * 1.25f;
  Data_单位主属性* first = f.plant(2.0f - reach * 0.6f);
  Data_单位主属性* shielded = f.plant(2.0f - reach * 0.9f);
  shielded->防具_名称 = "门";
  shielded->防具_上限值 = shielded->防具_当前值 = 500;
  // This armour protects from the front only, and the rider strikes from the front, so it does
  // stand in the way of the blow.
  shielded->防具_特性_仅前端保护 = true;
  Data_单位主属性* just_behind = f.plant(2.1f);
  // The centre at 2.1 is behind the rider, but with a thickness of 0.2 the near edge lies at 1.9,
  // ahead of its 2.0. That is enough to be hit.
  just_behind->判断_厚度 = 0.2f;
  Data_单位主属性* beyond = f.plant(2.0f - reach - 0.3f);
  for (auto* p : {first, shielded, just_behind, beyond}) p->生命值_上限值 = p->生命值_当前值 = 5000;
  ASSERT_TRUE(f.run_until([&] { return first->生命值_当前值 < 5000; }, 4));
  const float dmg = t->攻击_伤害值;
  EXPECT_FLOAT_EQ(5000 - first->生命值_当前值, dmg);
  // All the plants are read at the same moment, so one strike must have reached them together.
  EXPECT_FLOAT_EQ(5000 - just_behind->生命值_当前值, dmg);
  EXPECT_FLOAT_EQ(5000 - shielded->生命值_当前值, dmg);  // the body blow goes through
  // The armour loses points from the same strike that takes the body's full damage: piercing does
  // not mean passing it by.
  EXPECT_LT(shielded->防具_当前值, 500);
  EXPECT_FLOAT_EQ(beyond->生命值_当前值, 5000);
}

TEST(TurtleRider, FightsOnWithoutItsHatAndDiesWithItsTurtle) {
  Lawn f;
  Data_单位主属性* p = f.plant(1.6f);
  p->生命值_上限值 = p->生命值_当前值 = 5000;
  Data_单位主属性* t = f.zombie("乌龟骑手僵尸", 2.0f);
  f.frames(2);
  t->生命值_当前值 = 200;  // below halfway: the hat goes, the rider fights on
  ASSERT_TRUE(f.run_until([&] { return p->生命值_当前值 < 5000; }, 4));
  EXPECT_EQ(t->生命值_临界状态, 1);
  // This part switches to a second look instead of being hidden, while the hat itself falls as one
  // dropped object.
  EXPECT_EQ(t->Data_Arm->display_index("帽子"), 1);
  EXPECT_EQ(f.count_named("掉落物_乌龟骑手帽子"), 1);
  // The turtle gone in one hit: its looks pass in one frame, and the rider dies with it.
  输出::输出_防具伤害(&p->game_object(), &t->game_object(), 5000, 伤害_攻击类型::钝伤, 伤害_属性类型::物理,
                   伤害_弹药类型::直线弹药);
  f.frames(1);
  // The armour, here the turtle, passes through all its stages in a single frame up to 3, gone,
  // and its head is no longer shown.
  EXPECT_EQ(t->防具_临界状态, 3);
  EXPECT_EQ(t->Data_Arm->display_index("龟头部"), -1);
  EXPECT_EQ(t->状态机_状态, "death_wg");
  EXPECT_GT(t->生命值_当前值, 0);  // until the turtle's death animation ends it
  EXPECT_TRUE(f.run_until([&] { return t->生命值_当前值 <= 0; }, 2));
  // Once the hit points have run out the ordinary death could take over. The state has to stay
  // "death_wg", so the rider does not die a second time.
  f.frames(1);
  EXPECT_EQ(t->状态机_状态, "death_wg");
}

TEST(TurtleRider, KilledFirstItLeavesTheTurtleAsItWasAndAHeadlessRiderStrikesNothing) {
  {
    Lawn f;
    Data_单位主属性* t = f.zombie("乌龟骑手僵尸", 3.0f);
    f.frames(2);
    t->生命值_当前值 = 0;
    f.frames(1);
    EXPECT_EQ(t->状态机_状态, "death");
    // Look 0 is the undamaged head: the rider's own death takes nothing from the turtle.
    EXPECT_EQ(t->Data_Arm->display_index("龟头部"), 0);
  }
  Lawn f;
  Data_单位主属性* p = f.plant(1.6f);
  Data_单位主属性* t = f.zombie("乌龟骑手僵尸", 2.0f);
  t->生命值_上限值 = t->生命值_当前值 = 90000;
  f.frames(2);
  t->生命值_当前值 = t->生命值_临界值;  // headless, bleeding slowly for its size
  // 30 frames are 0.6 s, time enough to enter the attack, while bleeding costs too little to kill
  // a rider of this size.
  f.frames(30);
  EXPECT_EQ(t->生命值_临界状态, 2);
  EXPECT_EQ(t->状态机_状态, "attack");
  // The rider is in its attack state and yet the plant is whole, so the swing goes on but lands
  // nothing without a head.
  EXPECT_FLOAT_EQ(p->生命值_当前值, p->生命值_上限值);
  EXPECT_GT(t->防具_当前值, 0);  // the turtle stays with the head gone
}

// ---- runner ---------------------------------------------------------------------------------------

TEST(WalkingZombiesRunner, EveryKindSpawnsCleanlyAndShowsItsStateInTheTrace) {
  // States after two seconds on an empty lawn.
  const std::vector<KindState> kinds = {{"闹鬼僵尸", "walk"},   {"闹鬼幽灵", "yl_stand"},   {"魔术师僵尸", "walk"},
                                        {"超新星僵尸", "walk"}, {"Z射线僵尸", "walk"},      {"黑暗骑士僵尸", "walk"},
                                        {"法老王僵尸", "stand"}, {"乌龟骑手僵尸", "walk"}};
  const SpawnRun r = spawn_zombies(kinds, 2, "walking-iii", 2, 2);
  // Besides its last state, a unit handed to this check must have a row other than 0.
  expect_last_states(r, kinds, [](const nlohmann::json& u) { EXPECT_NE(u["判断_行"], 0); });
}

}  // namespace
}  // namespace hr::test
