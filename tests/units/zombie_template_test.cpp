// The zombie template on the test lawn: limb stages, bleeding, biting, targets and game speed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/debris/Data_掉落物主属性.h"
#include "platform/assets.h"
#include "platform/render_components.h"
#include "platform/sound_object.h"
#include "support/lawn.h"
#include "units/zombies/walking/AI_普通僵尸ai.h"

namespace hr::test {
namespace {

struct Lawn : TestLawn {
  Data_单位主属性* zombie(float x = 5) { return TestLawn::zombie(x); }
  Data_单位主属性* plant(float x) { return spawn("Obj_测试单位", x, 3, 1, 1); }
};

TEST(ZombieLimbs, FullHitPointsToZeroInOneFrameDropsArmAndHeadAndDies) {
  Lawn f;
  Data_单位主属性* z = f.zombie();
  f.frames(2);
  z->生命值_当前值 = 0;
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 3);
  EXPECT_EQ(z->状态机_状态, "death");
  EXPECT_EQ(f.count_debris(), 2);
  EXPECT_EQ(z->Data_Arm->display_index("右手"), 1);
  EXPECT_EQ(z->Data_Arm->display_index("头部"), -1);
  EXPECT_EQ(z->Data_Arm->display_index("嘴"), -1);
  const ObjectHandle h = z->game_object().handle();
  f.seconds(2.5f);  // the death animation ends in "DEATH"
  EXPECT_FALSE(h);
}

TEST(ZombieLimbs, ArmAtHalfwayHeadAtCriticalThenBleedsThirtyASecond) {
  Lawn f;
  Data_单位主属性* z = f.zombie();
  f.frames(2);
  z->生命值_当前值 = 180.5f;  // above 90 + (270 - 90) / 2
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 0);
  z->生命值_当前值 = 180;
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 1);
  EXPECT_EQ(f.count_debris(), 1);
  z->生命值_当前值 = 60;
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 2);
  const float before = z->生命值_当前值;
  f.seconds(1);
  EXPECT_NEAR(before - z->生命值_当前值, 30, 0.7f);
  z->生命值_当前值 = 200;  // healing does not bring the head back
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 2);
}

TEST(ZombieLimbs, RestoredFromTheEndlessSaveSkipsDebrisButNotTheHeadSound) {
  Lawn f;
  auto* z = f.zombie(5);
  z->无尽创建 = true;
  z->生命值_当前值 = 50;
  f.frames(1);
  EXPECT_EQ(z->生命值_临界状态, 2);
  EXPECT_EQ(f.count_debris(), 0);
  EXPECT_EQ(f.count_sounds("zombie/limb_drop.wav"), 1);
}

TEST(ZombieBite, EatsThePlantThenStandsThenWalksOn) {
  Lawn f;
  Data_单位主属性* p = f.plant(2);
  Data_单位主属性* z = f.zombie(2.4f);
  f.seconds(0.5f);
  ASSERT_EQ(z->状态机_状态, "attack");
  EXPECT_EQ(z->判断_当前目标.get(), p);
  const float hp = p->生命值_当前值;
  f.seconds(1);
  EXPECT_NEAR(hp - p->生命值_当前值, 100, 3);  // 100 a second, frame by frame
  // The last bite: gulp in that frame, target dropped next frame, walking the frame after.
  while (p->生命值_当前值 > 0) f.frames(1);
  EXPECT_GE(f.count_sounds("zombie/gulp.wav"), 1);
  f.frames(1);
  EXPECT_EQ(z->判断_当前目标.get(), nullptr);
  EXPECT_EQ(z->状态机_状态, "stand");
  f.frames(1);
  EXPECT_EQ(z->状态机_状态, "walk");
}

TEST(ZombieBite, HeadlessZombieStopsAtAPlantButBitesNothing) {
  Lawn f;
  Data_单位主属性* p = f.plant(2);
  Data_单位主属性* z = f.zombie(2.4f);
  f.frames(2);
  z->生命值_当前值 = 80;  // head off: bleeding, about 2.6 s to live
  f.seconds(1);
  EXPECT_EQ(z->状态机_状态, "attack");
  EXPECT_FLOAT_EQ(p->生命值_当前值, 200);
  EXPECT_EQ(p->状态_受伤, 0);  // no hit flash either
}

