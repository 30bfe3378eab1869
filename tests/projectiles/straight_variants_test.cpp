// The straight projectile kinds: who each hits, how each ends, and the rules that set them apart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/asset_error.h"
#include "platform/assets.h"
#include "projectile_world.h"
#include "projectiles/BAI_荆棘射手子弹ai.h"

namespace hr::test {
namespace {

// Fires straight projectiles along one row at units in their path and reads back the damage,
// states and animations that result. Each scenario builds its own ProjectileWorld, places units of
// camp 1 or 2, fires from the left, runs the engine for a set time and only then checks. Shots are
// held through a Ref, which reads as null once the projectile is removed, so the same handle tells
// a shot still playing its end from one already gone. The last test fires nothing: it builds
// templates from JSON and checks which are refused.
constexpr int kRow = 3;

// One row of the table below. A null end also changes the timing the test expects: the shot must
// be gone one frame after it is spent, with no end animation to wait for.
struct Kind {
  const char* tmpl;
  const char* stand;  // flight animation
  const char* end;    // end animation; null: gone at once
  float end_scale;    // 0: the armature's own
  bool hits_low;
};
const Kind kKinds[] = {
    {"BT_子弹_寒冰豌豆", "zd_stand", "zd_death", 1.5f, false},
    {"BT_子弹_燃爆豌豆", "zd_stand", "zd_death", 1, false},
    {"BT_子弹_嘈杂石榴", "zd_stand", "zd_death", 1.5f, false},
    {"BT_子弹_复仇菇", "zd_stand", "zd_death", 1, false},
    {"BT_子弹_复制松果", "zd_stand", "zd_death", 1, false},
    {"BT_子弹_宇宙苹果", "zd_stand", "zd_death", 1, false},
    {"BT_子弹_宇宙苹果大", "zd_spell_stand", "zd_spell_death", 1, false},
    {"BT_子弹_小喷菇", "zd_stand", "zd_death", 0, true},
    {"BT_子弹_小蛙", "zd_stand", "zd_death", 1, false},
    {"BT_子弹_毒蝎草", "zd_stand", nullptr, 0, false},
    {"BT_子弹_竹笋炮", "zd_stand", "zd_death", 1.5f, false},
    {"BT_子弹_荆棘剑龙", "zd_stand", nullptr, 0, false},
    {"BT_子弹_荆棘射手", "zd_stand", nullptr, 0, false},
    {"BT_子弹_魔法柠檬", "zd_stand", "zd_death", 0, false},
    {"BT_子弹_魔法玫瑰", "zd_stand", "zd_death", 1, false},
    {"BT_子弹_魔法玫瑰大", "dzd_stand", "dzd_death", 1, false},
    {"BT_子弹_魔法闪耀根", "zd_stand", "zd_death", 1, false},
    {"BT_子弹_Z科技压制者机器人", "zd_stand", "zd_death", 1.25f, false},
    {"BT_子弹_火焰豌豆", "hzd_stand", "hzd_death", 1, false},
    {"BT_子弹_燃爆豌豆火焰", "hzd_stand", "hzd_death", 1, false},
    {"BT_子弹_火龙果炮", "zd_stand", "zd_death", 1, false},
    {"BT_子弹_宇宙榛子炮", "zd_stand", "zd_death", 1, false},
    {"BT_子弹_宇宙榛子炮大", "dzd_stand", "dzd_death", 1, false},
    {"BT_子弹_冰花", "zd_stand", "zd_death", 0, false},
};

// Every kind hits a ground enemy, ends its own way and is gone; only the puff hits low units.
TEST(StraightVariants, EachKindHitsEndsAndIsRemoved) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.tmpl);
    // A fresh world for each kind, so no unit or shot left by the previous one can affect the
    // result.
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    // The low unit stands at x = -1, between the muzzle at -3 and the ordinary unit at 1, so each
    // shot meets it first.
    Data_单位主属性* low = w.unit({-1, y, 0}, 2, [](Data_单位主属性& d) { d.判断_碰撞类型 = 单位_碰撞类型::低矮; });
    Data_单位主属性* z = w.unit({1, y, 0}, 2);
    // Strong enough that the shining root is spent by the first survivor, as every other kind is.
    const Ref<Data_子弹主属性> p(w.fire({-3, y, 0}, {.damage = 20}, k.tmpl));
    ASSERT_TRUE(p.get());
    EXPECT_EQ(w.arm(p.get())->current_animation(), k.stand);
    const float low_hp = low->生命值_当前值;
    // Steps frame by frame and stops as soon as the shot is spent or removed, so the checks below
    // catch the start of its ending. The cap of 100 frames is 2 s, which keeps a shot that never
    // hits from looping forever.
    for (int i = 0; i < 100 && p.get() && p->生命值_当前值 > 0; ++i) w.f.frames(1);
    EXPECT_EQ(low->生命值_当前值 < low_hp, k.hits_low);
    // A kind that hits low units can be spent on the first one and never reach z, so damage to z
    // is asked only of the others.
    if (!k.hits_low) {
      EXPECT_LT(z->生命值_当前值, 200);
    }
    // One more frame lets the end take effect: either the end animation is current or the object
    // is gone.
    w.f.frames(1);
    if (k.end) {
      ASSERT_TRUE(p.get());
      EXPECT_EQ(w.arm(p.get())->current_animation(), k.end);
      // Zero in the table means no fixed speed is expected, so the time scale goes unchecked.
      if (k.end_scale > 0) {
        EXPECT_FLOAT_EQ(w.arm(p.get())->get_time_scale(), k.end_scale);
      }
      w.f.seconds(0.6f);
    }
    EXPECT_FALSE(p.get()) << "removed at its end";
  }
}

