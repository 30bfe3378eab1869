// The lobbed variants: the winter melon's chill, the demon melon's curse, the durian's poison, the
// cosmic melon's row blast and the sprout seed's buff for an ally.
#include <gtest/gtest.h>

#include "core/markers/TX_状态标记.h"
#include "lobbed_world.h"
#include "platform/render_components.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

int count_markers(LobbedWorld& w, const Data_单位主属性* on) {
  int n = 0;
  for (ObjectHandle h : w.f.engine.scene_objects())
    if (GameObject* o = h.get(); o && !o->is_destroy_pending())
      if (auto* m = o->get_component<TX_状态标记>(); m && m->Data_主属性.get() == on) ++n;
  return n;
}

// The chill gate: immunity; freeze-proof armour stops it unless the hit went through front-only
// armour or the armour is spent.
TEST(LobbedVariants, WinterMelonChillsTheTargetAndTheSplashWhereTheGateLets) {
  struct Case {
    const char* name;
    bool immune, front_only, armour_proof;
    float armour;
    bool chilled;
  };
  const Case cases[] = {
      {"plain", false, false, false, 0, true},
      {"immune", true, false, false, 0, false},
      {"front-only freeze-proof armour", false, true, true, 100, true},
      {"partial freeze-proof armour", false, false, true, 100, false},
      {"partial freeze-proof armour, spent", false, false, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LobbedWorld w;
    const float y = w.row_y(kRow);
    const auto fill = [&](Data_单位主属性& d) {
      d.特性_免疫冰冻 = c.immune;
      d.防具_名称 = c.armour > 0 ? "门" : "";
      d.防具_上限值 = 100;
      d.防具_当前值 = c.armour;
      d.防具_特性_仅前端保护 = c.front_only;
      d.防具_特性_仅局部保护 = !c.front_only && c.armour > 0;
      d.防具_特性_免疫冰冻 = c.armour_proof;
    };
    Data_单位主属性* t = w.unit({2, y, 0}, 2, fill);
    Data_单位主属性* splashed = w.unit({2.5f, w.row_y(kRow - 1), 0}, 2, fill);
    w.f.frames(2);
    w.lob({-6, y, 0}, {.row = kRow, .aim_x = 2.4f, .target = t}, "BT_子弹_冰西瓜投手");
    w.f.seconds(1.2f);
    EXPECT_LT(t->生命值_当前值 + t->防具_当前值, 200 + c.armour) << "hit";
    EXPECT_EQ(t->状态_冰冻 > 0, c.chilled);
    EXPECT_LT(splashed->生命值_当前值 + splashed->防具_当前值, 200 + c.armour) << "splashed";
    EXPECT_EQ(splashed->状态_冰冻 > 0, c.chilled);
  }
}

// A winter melon drops a target that takes to the air and never splashes a flyer; the plain melon
// keeps both.
TEST(LobbedVariants, WinterMelonGivesUpFlyers) {
  for (const char* tmpl : {"BT_子弹_冰西瓜投手", "BT_子弹_西瓜投手"}) {
    SCOPED_TRACE(tmpl);
    const bool winter = std::string(tmpl) == "BT_子弹_冰西瓜投手";
    LobbedWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* t = w.unit({2, y, 0});
    Data_单位主属性* flyer = w.unit({2.5f, w.row_y(kRow + 1), 0}, 2,
                                    [](Data_单位主属性& d) { d.判断_碰撞类型 = 单位_碰撞类型::飞行; });
    w.f.frames(2);
    const Ref<Data_子弹主属性> r(w.lob({-6, y, 0}, {.row = kRow, .aim_x = 2.4f, .target = t}, tmpl));
    w.f.seconds(0.3f);
    t->判断_碰撞类型 = 单位_碰撞类型::飞行;
    w.f.frames(1);
    EXPECT_EQ(r->判断_当前目标.get() == nullptr, winter);
    w.f.seconds(1);
    EXPECT_EQ(flyer->生命值_当前值 < 200, !winter);
  }
}

// The curse goes to every unit hit (5 s on the target, 2 s on the splashed); only the marker is
// withheld from non-physical and immune units. (A non-physical unit's record turns the status down
// itself.)
TEST(LobbedVariants, DemonMelonCursesAndMarksOnlyWhatCanCarryTheMark) {
  LobbedWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* t = w.unit({2, y, 0});
  Data_单位主属性* ghost = w.unit({2.5f, w.row_y(kRow - 1), 0}, 2, [](Data_单位主属性& d) { d.特性_非实体单位 = true; });
  Data_单位主属性* immune = w.unit({1.5f, w.row_y(kRow + 1), 0}, 2, [](Data_单位主属性& d) { d.特性_免疫负面效果 = true; });
  Data_单位主属性* plain = w.unit({1.0f, y, 0});
  w.f.frames(2);
  w.lob({-6, y, 0}, {.row = kRow, .aim_x = 2.4f, .target = t}, "BT_子弹_恶魔西瓜投手");
  ASSERT_TRUE(w.f.engine.find("Tx_特效_恶魔坚果墙诅咒Buff") == nullptr);
  for (int i = 0; i < 70 && t->状态_恶魔坚果墙诅咒 <= 0; ++i) w.f.frames(1);
  EXPECT_NEAR(t->状态_恶魔坚果墙诅咒, 5, 0.05f);
  EXPECT_NEAR(plain->状态_恶魔坚果墙诅咒, 2, 0.05f);
  EXPECT_NEAR(immune->状态_恶魔坚果墙诅咒, 2, 0.05f);
  w.f.frames(1);
  EXPECT_EQ(count_markers(w, t), 1);
  EXPECT_EQ(count_markers(w, plain), 1);
  EXPECT_EQ(count_markers(w, ghost), 0);
  EXPECT_EQ(count_markers(w, immune), 0);
}

// The durian: the target takes the direct hit and poison, the splash poisons without damage (the
// target again too); a living throw blocker is poisoned and ends the walk, a non-living one does
// not end it.
TEST(LobbedVariants, DurianPoisonsInsteadOfSplashing) {
  for (bool living_blocker : {true, false}) {
    SCOPED_TRACE(living_blocker ? "living blocker" : "non-living blocker");
    LobbedWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* t = w.unit({2, y, 0});
    Data_单位主属性* beside = w.unit({2.5f, y, 0}, 2, [](Data_单位主属性& d) { d.判断_高度 = 5; });
    Data_单位主属性* blocker = w.unit({2.5f, w.row_y(kRow + 1), 0}, 2, [&](Data_单位主属性& d) {
      d.特性_投掷阻挡 = true;
      d.判断_生物 = living_blocker;
    });
    Data_单位主属性* after = w.unit({2.0f, w.row_y(kRow - 1), 0});
    Data_单位主属性* machine = w.unit({1.5f, y, 0}, 2, [](Data_单位主属性& d) {
      d.判断_生物 = false;
      d.判断_高度 = 5;
    });
    w.f.frames(2);
    w.lob({-6, y, 0}, {.damage = 40, .row = kRow, .aim_x = 2.4f, .target = t}, "BT_子弹_榴莲投手");
    for (int i = 0; i < 70 && t->状态_榴莲毒素 <= 0; ++i) w.f.frames(1);
    EXPECT_LE(t->生命值_当前值, 160) << "the direct hit";
    EXPECT_GT(t->状态_榴莲毒素, 4.9f);
    EXPECT_GT(beside->生命值_当前值, 195) << "no splash damage, only the poison's first ticks";
    EXPECT_GT(beside->状态_榴莲毒素, 4.9f);
    EXPECT_EQ(blocker->状态_榴莲毒素 > 0, living_blocker);
    EXPECT_EQ(after->状态_榴莲毒素 > 0, !living_blocker) << "row r − 1 comes after the blocker's row r + 1";
    EXPECT_LE(machine->状态_榴莲毒素, 0);
  }
}

// The cosmic melon lands where it was sent and its landing animation blasts its own row within
// 2.2: energy damage to all, a 2 s stun for the living that are not bosses; nobody two rows away.
TEST(LobbedVariants, CosmicMelonBlastsItsRowWhereItLands) {
  LobbedWorld w;
  const float y = w.row_y(kRow);
  Data_单位主属性* a = w.unit({3.3f, y, 0});
  Data_单位主属性* boss = w.unit({2.0f, y, 0}, 2, [](Data_单位主属性& d) { d.判断_Boss = true; });
  Data_单位主属性* far = w.unit({7.0f, y, 0});
  Data_单位主属性* other_row = w.unit({3.3f, w.row_y(kRow - 1), 0});
  w.f.frames(2);
  const Ref<Data_子弹主属性> r(w.lob({-6, y, 0}, {.damage = 60, .row = kRow, .aim_x = 3.5f}, "BT_子弹_宇宙西瓜"));
  const int n = w.frames_to_impact(r.get());
  ASSERT_GT(n, 0);
  EXPECT_FLOAT_EQ(a->生命值_当前值, 200) << "flies over: no contact";
  w.f.seconds(0.2f);
  EXPECT_FLOAT_EQ(a->生命值_当前值, 140);
  EXPECT_GT(a->状态_眩晕, 1.5f);
  EXPECT_FLOAT_EQ(boss->生命值_当前值, 140);
  EXPECT_LE(boss->状态_眩晕, 0);
  EXPECT_FLOAT_EQ(far->生命值_当前值, 200);
  EXPECT_FLOAT_EQ(other_row->生命值_当前值, 200);
  w.f.seconds(0.6f);
  EXPECT_FALSE(r.get());
}

// The seed comes down on its ally and boosts it; if the ally dies in flight it lands and bursts
// with no buff. Either way it is gone at once, leaving the burst.
TEST(LobbedVariants, SproutSeedBoostsItsAllyOrJustBursts) {
  for (bool ally_dies : {false, true}) {
    SCOPED_TRACE(ally_dies ? "ally dies in flight" : "ally alive");
    LobbedWorld w;
    const float y = w.row_y(kRow);
    Data_单位主属性* ally = w.unit({2, y, 0}, 1);
    w.f.frames(2);
    // Half gravity: a rise rate of 15 − h brings it down after about 1 s.
    Data_子弹主属性* d = w.lob({-2, y, 0}, {.camp = 1, .row = kRow, .aim_x = 2.1f, .target = ally}, "BT_子弹_小弟芽");
    d->移动_高度速度 = 15 - d->判断_高度;
    const Ref<Data_子弹主属性> r(d);
    if (ally_dies) {
      w.f.seconds(0.3f);
      ally->生命值_当前值 = 0;
    }
    for (int i = 0; i < 100 && r.get(); ++i) w.f.frames(1);
    EXPECT_FALSE(r.get());
    EXPECT_EQ(ally->状态_小弟芽BUFF > 0, !ally_dies);
    EXPECT_EQ(count_markers(w, ally), ally_dies ? 0 : 1);
    EXPECT_NE(w.f.engine.find("TX_特效_小弟芽爆开"), nullptr);
  }
}

}  // namespace
}  // namespace hr::test