TEST(ZombieSpeed, AtGameSpeedZeroNothingMovesOrBleedsButScansGoOn) {
  Lawn f;
  Data_单位主属性* z = f.zombie(5);
  f.seconds(1);
  z->生命值_当前值 = 80;
  f.frames(1);
  Lawn::speed(0);
  const float x = z->game_object().position().x, hp = z->生命值_当前值;
  Data_单位主属性* p = f.plant(x - 0.2f);  // just ahead of it
  f.seconds(1);
  EXPECT_FLOAT_EQ(z->game_object().position().x, x);
  EXPECT_FLOAT_EQ(z->生命值_当前值, hp);
  EXPECT_EQ(z->判断_当前目标.get(), p);
  EXPECT_FLOAT_EQ(p->生命值_当前值, 200);  // the bites carry 0
}

TEST(ZombieTargets, ThicknessSlackNearnessAndRows) {
  Lawn f;
  Data_单位主属性* z = f.zombie(3);
  f.frames(2);
  auto* ai = z->game_object().get_component<AI_普通僵尸ai>();
  Data_单位主属性* behind = f.plant(3.15f);  // behind the left-walking zombie, within thickness 0.2
  Data_单位主属性* far_behind = f.plant(3.3f);
  f.frames(2);
  behind->判断_厚度 = 0.2f;
  far_behind->判断_厚度 = 0.2f;
  EXPECT_TRUE(ai->判断_目标判断(*behind));
  EXPECT_FALSE(ai->判断_目标判断(*far_behind));
  behind->判断_行 = 2;  // another row is never a target
  EXPECT_FALSE(ai->判断_目标判断(*behind));
}

TEST(ZombieTargets, OnEqualNearnessTheHeldTargetStays) {
  Lawn f;
  Data_单位主属性* a = f.plant(2.7f);
  Data_单位主属性* b = f.plant(2.7f);
  Data_单位主属性* z = f.zombie(3);
  f.seconds(0.3f);
  ASSERT_EQ(z->判断_当前目标.get(), a);  // none held: the earlier entry of the row list
  z->判断_当前目标 = Ref<Data_单位主属性>(b);
  f.seconds(0.3f);
  EXPECT_EQ(z->判断_当前目标.get(), b);
}