// The chill gate: immunity, and freeze-proof front-only armour that guards only from the front.
TEST(StraightVariants, FrostPeaChillsWhereTheGateLetsIt) {
  // One combination of facing, armour and immunity, with whether the pea's chill should get
  // through.
  struct Case {
    const char* name;
    float facing;  // of the enemy; the pea comes from the left
    bool armour, front_only, immune;
    bool chilled;
  };
  const Case cases[] = {
      {"bare enemy", -1, false, false, false, true},
      {"freeze-immune enemy", -1, false, false, true, false},
      {"freeze-proof armour all round", -1, true, false, false, false},
      {"freeze-proof front armour, hit from the front", -1, true, true, false, false},
      {"freeze-proof front armour, hit from behind", 1, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* z = w.unit({0, y, 0}, 2, [&](Data_单位主属性& d) {
      // The pea flies in from x = -3 towards 0, so facing -1 looks at it and takes it from the
      // front, while facing 1 turns its back.
      d.判断_前进方向 = d.判断_当前方向 = c.facing;
      d.特性_免疫冰冻 = c.immune;
      if (c.armour) {
        d.防具_名称 = "铁桶";
        d.防具_上限值 = d.防具_当前值 = 500;
        d.防具_特性_免疫冰冻 = true;
        d.防具_特性_仅前端保护 = c.front_only;
      }
    });
    w.fire({-3, y, 0}, {}, "BT_子弹_寒冰豌豆");
    w.f.seconds(0.4f);
    EXPECT_EQ(z->状态_冰冻 > 4, c.chilled);
  }
}

// The pea passes a unit of camp 1 that has the igniting trait. It must leave the chill behind yet
// keep its one hit, still be flying beyond the unit, and remain the only shot in the world.
TEST(StraightVariants, FrostPeaChillsAnIgnitingAllyAndFliesOnUnchanged) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* ally = w.unit({0, y, 0}, 1, [](Data_单位主属性& d) { d.特性_点燃豌豆 = true; });
  const Ref<Data_子弹主属性> p(w.fire({-2, y, 0}, {}, "BT_子弹_寒冰豌豆"));
  w.f.seconds(0.3f);
  EXPECT_GT(ally->状态_冰冻, 4);
  ASSERT_TRUE(p.get());
  EXPECT_EQ(p->生命值_当前值, 1);
  EXPECT_GT(p->game_object().position().x, 0.5f);
  EXPECT_EQ(w.shots().size(), 1u) << "no fire form";
}

// Thawing comes before the damage: the damage message already finds the unit thawed.
TEST(StraightVariants, BurstPeaAndBambooShellThawBeforeTheyHit) {
  for (const char* tmpl : {"BT_子弹_燃爆豌豆", "BT_子弹_竹笋炮"}) {
    SCOPED_TRACE(tmpl);
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    // Starts frozen, because a unit that never was would pass the zero check below without any
    // thawing.
    Data_单位主属性* z = w.unit({0, y, 0}, 2, [](Data_单位主属性& d) { d.状态_冰冻 = 3; });
    w.fire({-2, y, 0}, {}, tmpl);
    w.f.seconds(0.3f);
    EXPECT_LT(z->生命值_当前值, 200);
    EXPECT_EQ(z->状态_冰冻, 0);
  }
}

