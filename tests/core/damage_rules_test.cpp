// The rules around a hit: guards and hit-box owners, the cosmic nut, the blast coconut tree,
// the bite-kill flag, the pharaoh floor and armour-only damage.
#include <gtest/gtest.h>

#include <vector>

#include "damage_world.h"
#include "support/test_components.h"

namespace hr::test {
namespace {

using 攻 = 伤害_攻击类型;
using 属 = 伤害_属性类型;
using 弹 = 伤害_弹药类型;

// Zombies stand at the origin with the shooter at x -3. The shooter is a bullet and carries no
// camp, so camp rules do not come into a plain shot.
struct RulesWorld : UnitWorld {
  GameObject* shooter = nullptr;
  RulesWorld() { shooter = make_attacker(*this, 攻击者::子弹, -3); }
  Data_单位主属性* zombie(float hp = 1000) {
    return unit({0, 0, 0}, [&](Data_单位主属性& d) {
      d.判断_阵营 = 2;
      d.生命值_上限值 = d.生命值_当前值 = hp;
    });
  }
  void shoot(Data_单位主属性* v, float d, 弹 m = 弹::直线弹药, GameObject* from = nullptr) {
    输出::输出_伤害(from ? from : shooter, &v->game_object(), d, 攻::刺穿, 属::物理, m, false);
  }
};

// The recorder keeps the raw slots the helpers wrote and the views read them back by name, so a
// helper and a view that disagree on slot order fail here.
TEST(MessageViews, NameTheSlotsTheHelpersFill) {
  RulesWorld w;
  GameObject* target = w.f.engine.create_object("靶");
  auto* rec = target->add_component<Recorder>();

  输出::输出_伤害(w.shooter, target, 12.5f, 攻::钝伤, 属::火焰, 弹::投掷弹药, true);
  const 伤害消息 hit(rec->last_damage);
  EXPECT_FLOAT_EQ(hit.伤害值(), 12.5f);
  EXPECT_EQ(hit.攻击类型(), 攻::钝伤);
  EXPECT_EQ(hit.属性类型(), 属::火焰);
  EXPECT_EQ(hit.弹药类型(), 弹::投掷弹药);
  EXPECT_TRUE(hit.穿透防具());
  EXPECT_EQ(hit.攻击者(), w.shooter->handle());

  输出::输出_防具伤害(w.shooter, target, 7, 攻::切割, 属::毒液, 弹::常规近战);
  const 防具伤害消息 armour(rec->last_armour_damage);
  EXPECT_FLOAT_EQ(armour.伤害值(), 7);
  EXPECT_EQ(armour.攻击类型(), 攻::切割);
  EXPECT_EQ(armour.属性类型(), 属::毒液);
  EXPECT_EQ(armour.弹药类型(), 弹::常规近战);
  EXPECT_EQ(armour.攻击者(), w.shooter->handle());

  输出::输出_状态(target, "冻结", 3);
  const 状态消息 status(rec->last_status);
  EXPECT_EQ(status.名称(), "冻结");
  EXPECT_FLOAT_EQ(status.时间(), 3);

  // A message short of slots matches no type: slot 0 of each enumeration is a real kind.
  const Value empty;
  const 伤害消息 none(empty);
  EXPECT_FLOAT_EQ(none.伤害值(), 0);
  EXPECT_NE(none.攻击类型(), 攻::切割);
  EXPECT_NE(none.属性类型(), 属::能量);
  EXPECT_NE(none.弹药类型(), 弹::啃食近战);
  EXPECT_TRUE(none.攻击者().is_null());
}

// The guard gets the message as sent, 100 with the pierce flag and the first attacker, and applies
// its own factor: 100 × 0.5 leaves 950 of 1000. The guarded unit loses neither life nor armour.
TEST(DamageSubstitute, GuardTakesTheWholeMessageWithItsOwnResistances) {
  RulesWorld w;
  Data_单位主属性* guarded = w.zombie();
  Data_单位主属性* guard = w.zombie();
  auto* rec = guard->game_object().add_component<Recorder>();
  w.f.frames(1);
  guarded->防具_名称 = "铁桶";
  guarded->防具_当前值 = 50;
  guarded->替受伤害 = guard;
  guard->属性修正_穿刺抗性 = 0.5f;

  输出::输出_伤害(w.shooter, &guarded->game_object(), 100, 攻::刺穿, 属::物理, 弹::直线弹药, true);
  EXPECT_FLOAT_EQ(guarded->生命值_当前值, 1000);
  EXPECT_FLOAT_EQ(guarded->防具_当前值, 50);
  EXPECT_FLOAT_EQ(guard->生命值_当前值, 950);
  // Stops the test before a short message is indexed. Slot 0 is the raw damage, not yet halved by
  // the guard, slot 4 the pierce flag and slot 5 the attacker.
  ASSERT_EQ(rec->last_damage.size(), 6u);
  EXPECT_FLOAT_EQ(rec->last_damage[0].as_float(), 100);
  EXPECT_TRUE(rec->last_damage[4].as_bool());
  EXPECT_EQ(rec->last_damage[5].as_object(), w.shooter->handle());

  // Armour damage is never passed on.
  输出::输出_防具伤害(w.shooter, &guarded->game_object(), 20, 攻::刺穿, 属::物理, 弹::直线弹药);
  EXPECT_FLOAT_EQ(guarded->防具_当前值, 30);
}

TEST(DamageSubstitute, GuardBeforeHitBoxOwnerAndAGoneGuardIsNoGuard) {
  RulesWorld w;
  Data_单位主属性* part = w.zombie();
  Data_单位主属性* owner = w.zombie();
  Data_单位主属性* guard = w.zombie();
  w.f.frames(1);
  part->替受伤害_判定点 = owner;
  w.shoot(part, 100);
  EXPECT_FLOAT_EQ(owner->生命值_当前值, 900);
  EXPECT_FLOAT_EQ(part->生命值_当前值, 1000);

  // With both set the guard wins: the owner stays at the 900 left by the first shot.
  part->替受伤害 = guard;
  w.shoot(part, 100);
  EXPECT_FLOAT_EQ(guard->生命值_当前值, 900);
  EXPECT_FLOAT_EQ(owner->生命值_当前值, 900);

  w.f.engine.destroy(&guard->game_object());
  // The link to the destroyed guard is still set. Clearing the owner leaves nobody else to pass
  // the hit to, so it must land on the part itself.
  part->替受伤害_判定点 = {};
  w.f.frames(1);
  w.shoot(part, 100);
  EXPECT_FLOAT_EQ(part->生命值_当前值, 900);
}

// Guards that lead back round: the last unit before the loop closes takes the hit, once.
TEST(DamageSubstitute, ALoopOfGuardsEndsAtTheLastUnitBeforeItCloses) {
  // In the last case unit 0 is guarded by 1, 1 by 2, and 2 by 1 again. The hit goes 0, 1, 2 and
  // stops there, as 1 has been passed already.
  struct Case {
    const char* name;
    std::vector<int> guard_of;  // unit i is guarded by unit guard_of[i] (-1: none)
    int hit;
    int takes;
  };
  const Case cases[] = {
      {"guards itself", {0}, 0, 0},
      {"two guard each other", {1, 0}, 0, 1},
      {"two guard each other, other end", {1, 0}, 1, 0},
      {"three in a ring", {1, 2, 0}, 0, 2},
      {"a tail into a ring", {1, 2, 1}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWorld w;
    std::vector<Data_单位主属性*> units;
    // All units exist before any guard is set, because a guard may have a higher index than the
    // unit it covers.
    for (size_t i = 0; i < c.guard_of.size(); ++i) units.push_back(w.zombie());
    w.f.frames(1);
    for (size_t i = 0; i < units.size(); ++i)
      if (c.guard_of[i] >= 0) units[i]->替受伤害 = units[c.guard_of[i]];
    w.shoot(units[c.hit], 100);
    for (size_t i = 0; i < units.size(); ++i)
      EXPECT_FLOAT_EQ(units[i]->生命值_当前值, static_cast<int>(i) == c.takes ? 900 : 1000) << "unit " << i;
  }
}

// A hit of 1000 or more that is not a bite costs one charge, raises the shield to 2 and takes no
// life. The limit applies after damage taken: 600 × 2 = 1200 is absorbed, 999.9 is not. With the
// shield already at 0.5 the charge is kept and the hit goes through in full.
TEST(DamageRules, CosmicNutSpendsAChargeOnAHugeHit) {
  struct Case {
    const char* name;
    int charges;
    float buff;
    float taken;  // 属性修正_受到伤害
    float d;
    弹 m;
    float hp, charges_after, buff_after;
  };
  const Case cases[] = {
      {"a shot of 1000 is absorbed", 1, 0, 1, 1000, 弹::直线弹药, 4000, 0, 2},
      {"counted after damage taken", 1, 0, 2, 600, 弹::投掷弹药, 4000, 0, 2},
      {"a bite is not", 1, 0, 1, 1000, 弹::啃食近战, 3000, 1, 0},
      {"999.9 is not", 1, 0, 1, 999.9f, 弹::直线弹药, 3000.1f, 1, 0},
      {"no charge, no shield", 0, 0, 1, 1000, 弹::直线弹药, 3000, 0, 0},
      {"the shield already up", 1, 0.5f, 1, 1000, 弹::直线弹药, 3000, 1, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWorld w;
    Data_单位主属性* nut = w.unit({0, 0, 0}, [](Data_单位主属性& d) {
      d.标签 = "宇宙坚果";
      d.判断_阵营 = 1;
      d.生命值_上限值 = d.生命值_当前值 = 4000;
      d.宇宙能量_上限值 = 3;
    });
    w.f.frames(1);
    nut->宇宙能量_当前值 = c.charges;
    nut->状态_宇宙坚果BUFF = c.buff;
    nut->属性修正_受到伤害 = c.taken;
    w.shoot(nut, c.d, c.m);
    // Compared with a tolerance, since 4000 less 999.9 has no exact float.
    EXPECT_NEAR(nut->生命值_当前值, c.hp, 0.01f);
    EXPECT_EQ(nut->宇宙能量_当前值, c.charges_after);
    EXPECT_FLOAT_EQ(nut->状态_宇宙坚果BUFF, c.buff_after);
  }
}

// The tree ignores the blast when the attacker shares its camp and is of the blast race; with
// either one missing it takes the full 100.
TEST(DamageRules, BlastCoconutTreeIgnoresItsOwnBlastRace) {
  struct Case {
    const char* name;
    int camp;
    bool blast;
    float hp;
  };
  const Case cases[] = {
      {"own camp, blast race", 1, true, 1000},
      {"own camp, other race", 1, false, 900},
      {"other camp, blast race", 2, true, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWorld w;
    Data_单位主属性* tree = w.unit({0, 0, 0}, [](Data_单位主属性& d) {
      d.标签 = "燃爆椰子树";
      d.判断_阵营 = 1;
      d.生命值_当前值 = 1000;
    });
    Data_单位主属性* bomb = w.unit({1, 0, 0}, [&](Data_单位主属性& d) {
      d.判断_阵营 = c.camp;
      d.种族_燃爆 = c.blast;
    });
    w.f.frames(1);
    输出::输出_伤害(&bomb->game_object(), &tree->game_object(), 100, 攻::爆炸, 属::火焰, 弹::范围伤害, false);
    EXPECT_FLOAT_EQ(tree->生命值_当前值, c.hp);
  }
}

TEST(DamageRules, ABiteToTheThresholdCountsTheDeathOnce) {
  RulesWorld w;
  Data_单位主属性* plant = w.unit({0, 0, 0}, [](Data_单位主属性& d) { d.判断_阵营 = 1; });
  Data_单位主属性* biter = w.unit({1, 0, 0}, [](Data_单位主属性& d) { d.判断_阵营 = 2; });
  w.f.frames(1);
  w.shoot(plant, 100);  // a shot to zero is no bite kill
  EXPECT_FALSE(plant->判断_已死亡);
  // Life is put back so that the death flag is tested with bites alone.
  plant->生命值_当前值 = 100;
  // 99 of 100 leaves 1, which is not yet a death; the next bite of 1 brings it to 0 and sets the
  // flag.
  输出::输出_伤害(&biter->game_object(), &plant->game_object(), 99, 攻::切割, 属::物理, 弹::啃食近战, false);
  EXPECT_FALSE(plant->判断_已死亡);
  输出::输出_伤害(&biter->game_object(), &plant->game_object(), 1, 攻::切割, 属::物理, 弹::啃食近战, false);
  EXPECT_TRUE(plant->判断_已死亡);
}

// A hit of 500 on 100 life ends at -400. With the buff up and a threshold of 90, life stops at 1
// instead; a threshold of 0.5 gets no such floor, even with the buff.
TEST(DamageRules, PharaohFloorHoldsOnlyUnitsWithAThreshold) {
  struct Case {
    const char* name;
    float threshold, buff, hp;
  };
  const Case cases[] = {
      {"buffed zombie stays at 1", 90, 1, 1},
      {"no buff", 90, 0, -400},
      {"threshold below 1", 0.5f, 1, -400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWorld w;
    Data_单位主属性* z = w.zombie(100);
    w.f.frames(1);
    z->生命值_临界值 = c.threshold;
    z->状态_法老王BUFF = c.buff;
    w.shoot(z, 500);
    EXPECT_FLOAT_EQ(z->生命值_当前值, c.hp);
  }
}

// From 100 with a hit of 40, cut takes just the armour factor, 40 × 0.5 = 20, leaving 80, while
// blunt also takes the status factor, 40 × 0.25 = 10, leaving 90. Fire takes the status factor
// alone. An ordinary hit on armour differs: there cut and fire meet both factors.
TEST(DamageRules, ArmourDamageUsesItsOwnFactorsAndStopsAtZero) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture.
    void (*set)(Data_单位主属性&);
    攻 t;
    属 a;
    攻击者 from;
    float armour;  // from 100, hit 40
  };
  const Case cases[] = {
      {"plain", [](Data_单位主属性&) {}, 攻::刺穿, 属::能量, 攻击者::子弹, 60},
      {"cut takes no status factor",
       [](Data_单位主属性& d) { d.防具_修正_切割抗性 = 0.5f; d.状态_切割抗性 = 0.5f; }, 攻::切割, 属::能量, 攻击者::子弹, 80},
      {"blunt takes both", [](Data_单位主属性& d) { d.防具_修正_钝击抗性 = 0.5f; d.状态_钝击抗性 = 0.5f; }, 攻::钝伤,
       属::能量, 攻击者::子弹, 90},
      {"fire takes no armour factor",
       [](Data_单位主属性& d) { d.防具_修正_火焰抗性 = 0.1f; d.状态_火焰抗性 = 0.5f; }, 攻::刺穿, 属::火焰, 攻击者::子弹, 80},
      {"physical", [](Data_单位主属性& d) { d.防具_修正_物理抗性 = 0.5f; d.状态_防具物理抗性 = 0.5f; }, 攻::刺穿, 属::物理,
       攻击者::子弹, 90},
      {"double resistance", [](Data_单位主属性& d) { d.防具_修正_穿刺抗性 = 0.5f; }, 攻::刺穿, 属::能量,
       攻击者::双倍子弹, 90},
      {"damage taken", [](Data_单位主属性& d) { d.属性修正_受到伤害 = 2; d.状态_伤害抗性 = 0.5f; }, 攻::刺穿, 属::能量,
       攻击者::子弹, 60},
      {"no friendly damage", [](Data_单位主属性& d) { d.特性_不受友方伤害 = true; }, 攻::刺穿, 属::能量,
       攻击者::阵营2单位, 100},
      {"immune", [](Data_单位主属性& d) { d.状态_免疫伤害 = true; }, 攻::刺穿, 属::能量, 攻击者::子弹, 100},
      {"missing attacker", [](Data_单位主属性&) {}, 攻::刺穿, 属::能量, 攻击者::缺失, 100},
      {"bare unit stays at zero", [](Data_单位主属性& d) { d.防具_当前值 = 0; d.防具_名称.clear(); }, 攻::刺穿,
       属::能量, 攻击者::子弹, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWorld w;
    Data_单位主属性* z = w.zombie();
    GameObject* from = make_attacker(w, c.from, -3);
    w.f.frames(1);
    z->防具_名称 = "铁桶";
    // Given before the case's own settings, so the bare-unit case can take name and value away
    // again; from 0 the hit must not go to -40.
    z->防具_当前值 = 100;
    c.set(*z);
    输出::输出_防具伤害(from, &z->game_object(), 40, c.t, c.a, 弹::范围伤害);
    EXPECT_FLOAT_EQ(z->防具_当前值, c.armour);
    EXPECT_FLOAT_EQ(z->生命值_当前值, 1000);
  }
}

}  // namespace
}  // namespace hr::test
