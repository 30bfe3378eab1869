// Lawn mowers: who starts and dies under them, the speed easing, sinking and the draw order.
#include <gtest/gtest.h>

#include "field_world.h"

namespace hr::test {
namespace {

// A unit right in front of row 3's mower, touching it from the first physics step.
Data_单位主属性* at_mower(FieldWorld& w, int camp, const std::function<void(Data_单位主属性&)>& fill) {
  return w.unit({-6.5f, w.row_y(3), 0}, camp, [fill](Data_单位主属性& u) {
    u.判断_移动型单位 = true;
    if (fill) fill(u);
  });
}

TEST(FieldMower, WhoItKills) {
  struct Case {
    const char* name;
    int camp;
    std::function<void(Data_单位主属性&)> fill;
    bool killed;
  };
  const Case cases[] = {
      {"walking zombie", 2, {}, true},
      {"walking boss", 2, [](Data_单位主属性& u) { u.判断_Boss = true; }, false},
      {"stationary zombie", 2, [](Data_单位主属性& u) { u.判断_移动型单位 = false; }, false},
      {"walker of its own camp", 1, {}, false},
      {"zombie at its threshold", 2, [](Data_单位主属性& u) { u.生命值_当前值 = 50; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldWorld w;
    Wj_割草机* m = w.mower(3);
    ASSERT_NE(m, nullptr);
    Data_单位主属性* u = at_mower(w, c.camp, c.fill);
    const float hp = u->生命值_当前值;
    w.f.frames(1);
    EXPECT_EQ(u->生命值_当前值, c.killed ? 0 : hp);
    EXPECT_EQ(m->启动, c.killed);
    EXPECT_EQ(m->Data_Arm->current_animation(), c.killed ? "walk0" : "stand0");
  }
}

TEST(FieldMower, EachKillSlowsItToOneAndItEasesBackScaledByGameSpeed) {
  FieldWorld w;
  Wj_割草机* m = w.mower(3);
  GameObject& mo = m->game_object();
  const float x0 = mo.position().x;
  at_mower(w, 2, {});
  // The kill (physics step) drops it to 1; the same frame's step eases it:
  // 1 + (6 - 1) x 6 x 0.02 = 1.6, and it moves 1.6 x 0.02.
  w.f.frames(1);
  EXPECT_NEAR(m->速度, 1.6f, 1e-5);
  EXPECT_NEAR(mo.position().x - x0, 1.6f * 0.02f, 1e-5);
  w.f.frames(1);
  EXPECT_NEAR(m->速度, 1.6f + 4.4f * 0.12f, 1e-5);

  // A second kill right after: down to 1 again before easing.
  w.unit({mo.position().x + 0.4f, w.row_y(3), 0}, 2, [](Data_单位主属性& u) { u.判断_移动型单位 = true; });
  w.f.frames(1);
  EXPECT_NEAR(m->速度, 1.6f, 1e-5);

  w.gm->游戏属性_游戏速度 = 0;  // paused: neither easing nor motion
  const float x1 = mo.position().x;
  w.f.frames(5);
  EXPECT_NEAR(m->速度, 1.6f, 1e-5);
  EXPECT_FLOAT_EQ(mo.position().x, x1);

  w.gm->游戏属性_游戏速度 = 2;  // twice the easing: 1.6 + 4.4 x 0.24
  w.f.frames(1);
  const float v = 1.6f + 4.4f * 0.24f;
  EXPECT_NEAR(m->速度, v, 1e-5);
  EXPECT_NEAR(mo.position().x - x1, v * 0.02f * 2, 1e-5);
}

TEST(FieldMower, FacingLeftDrivesLeftAndDrawsAboveItsRow) {
  FieldWorld w;
  Wj_割草机* m = w.mower(2);
  GameObject& mo = m->game_object();
  mo.set_local_scale({-1, 1});
  m->启动 = true;
  const float x0 = mo.position().x;
  w.f.frames(1);
  EXPECT_LT(mo.position().x, x0);
  EXPECT_EQ(m->Data_Arm->get_sorting_order(), static_cast<int>(-100 * mo.position().y) + 100);
}

TEST(FieldMower, SinksInWaterWithSplashEvenBeforeStarting) {
  FieldWorld w("场景_测试_泳池");
  Wj_割草机* m = w.mower(3);  // row 3 is water
  GameObject& mo = m->game_object();
  mo.set_position({0, mo.position().y, 0});
  const ObjectHandle h = mo.handle();
  std::vector<GameObject*> before;
  w.f.engine.find_with_tag("音效", before);
  w.f.frames(1);
  EXPECT_FALSE(h.get());
  std::vector<GameObject*> after;
  w.f.engine.find_with_tag("音效", after);
  EXPECT_EQ(after.size(), before.size() + 1);  // the splash clip
  EXPECT_TRUE(w.mower(1) != nullptr);          // the dry rows keep theirs
}

// The water test runs again only once the mower has moved; a waiting one put onto water is moved.
TEST(FieldMower, AWaitingMowerPutOntoWaterLaterSinks) {
  FieldWorld w("场景_测试_泳池");
  Wj_割草机* m = w.mower(3);
  GameObject& mo = m->game_object();
  const ObjectHandle h = mo.handle();
  mo.set_position({-20, mo.position().y, 0});  // off the pool
  w.f.frames(3);
  ASSERT_TRUE(h.get());
  mo.set_position({0, mo.position().y, 0});
  w.f.frames(1);
  EXPECT_FALSE(h.get());
}

TEST(FieldMower, StartedMowerReachesTheWaterAndSinks) {
  FieldWorld w("场景_测试_泳池");
  Wj_割草机* m = w.mower(4);
  const ObjectHandle h = m->game_object().handle();
  w.f.frames(1);
  ASSERT_TRUE(h.get());  // waits dry at the row's end
  at_mower(w, 2, {});
  w.unit({-6.5f, w.row_y(4), 0}, 2, [](Data_单位主属性& u) { u.判断_移动型单位 = true; });
  w.f.seconds(1);
  EXPECT_FALSE(h.get());
}

}  // namespace
}  // namespace hr::test