// Each hit leaves the spike three quarters of its damage: 10, then 7.5, 5.625 and 4.21875. With
// four hits for four units it is spent on the last. In the second part a blocking unit ends the
// flight after one hit, though three remain, and the unit behind stays unhurt.
TEST(StraightVariants, ThornSpikeLosesAQuarterPerUnitAndBouncesOffAShield) {
  {
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* u[4];
    for (int i = 0; i < 4; ++i) u[i] = w.unit({1.0f + 1.5f * static_cast<float>(i), y, 0}, 2);
    w.fire({-1, y, 0}, {.hits = 4, .damage = 10}, "BT_子弹_荆棘射手");
    w.f.seconds(1.2f);
    const float expect[4] = {10, 7.5f, 5.625f, 4.21875f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(200 - u[i]->生命值_当前值, expect[i], 1e-4) << "unit " << i;
    EXPECT_TRUE(w.shots().empty()) << "spent: gone at once";
  }
  {
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* shield = w.unit({0, y, 0}, 2, [](Data_单位主属性& d) { d.特性_穿透抵挡 = true; });
    Data_单位主属性* behind = w.unit({1.5f, y, 0}, 2);
    const Ref<Data_子弹主属性> p(w.fire({-2, y, 0}, {.hits = 4, .damage = 10}, "BT_子弹_荆棘射手"));
    w.f.seconds(0.25f);
    EXPECT_FLOAT_EQ(shield->生命值_当前值, 190) << "a bounce still deals its hit";
    // A spike spent on ordinary units vanishes at once, but a bounced one plays an end animation,
    // so it must still exist here and be gone 0.6 s later.
    ASSERT_TRUE(p.get());
    EXPECT_TRUE(p->get_component<BAI_荆棘射手子弹ai>()->弹开);
    EXPECT_EQ(w.arm(p.get())->current_animation(), "zd_death");
    w.f.seconds(0.6f);
    EXPECT_FALSE(p.get());
    EXPECT_EQ(behind->生命值_当前值, 200);
  }
}

TEST(StraightVariants, ZTechBoltBouncesOffAShieldWithItsOwnEnd) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  w.unit({0, y, 0}, 2, [](Data_单位主属性& d) {
    d.防具_名称 = "铁栅门";
    d.防具_上限值 = d.防具_当前值 = 500;
    // Here the blocking trait belongs to the armour, not to the unit as in the thorn test.
    d.防具_特性_穿透抵挡 = true;
  });
  const Ref<Data_子弹主属性> p(w.fire({-2, y, 0}, {.hits = 3}, "BT_子弹_Z科技压制者机器人"));
  w.f.seconds(0.25f);
  ASSERT_TRUE(p.get());
  // Fired with three hits, so reaching zero after one shield shows that the bounce uses up all
  // that were left.
  EXPECT_LE(p->生命值_当前值, 0);
  EXPECT_EQ(w.arm(p.get())->current_animation(), "zd_tk");
  EXPECT_FLOAT_EQ(w.arm(p.get())->get_time_scale(), 1.25f);
}

// A hit spends the shining root only on a unit that stays above its critical value (50 here).
TEST(StraightVariants, ShiningRootFliesThroughWhatItBeats) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* weak1 = w.unit({0, y, 0}, 2, [](Data_单位主属性& d) { d.生命值_当前值 = 60; });
  Data_单位主属性* weak2 = w.unit({1.5f, y, 0}, 2, [](Data_单位主属性& d) { d.生命值_当前值 = 60; });
  Data_单位主属性* strong = w.unit({3, y, 0}, 2);
  Data_单位主属性* last = w.unit({4.5f, y, 0}, 2);
  w.fire({-2, y, 0}, {.hits = 1, .damage = 20}, "BT_子弹_魔法闪耀根");
  w.f.seconds(1.0f);
  EXPECT_EQ(weak1->生命值_当前值, 40);
  EXPECT_EQ(weak2->生命值_当前值, 40);
  EXPECT_EQ(strong->生命值_当前值, 180);
  EXPECT_EQ(last->生命值_当前值, 200);
}

