// Sun and brain pickups, the sky sun, the caps, the counters and the sun reward.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Mannger_游戏管理器.h"
#include "economy_world.h"
#include "platform/assets.h"
#include "platform/input.h"
#include "platform/presentation.h"

namespace {

using hr::test::EconomyLawn;

// Takes a Ref because a raw pointer would dangle once the pickup is destroyed. The null test comes
// first, and a pickup already marked for destruction counts as gone.
bool alive(const hr::Ref<货币拾取物>& p) { return p.get() && !p->game_object().is_destroy_pending(); }

TEST(EconomySun, ProducedSunLandsAtItsHeightAndCountsItself) {
  EconomyLawn w;
  w.add_counter(1);
  auto* sun = w.pickup("阳光", {0, 1.2f, 0}, 25, 0);
  sun->阵营 = 1;
  const hr::Ref<货币拾取物> ref(sun);
  float lowest = 10;
  // Stops at the frame that collects the sun, so lowest covers the whole fall but not the flight
  // to the counter. A step below the landing height, even for one frame, would show up in it.
  for (int i = 0; i < 200 && !sun->拾取状态; ++i) {
    w.f.frames(1);
    lowest = std::min(lowest, sun->game_object().position().y);
  }
  ASSERT_TRUE(sun->拾取状态) << "a produced sun is collected where it lands, without a tap";
  EXPECT_FLOAT_EQ(lowest, 0) << "held at its landing height";
  // The 25 are credited at collection, before the flight. The same check after 3 s makes sure that
  // arriving at the counter does not add them again.
  EXPECT_EQ(w.ui->资源_阳光, 25);
  w.f.seconds(3);
  EXPECT_FALSE(alive(ref)) << "it flies to the counter and is gone";
  EXPECT_EQ(w.ui->资源_阳光, 25) << "counted once";
}

TEST(EconomySun, SkySunLiesUntilItsLifeRunsOut) {
  // Default life 4 at 0.3 a second: 13.3 s in all, from y 14 at one unit a second.
  struct Case {
    // From y 14 the fall to 1.0 takes 13 s, inside the 13.3 s life. The fall to 0.3 would take
    // 13.7 s, so that sun goes while still in the air.
    float land;
    bool lands;
  } cases[] = {{1.0f, true}, {0.3f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.land);
    EconomyLawn w;
    auto* sun = w.pickup("阳光", {0, 14, 0}, 25, c.land);
    sun->从天而降 = true;
    sun->阵营 = 1;
    const hr::Ref<货币拾取物> ref(sun);
    bool landed = false;
    for (int i = 0; i < 700 && alive(ref); ++i) {
      w.f.frames(1);
      // Asks alive again because the frame just run may have removed the sun. The exact comparison
      // needs the sun to rest on its landing height, not merely near it.
      if (alive(ref) && sun->game_object().position().y == c.land) landed = true;
    }
    EXPECT_EQ(landed, c.lands);
    EXPECT_FALSE(alive(ref)) << "gone after 13.3 s";
    EXPECT_GT(w.e().time(), 13.2);
    EXPECT_EQ(w.ui->资源_阳光, 0) << "sky sun is not collected by landing";
  }
}

TEST(EconomySun, SkySunTemplateLandsFromTheTop) {
  // The scenes' sky sun must outlive its slowest fall (from 14 down to -5) and pass the boundary.
  EconomyLawn w;
  w.ui->物体_阳光 = w.e().assets().prototype("阳光_天降");
  // With a cooldown of 1, the 1.1 s that follow are long enough for exactly one sun to drop.
  w.ui->阳光降落_冷却上限 = 1;
  w.f.seconds(1.1f);
  std::vector<hr::GameObject*> suns;
  w.e().find_with_tag("阳光", suns);
  ASSERT_EQ(suns.size(), 1u);
  auto* sun = suns[0]->get_component<Data_阳光>();
  EXPECT_TRUE(sun->从天而降);
  EXPECT_EQ(sun->阵营, 1);
  sun->Y落点 = -5;
  // Keeps a second sun from dropping during the long wait. The fall covers 19 units, so at one
  // unit a second it ends inside the 19.5 s.
  w.ui->阳光降落_冷却上限 = 1000;
  const hr::Ref<货币拾取物> ref(sun);
  w.f.seconds(19.5f);
  ASSERT_TRUE(alive(ref));
  EXPECT_FLOAT_EQ(sun->game_object().position().y, -5);
}

TEST(EconomySun, CurrencyIsCappedAt9975) {
  EconomyLawn w;
  hr::Text* counter = w.add_counter(1);
  // 9970 + 25 would be 9995, so both the stored amount and the counter's text must show the cap
  // instead.
  w.ui->资源_阳光 = 9970;
  auto* sun = w.pickup("阳光", {0, 0, 0}, 25, 0);
  sun->阵营 = 1;
  sun->拾取阳光();
  w.f.frames(2);
  EXPECT_EQ(w.ui->资源_阳光, 9975);
  EXPECT_EQ(counter->text, "9975");
}

TEST(EconomySun, PausedNothingFallsButCollectedSunFliesOn) {
  EconomyLawn w;
  w.add_counter(1);
  auto* lying = w.pickup("阳光", {2, 3, 0}, 25, -3);
  lying->从天而降 = true;
  auto* flying = w.pickup("阳光", {-2, 0, 0}, 25, -3);
  flying->从天而降 = true;
  flying->阵营 = 1;
  w.f.frames(1);
  // Collected before the speed goes to 0, so the flight is already under way when the pause
  // begins.
  flying->拾取阳光();
  Mannger_游戏管理器::GetMannger->游戏属性_游戏速度 = 0;
  // Read after the pause is set and with no frame in between, so the lying sun can be compared for
  // exact equality.
  const hr::Vec3 before = lying->game_object().position(), fly_before = flying->game_object().position();
  const float life = lying->生命周期;
  const float turn = lying->光芒->game_object().local_rotation();
  w.f.seconds(0.5f);
  EXPECT_EQ(lying->game_object().position().y, before.y);
  EXPECT_EQ(lying->生命周期, life);
  EXPECT_EQ(lying->光芒->game_object().local_rotation(), turn);
  EXPECT_GT(flying->game_object().position().y, fly_before.y) << "on its way up to the counter";
}

TEST(EconomySun, EachPickupFeedsItsCamp) {
  struct Case {
    const char* what;
    bool brain;
    int camp;
    int sun1, sun2;
  } cases[] = {
      {"camp-1 sun", false, 1, 25, 0},
      {"camp-2 sun", false, 2, 0, 25},
      {"camp-0 sun", false, 0, 0, 25},
      {"brain", true, 1, 0, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EconomyLawn w;
    // Both kinds go through the base pointer. Only the sun is given a camp below, and the downcast
    // there is valid because a case that is not a brain made a Data_阳光.
    货币拾取物* p = c.brain ? static_cast<货币拾取物*>(w.pickup<Data_脑子>("脑子", {0, 0, 0}, 25, -1))
                            : w.pickup("阳光", {0, 0, 0}, 25, -1);
    if (!c.brain) static_cast<Data_阳光*>(p)->阵营 = c.camp;
    p->拾取阳光();
    // The second call must change nothing: the totals stay at 25, not 50.
    p->拾取阳光();
    EXPECT_EQ(w.ui->资源_阳光, c.sun1);
    EXPECT_EQ(w.ui->资源_阳光2, c.sun2);
  }
}

TEST(EconomySun, CollectedPickupWithoutItsCounterIsRemoved) {
  // Only the camp-1 counter in the scene: a brain has nothing to fly to.
  EconomyLawn w;
  w.add_counter(1);
  auto* brain = w.pickup<Data_脑子>("脑子", {0, 0, 0}, 25, -1);
  const hr::Ref<货币拾取物> ref(brain);
  brain->拾取阳光();
  w.f.frames(2);
  EXPECT_FALSE(alive(ref));
  // The amount is credited even though the pickup has no counter to fly to.
  EXPECT_EQ(w.ui->资源_阳光2, 25);
}

TEST(EconomySun, PointerPassingOverCollects) {
  EconomyLawn w;
  auto* sun = w.pickup("阳光", {3, 1, 0}, 25, -4);
  sun->从天而降 = true;
  sun->阵营 = 1;
  w.f.frames(1);
  const hr::Vec2 at = hr::world_to_screen(w.e(), {3, 1});
  w.e().input().feed_pointer(at);
  w.f.frames(2);
  EXPECT_FALSE(sun->拾取状态) << "without a counter in the scene nothing is picked up";
  w.add_counter(1);
  // The position is read again because the sun has kept falling since the first try.
  w.e().input().feed_pointer(hr::world_to_screen(w.e(), sun->game_object().position().xy()));
  w.f.frames(2);
  EXPECT_TRUE(sun->拾取状态);
  EXPECT_EQ(w.ui->资源_阳光, 25);
}

TEST(EconomySun, SunRewardAddsToBothCurrencies) {
  EconomyLawn w;
  w.ui->资源_阳光 = 10;
  w.ui->资源_阳光2 = 20;
  w.ui->AddSun();
  w.f.frames(1);
  // The reward is 350 for each camp: 10 becomes 360 and 20 becomes 370.
  EXPECT_EQ(w.ui->资源_阳光, 360);
  EXPECT_EQ(w.ui->资源_阳光2, 370);
}

}  // namespace
