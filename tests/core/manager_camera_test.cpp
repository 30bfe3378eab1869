// Camera jolts and the ease back to the rest position.
#include <gtest/gtest.h>

#include <cmath>

#include "field_world.h"

namespace hr::test {
namespace {

TEST(ManagerCamera, JoltJumpsFromRestAndEasesBackOnEngineTime) {
  FieldWorld w;
  w.f.frames(1);
  auto* cam = Mannger_镜头管理器::GetMannger;
  ASSERT_NE(cam, nullptr);
  GameObject* main = w.f.engine.find("Main Camera");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(cam->位置, (Vec3{0, 0, -10}));

  // Two jolts in one frame: each jumps from the rest position, the second one stands.
  cam->震动(0.3f);
  cam->震动(0.3f);
  const float y = main->position().y;
  EXPECT_NEAR(std::fabs(y), 0.3f, 1e-6);
  EXPECT_FLOAT_EQ(main->position().x, 0);
  EXPECT_FLOAT_EQ(main->position().z, -10);

  // Paused games still settle the camera: each frame removes 5 x 0.02 of what is left.
  w.gm->游戏属性_游戏速度 = 0;
  w.f.frames(1);
  EXPECT_NEAR(main->position().y, y * 0.9f, 1e-5);
  w.f.seconds(2);
  EXPECT_NEAR(main->position().y, 0, 1e-4);
  EXPECT_FLOAT_EQ(main->position().z, -10);
}

TEST(ManagerCamera, JoltsGoBothWaysAndZeroLeavesTheCameraAtRest) {
  FieldWorld w;
  w.f.frames(1);
  auto* cam = Mannger_镜头管理器::GetMannger;
  GameObject* main = w.f.engine.find("Main Camera");
  bool up = false, down = false;
  for (int i = 0; i < 40; ++i) {
    cam->震动(0.5f);
    up |= main->position().y > 0.49f;
    down |= main->position().y < -0.49f;
  }
  EXPECT_TRUE(up && down);
  cam->震动(0);
  EXPECT_EQ(main->position(), (Vec3{0, 0, -10}));
}

}  // namespace
}  // namespace hr::test