TEST(StraightVariants, ScorpionSpikePoisonsTheLivingAndStopsAtAShield) {
  // Poison and flight are expected separately: a machine is not poisoned but lets the spike
  // through, while a shield prevents both.
  struct Case {
    const char* name;
    bool blocks, living;
    bool poisoned, flies_on;
  };
  const Case cases[] = {{"living unit", false, true, true, true},
                        {"shield", true, true, false, false},
                        {"machine", false, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectileWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* z = w.unit({0, y, 0}, 2, [&](Data_单位主属性& d) {
      d.特性_穿透抵挡 = c.blocks;
      d.判断_生物 = c.living;
    });
    // Two hits, so one ordinary unit cannot spend the spike; if it is gone afterwards, the shield
    // stopped it.
    const Ref<Data_子弹主属性> p(w.fire({-2, y, 0}, {.hits = 2}, "BT_子弹_毒蝎草"));
    w.f.seconds(0.3f);
    EXPECT_LT(z->生命值_当前值, 200);
    EXPECT_EQ(z->状态_毒蝎草毒素 > 0, c.poisoned);
    EXPECT_EQ(p.get() != nullptr, c.flies_on);
    // The poison also shows as a scene object, counted by name: exactly one for a poisoned unit,
    // none otherwise.
    int markers = 0;
    for (ObjectHandle h : w.f.engine.scene_objects())
      if (GameObject* o = h.get(); o && o->name() == "Tx_特效_毒蝎草Buff") ++markers;
    EXPECT_EQ(markers, c.poisoned ? 1 : 0);
  }
}

// Partial armour takes the big shot's damage twice: the armour hit, then the ordinary hit it absorbs.
TEST(StraightVariants, CosmicAppleBigShotStrikesPartialArmourTwice) {
  ProjectileWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* z = w.unit({0, y, 0}, 2, [](Data_单位主属性& d) {
    d.防具_名称 = "报纸";
    d.防具_上限值 = d.防具_当前值 = 200;
    d.防具_特性_仅局部保护 = true;
  });
  w.fire({-2, y, 0}, {.damage = 30}, "BT_子弹_宇宙苹果大");
  w.f.seconds(0.3f);
  EXPECT_FLOAT_EQ(z->防具_当前值, 140);
  EXPECT_EQ(z->生命值_当前值, 200);
}

// A projectile template without its data block or its box is refused when read, naming the file.
TEST(StraightVariants, ATemplateMissingItsBlockOrBoxIsRefusedAtLoad) {
  using nlohmann::json;
  const json block = {{"type", "Data_子弹主属性"}};
  const json ai = {{"type", "BAI_寒冰豌豆子弹ai"}, {"Data_主属性", {{"ref", "."}}}};
  const json box = {{"type", "BoxCollider"}, {"size", {0.3, 0.6}}};
  // Each case leaves out one thing, and fault is the text the error must contain to point at it.
  struct Case {
    const char* name;
    json components;
    const char* fault;
  };
  const Case cases[] = {{"no box", json::array({block, ai}), "BoxCollider"},
                        {"no data block", json::array({{{"type", "BAI_寒冰豌豆子弹ai"}}, box}), "Data_子弹主属性"},
                        {"block not linked", json::array({block, {{"type", "BAI_寒冰豌豆子弹ai"}}, box}), "Data_主属性"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectileWorld w;
    const json def = {{"name", "BT_子弹_坏"}, {"components", c.components}};
    try {
      w.f.engine.assets().build_prototype(def, "BT_子弹_坏.json", "BT_子弹_坏");
      // Reached only if the build did not throw, which would mean the broken template was
      // accepted.
      ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("BT_子弹_坏"), std::string::npos) << what;
      EXPECT_NE(what.find(c.fault), std::string::npos) << what;
    }
    EXPECT_THROW(w.f.engine.assets().prototype("BT_子弹_坏"), AssetError) << "not left half-registered";
  }
  // The counterpart: the same block, linked ai and box together must load, which ties the refusals
  // above to the part left out.
  ProjectileWorld w;
  const json good = {{"name", "BT_子弹_好"}, {"components", json::array({block, ai, box})}};
  EXPECT_NO_THROW(w.f.engine.assets().build_prototype(good, "BT_子弹_好.json", "BT_子弹_好"));
}

}  // namespace
}  // namespace hr::test
