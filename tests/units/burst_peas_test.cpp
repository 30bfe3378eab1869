// The burst peas on the test lawn: a fire hit empties them, their death blast hurts their own
// camp around them and no zombie, and the machine pea's jam.
#include <gtest/gtest.h>

#include "core/输出.h"
#include "units/plants/ranged/AI_燃爆豌豆ai.h"
#include "shooter_lawn.h"

namespace hr::test {
namespace {

constexpr int kRow = 3;

// A fire-attribute hit of 1 empties a 500-point burst pea; the death animation's blast then
// reaches its own camp in the rows beside it, by class, and never the enemy beside it.
TEST(BurstPeas, FireHitSetsOffABlastOnItsOwnCamp) {
  struct Victim {
    const char* name;
    float dx;
    int row;
    int camp;
    单位_碰撞类型 type;
    bool hit;
  };
  const Victim victims[] = {
      {"ally in the next row within 4 plus thickness", 4.2f, kRow + 1, 1, 单位_碰撞类型::地面, true},
      {"ally in the row above", -2, kRow - 1, 1, 单位_碰撞类型::地面, true},
      {"ally 5 away", 5, kRow, 1, 单位_碰撞类型::地面, false},
      {"flying ally", 1, kRow, 1, 单位_碰撞类型::飞行, true},
      {"underground ally", 1, kRow, 1, 单位_碰撞类型::地底, false},
      {"zombie right beside it", 1, kRow, 2, 单位_碰撞类型::地面, false},
      {"ally two rows down", 0, kRow + 2, 1, 单位_碰撞类型::地面, false},
  };
  for (const char* kind : {"Obj_燃爆豌豆", "Obj_燃爆机关豌豆"}) {
    SCOPED_TRACE(kind);
    ShooterLawn w;
    Data_单位主属性* pea = w.spawn(kind, 0, kRow, 1, 1);
    pea->生命值_上限值 = pea->生命值_当前值 = 500;
    std::vector<Ref<Data_单位主属性>> units;
    for (const Victim& v : victims) {
      Data_单位主属性* u = w.unit(v.dx, v.row, v.camp);
      u->判断_碰撞类型 = v.type;
      u->判断_厚度 = 0.3f;
      units.emplace_back(u);
    }
    w.frames(3);
    Data_单位主属性* zombie = w.zombie(6, kRow - 1);  // the attacker: another camp, any damage
    输出::输出_伤害(&zombie->game_object(), &pea->game_object(), 1, 伤害_攻击类型::元素, 伤害_属性类型::火焰,
                    伤害_弹药类型::直线弹药, false);
    EXPECT_LE(pea->生命值_当前值, 0);
    w.frames(1);
    EXPECT_EQ(pea->状态机_状态, "death");
    const Ref<Data_单位主属性> gone(pea);
    ASSERT_TRUE(w.run_until([&] { return !gone.get(); }, 3)) << "DEATH removes it";
    for (size_t i = 0; i < std::size(victims); ++i) {
      SCOPED_TRACE(victims[i].name);
      ASSERT_TRUE(units[i].get());
      EXPECT_FLOAT_EQ(5000 - units[i]->生命值_当前值, victims[i].hit ? 1000 : 0);
    }
  }
}

// The blast is 1000 by the damage modifier; the plant's attack damage plays no part.
TEST(BurstPeas, BlastScalesWithTheDamageModifierOnly) {
  ShooterLawn w;
  Data_单位主属性* pea = w.spawn("Obj_燃爆豌豆", 0, kRow, 1, 1);
  Data_单位主属性* ally = w.unit(1, kRow, 1);
  w.frames(2);
  pea->攻击_伤害值 = 999;
  pea->属性修正_伤害值 = 1.3f;  // statuses rebuild it each frame: fire at once
  pea->game_object().get_component<AI_燃爆豌豆ai>()->死亡爆炸();
  EXPECT_FLOAT_EQ(5000 - ally->生命值_当前值, 1300);
}

// A non-fire hit only takes hit points off.
TEST(BurstPeas, OtherHitsAreOrdinary) {
  ShooterLawn w;
  Data_单位主属性* pea = w.spawn("Obj_燃爆豌豆", 0, kRow, 1, 1);
  Data_单位主属性* z = w.zombie(6, kRow - 1);
  w.frames(2);
  输出::输出_伤害(&z->game_object(), &pea->game_object(), 50, 伤害_攻击类型::元素, 伤害_属性类型::物理, 伤害_弹药类型::直线弹药,
                  false);
  w.frames(1);
  EXPECT_FLOAT_EQ(pea->生命值_当前值, 250);
  EXPECT_EQ(pea->状态机_状态, "stand");
}

// A jam fires nothing and leaves the cool-down as it was; its end reloads from empty, so the
// next pea waits a whole interval.
TEST(BurstPeas, MachinePeaJamsNowAndThen) {
  ShooterLawn w;
  Data_单位主属性* pea = w.spawn("Obj_燃爆机关豌豆", -5, kRow, 1, 1);
  w.dummy(6, kRow);
  int peas = 0;
  bool jammed = false;
  for (int i = 0; i < 6000 && !jammed; ++i) {
    const size_t before = w.shots().size();
    w.frames(1);
    const bool now = pea->状态机_状态 == "attack_cw";
    if (!now) {
      peas += w.shots().size() > before;
      continue;
    }
    jammed = true;
    EXPECT_EQ(w.shots().size(), before) << "no pea at the jam";
    EXPECT_GE(pea->攻击_间隔, pea->攻击_间隔上限) << "the cool-down stays full";
  }
  ASSERT_TRUE(jammed) << "one shot in twenty jams";
  EXPECT_GT(peas, 3);
  ASSERT_TRUE(w.run_until([&] { return pea->状态机_状态 == "stand"; }, 3));
  EXPECT_LT(pea->攻击_间隔, 0.05f) << "ATTACK_CW_END reloads from 0";
}

// One shot in twenty jams, over many shots.
TEST(BurstPeas, MachinePeaJamRate) {
  ShooterLawn w;
  Data_单位主属性* pea = w.spawn("Obj_燃爆机关豌豆", -5, kRow, 1, 1);
  w.frames(2);
  int jams = 0;
  constexpr int kShots = 1000;
  for (int i = 0; i < kShots; ++i) {
    pea->状态机_状态 = "attack";
    ShooterLawn::event(pea, "ATTACK");
    jams += pea->状态机_状态 == "attack_cw";
  }
  EXPECT_GT(jams, kShots / 20 - 25);
  EXPECT_LT(jams, kShots / 20 + 25);
}

}  // namespace
}  // namespace hr::test
