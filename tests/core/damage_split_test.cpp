// The splitting challenge: a finished zombie comes apart into two near a cell of the rows around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registry.h"
#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "level/Mannger_UI管理器.h"
#include "platform/engine.h"

namespace hr::test {
namespace {

using 攻 = 伤害_攻击类型;
using 属 = 伤害_属性类型;
using 弹 = 伤害_弹药类型;

// Small templates of the two zombie kinds and the summoning puff.
struct SplitWorld {
  // Runs while the engine member is being built, so it is static and uses no other member. The
  // components are registered before the engine exists, ready for the templates that name them.
  static EngineDef def() {
    register_all_components();
    EngineDef d;
    d.asset_root = HEDGEROW_TEST_FIXTURES "/damage_split";
    return d;
  }
  Engine engine{def()};
  Mannger_UI管理器* ui = nullptr;
  GameObject* shooter = nullptr;

  // Both managers sit on one object, and the challenge tag is set before any zombie exists. The
  // shooter is a bare object with no camp.
  explicit SplitWorld(const std::string& challenge = "病毒性扩散") {
    GameObject* m = engine.create_object("管理器");
    m->add_component<Mannger_游戏管理器>();
    ui = m->add_component<Mannger_UI管理器>();
    ui->挑战关卡标签 = challenge;
    shooter = engine.create_object("子弹");
  }
  void cell(float y) {
    GameObject* c = engine.create_object("格子");
    c->set_tag("地图格子");
    c->set_position({0, y, 0});
  }
  Data_单位主属性* spawn(const char* kind, float x, float y, int camp = 2) {
    GameObject* o = engine.instantiate(kind);
    o->set_position({x, y, 0});
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = camp;
    d->判断_前进方向 = -1;
    return d;
  }
  void hit(Data_单位主属性* d, float dmg) {
    输出::输出_伤害(shooter, &d->game_object(), dmg, 攻::刺穿, 属::物理, 弹::直线弹药, false);
  }
  // Units of a kind that are not on their way out.
  std::vector<Data_单位主属性*> alive(const std::string& kind) {
    // A destroyed object can still be found by tag until a frame clears it, so units pending
    // destruction are left out.
    std::vector<GameObject*> all;
    engine.find_with_tag("单位", all);
    std::vector<Data_单位主属性*> out;
    for (GameObject* o : all)
      if (auto* d = o->get_component<Data_单位主属性>(); d && d->标签 == kind && !o->is_destroy_pending())
        out.push_back(d);
    return out;
  }
  size_t effects() {
    std::vector<GameObject*> all;
    engine.find_with_tag("特效", all);
    return all.size();
  }
};

// 270 − 200 = 70 is under the threshold of 90. The cell at y 2 is 1 away from the zombie and is
// chosen, the one at y 10 is not. The imps land at y 2 − 1 = 1, and at x 5.1, slightly to the
// right of the zombie.
TEST(DamageSplit, APlainZombieSplitsIntoTwoImpsOfItsCampAndFacing) {
  SplitWorld w;
  w.cell(2);
  w.cell(10);  // too far to be chosen
  Data_单位主属性* z = w.spawn("Obj_普通僵尸", 5, 1);
  w.engine.frame(0.02f);
  w.hit(z, 200);
  EXPECT_TRUE(z->game_object().is_destroy_pending());
  auto imps = w.alive("普通小鬼");
  ASSERT_EQ(imps.size(), 2u);
  for (Data_单位主属性* imp : imps) {
    EXPECT_EQ(imp->判断_阵营, 2);
    EXPECT_FLOAT_EQ(imp->判断_前进方向, -1);
    EXPECT_FLOAT_EQ(imp->game_object().position().x, 5.1f);
    EXPECT_FLOAT_EQ(imp->game_object().position().y, 1);  // the near cell's y − 1
  }
  EXPECT_EQ(w.effects(), 2u);
}

TEST(DamageSplit, WhoSplitsAndIntoWhat) {
  struct Case {
    const char* name;
    const char* kind;  // the victim's 标签
    int camp;
    float dmg;  // from 270, threshold 90
    size_t zombies, imps;  // new units
  };
  // Reaching the threshold is enough: 270 − 180 = 90 splits, 270 − 100 = 170 does not.
  const Case cases[] = {
      {"a plain zombie makes two imps", "普通僵尸", 2, 180, 0, 2},
      {"another zombie kind makes two plain zombies", "路障僵尸", 2, 200, 2, 0},
      {"an imp never splits", "普通小鬼", 2, 200, 0, 0},
      {"a plant never splits", "普通僵尸", 1, 200, 0, 0},
      {"above the threshold nothing happens", "普通僵尸", 2, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SplitWorld w;
    w.cell(0);
    Data_单位主属性* z = w.spawn("Obj_普通僵尸", 0, 0, c.camp);
    w.engine.frame(0.02f);
    // One template serves all kinds: the split goes by the tag, which is changed after the frame.
    z->标签 = c.kind;
    w.hit(z, c.dmg);
    const bool split = c.zombies + c.imps > 0;
    EXPECT_EQ(z->game_object().is_destroy_pending(), split);
    // A victim that did not split is still alive and counts among its own kind, so true adds 1.
    const size_t self_zombie = !split && std::string(c.kind) == "普通僵尸";
    const size_t self_imp = !split && std::string(c.kind) == "普通小鬼";
    EXPECT_EQ(w.alive("普通僵尸").size(), c.zombies + self_zombie);
    EXPECT_EQ(w.alive("普通小鬼").size(), c.imps + self_imp);
  }
}

// The cell at y 5 is 4.5 from the zombie at y 0.5, too far, so no imp or puff appears.
TEST(DamageSplit, WithoutANearCellTheZombieIsJustDestroyed) {
  SplitWorld w;
  w.cell(5);
  Data_单位主属性* z = w.spawn("Obj_普通僵尸", 0, 0.5f);
  w.engine.frame(0.02f);
  w.hit(z, 200);
  EXPECT_TRUE(z->game_object().is_destroy_pending());
  EXPECT_TRUE(w.alive("普通小鬼").empty());
  EXPECT_EQ(w.effects(), 0u);
}

TEST(DamageSplit, TwoHitsInOneFrameSplitTwiceAndAGuardedZombieStillSplits) {
  SplitWorld w;
  w.cell(0);
  Data_单位主属性* z = w.spawn("Obj_普通僵尸", 0, 0);
  Data_单位主属性* guarded = w.spawn("Obj_普通僵尸", 3, 0);
  Data_单位主属性* guard = w.spawn("Obj_普通小鬼", 3, 0);
  w.engine.frame(0.02f);
  w.hit(z, 200);
  // The zombie is pending destruction but still takes hits, and at 69 it is still under the
  // threshold, so two more imps come out.
  w.hit(z, 1);
  EXPECT_EQ(w.alive("普通小鬼").size(), 4u + 1u);  // and the guard

  guarded->替受伤害 = guard;
  guarded->生命值_当前值 = 0;  // finished by something else; the next hit goes to the guard
  w.hit(guarded, 10);
  EXPECT_FLOAT_EQ(guard->生命值_当前值, 140);
  // The split check runs on the unit that was hit, at life 0, even though the guard took the 10
  // damage and dropped from 150 to 140.
  EXPECT_TRUE(guarded->game_object().is_destroy_pending());

  w.engine.frame(0.02f);
  // Two imps from the guarded zombie join the four and the guard; the frame itself adds no further
  // split.
  EXPECT_EQ(w.alive("普通小鬼").size(), 4u + 1u + 2u);
}

TEST(DamageSplit, OtherChallengesDoNotSplit) {
  SplitWorld w("蘑菇派对");
  w.cell(0);
  Data_单位主属性* z = w.spawn("Obj_普通僵尸", 0, 0);
  w.engine.frame(0.02f);
  // Life falls to 70 as in the splitting cases, so the challenge tag alone makes the difference.
  w.hit(z, 200);
  EXPECT_FALSE(z->game_object().is_destroy_pending());
}

}  // namespace
}  // namespace hr::test
