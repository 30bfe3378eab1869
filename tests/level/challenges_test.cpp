// Each challenge scene shows its rule: no producer sun after the huge wave, a finished zombie
// splitting in two, and a plant that falls on a cell leaving one small spray mushroom.
#include <gtest/gtest.h>

#include <string>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/输出.h"
#include "level/spawner/Data_刷怪器.h"
#include "platform/engine.h"
#include "support/game_fixture.h"

namespace hr::test {
namespace {

struct ChallengeScene : GameFixture {
  explicit ChallengeScene(const std::string& scene) {
    load(scene);
    frames(1);
    Mannger_游戏管理器::GetMannger->游戏属性_游戏速度 = 1;
  }
  Data_单位主属性* spawn(const char* kind, float x, float y, int camp, float facing) {
    GameObject* o = engine.instantiate(kind);
    o->set_position({x, y, 0});
    auto* d = o->get_component<Data_单位主属性>();
    d->判断_阵营 = camp;
    d->判断_前进方向 = facing;
    return d;
  }
  int live(const std::string& label, int camp) {
    int n = 0;
    for (ObjectHandle h : engine.scene_objects())
      if (GameObject* o = h.get(); o && !o->is_destroy_pending())
        if (auto* d = o->get_component<Data_单位主属性>(); d && d->标签 == label && d->判断_阵营 == camp) ++n;
    return n;
  }
};

TEST(Challenges, GoldenTimeEndsProducerSunAtTheHugeWave) {
  ChallengeScene w("场景_挑战_黄金时间");
  auto* gm = Mannger_游戏管理器::GetMannger;
  EXPECT_FALSE(gm->游戏规则_植物不生产阳光);
  GameObject* spawner = w.engine.find("刷怪器");
  ASSERT_NE(spawner, nullptr);
  spawner->get_component<Data_刷怪器>()->字幕_一大波僵尸();
  EXPECT_TRUE(gm->游戏规则_植物不生产阳光);
}

TEST(Challenges, ViralSpreadSplitsAFinishedZombieInTwo) {
  ChallengeScene w("场景_挑战_病毒性扩散");
  Data_单位主属性* z = w.spawn("Obj_路障僵尸", 3, -1.2f, 2, -1);
  Data_单位主属性* by = w.spawn("Obj_豌豆射手", -5, -4.4f, 1, 1);
  w.frames(2);
  z->防具_当前值 = 0;
  输出::输出_伤害(&by->game_object(), &z->game_object(), z->生命值_当前值 - z->生命值_临界值 + 1, 伤害_攻击类型::钝伤,
                 伤害_属性类型::物理, 伤害_弹药类型::直线弹药, true);
  w.frames(2);
  EXPECT_EQ(w.live("路障僵尸", 2), 0);
  EXPECT_EQ(w.live("普通僵尸", 2), 2);
}

// One death on a cell leaves exactly one small spray mushroom, of the fallen plant's camp, even
// when the plant is also destroyed in that frame or stays at 0 for several frames; a fallen
// small spray mushroom leaves none.
TEST(Challenges, MushroomPartyLeavesOneSmallSprayPerFallenPlant) {
  struct Case {
    const char* name;
    const char* kind;
    bool destroy_too;
    int change;  // in the small spray mushrooms of camp 1
  };
  const Case cases[] = {{"pea shooter", "Obj_豌豆射手", false, 1},
                        {"pea shooter, destroyed as well", "Obj_豌豆射手", true, 1},
                        {"small spray mushroom", "Obj_小喷菇", false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChallengeScene w("场景_挑战_蘑菇派对");
    Data_单位主属性* p = w.spawn(c.kind, -2.3f, -1.3f, 1, 1);
    p->判断_占据格子 = true;
    w.frames(2);
    const int before = w.live("小喷菇", 1);
    p->生命值_当前值 = 0;
    if (c.destroy_too) w.engine.destroy(&p->game_object());
    w.frames(5);
    EXPECT_EQ(w.live("小喷菇", 1) - before, c.change);
  }
}

}  // namespace
}  // namespace hr::test