// The held target is tested again every frame: whatever makes it fail ends the bite at once.
TEST(ZombieTargets, AHeldTargetThatStopsPassingIsDroppedAndBittenNoMore) {
  struct Case {
    const char* what;
    void (*change)(Data_单位主属性& plant);
    bool kept;
  };
  const Case cases[] = {
      {"nothing changes", [](Data_单位主属性&) {}, true},
      {"moved to another row", [](Data_单位主属性& p) { p.判断_行 = 2; }, false},
      {"joined the zombies' camp", [](Data_单位主属性& p) { p.判断_阵营 = 2; }, false},
      {"flying out of reach", [](Data_单位主属性& p) { p.判断_碰撞类型 = 单位_碰撞类型::飞行; }, false},
      {"moved behind the zombie",
       [](Data_单位主属性& p) {
         Vec3 at = p.game_object().position();
         at.x = 3;
         p.game_object().set_position(at);
       },
       false},
      {"removed", [](Data_单位主属性& p) { engine().destroy(&p.game_object()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lawn f;
    Data_单位主属性* p = f.plant(2);
    Data_单位主属性* z = f.zombie(2.4f);
    f.seconds(0.5f);
    ASSERT_EQ(z->判断_当前目标.get(), p);
    const Ref<Data_单位主属性> plant(p);
    c.change(*p);
    f.frames(1);
    EXPECT_EQ(z->判断_当前目标.get(), c.kept ? p : nullptr);
    if (Data_单位主属性* left = plant.get()) {
      const float hp = left->生命值_当前值;
      f.frames(3);
      EXPECT_EQ(left->生命值_当前值 < hp, c.kept);
    }
  }
}

TEST(ZombieTargets, ReachIsMeasuredOnTheLawnNotInDepth) {
  struct Case {
    const char* what;
    float x, z;
    bool target;
  };
  // The zombie stands at x 3 with reach 0.35; the plant is 0.2 thick.
  const Case cases[] = {
      {"in reach, same depth", 2.6f, 0, true},
      {"in reach, far in depth", 2.6f, 4, true},
      {"out of reach on the lawn", 2.2f, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lawn f;
    Data_单位主属性* z = f.zombie(3);
    Data_单位主属性* p = f.plant(c.x);
    f.frames(2);
    p->判断_厚度 = 0.2f;
    GameObject& o = p->game_object();
    o.set_position({o.position().x, o.position().y, c.z});
    EXPECT_EQ(z->game_object().get_component<AI_普通僵尸ai>()->判断_目标判断(*p), c.target);
  }
}

TEST(ZombieTargets, AtTheEdgeOfReachTheLawnDistanceDecides) {
  // The zombie stands at x 3 with reach 0.35: a plant is in reach while its lawn distance less
  // its thickness is at most that, whether the gap lies along x alone or also in y. 0.5 less
  // 0.15 is 0.35 to the bit, so the first case sits exactly on the edge.
  struct Case {
    const char* what;
    float dx, dy, thickness;
    bool target;
  };
  const Case cases[] = {
      {"on the edge along x", 0.5f, 0, 0.15f, true},
      {"a hair past the edge along x", 0.5f, 0, std::nextafter(0.15f, 0.f), false},
      {"a hair inside the edge along x", 0.5f, 0, std::nextafter(0.15f, 1.f), true},
      {"inside along x, pushed out in y", 0.5f, 0.3f, 0.2f, false},
      {"inside along x, inside in y", 0.3f, 0.3f, 0.2f, true},
      {"far along x, the thickness covers it", 1.0f, 0, 0.7f, true},
      {"out along x by the thickness alone", 0.7f, 0, 0.1f, false},
      {"thickness not a number", 0.1f, 0, std::numeric_limits<float>::quiet_NaN(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lawn f;
    Data_单位主属性* z = f.zombie(3);
    Data_单位主属性* p = f.plant(3 - c.dx);
    f.frames(2);
    ASSERT_FLOAT_EQ(z->攻击_范围 * z->属性修正_尺寸, 0.35f);
    p->判断_厚度 = c.thickness;
    GameObject& zo = z->game_object();
    zo.set_position({3, zo.position().y, 0});
    p->game_object().set_position({3 - c.dx, zo.position().y + c.dy, 0});
    EXPECT_EQ(zo.get_component<AI_普通僵尸ai>()->判断_目标判断(*p), c.target);
  }
}

TEST(ZombieAnimation, AnArmatureOnTheUnitsOwnObjectLeavesTheUnitInPlace) {
  Lawn f;
  // The plain zombie's template with its armature moved from the body child onto the root.
  nlohmann::json def = f.engine.assets().load_json("templates/zombies/Obj_普通僵尸.json");
  def["components"].push_back(def["children"][0]["components"][0]);
  def.erase("children");
  for (auto& c : def["components"])
    if (c["type"] == "Data_单位主属性") c["Data_Arm"] = {{"ref", ""}};
  const ObjectHandle proto = f.engine.assets().build_prototype(def, "test zombie", "Obj_测试根骨架僵尸");
  GameObject* o = f.engine.instantiate(proto);
  o->set_position({5, Lawn::row_y(3), 0});
  auto* d = o->get_component<Data_单位主属性>();
  d->判断_前进方向 = -1;
  d->判断_高度 = 0.5f;
  f.frames(3);
  ASSERT_NE(d->Data_Arm.get(), nullptr);
  EXPECT_NEAR(o->position().x, 5, 0.05f);
  EXPECT_FLOAT_EQ(o->position().y, Lawn::row_y(3));
}

}  // namespace
}  // namespace hr::test
