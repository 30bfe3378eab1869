// Tests of the scene renderer: what a fixture scene looks like, draw order, mirroring, the camera.
#include "platform/presentation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/render_components.h"
#include "support/test_components.h"

namespace hr {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255}, kWhite{255, 255, 255, 255}, kCyan{0, 255, 255, 255}, kOrange{255, 128, 0, 255},
    kMagenta{255, 0, 255, 255};

::testing::AssertionResult near(Rgba8 got, Rgba8 want, int tolerance = 8) {
  const auto close = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                       << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b) << "," << int(want.a) << ")";
}

class PresentationTest : public ::testing::Test {
 protected:
  PresentationTest() : view(create_headless_backend(1280, 720), HEDGEROW_TEST_FIXTURES "/assets") {
    log_set_min_level(LogLevel::Error);
    f.engine.load_scene_now("场景_测试_画面");
    view.install(f.engine);
  }
  ~PresentationTest() override { log_set_min_level(LogLevel::Info); }

  // The colour drawn at a world point, through the renderer's own camera.
  Rgba8 at(Vec2 world) {
    const Vec2 s = view.world_to_screen(world);
    return view.backend().read_pixel(int(std::lround(s.x)), int(std::lround(s.y)));
  }

  test::EngineFixture f;
  Presentation view;
};

TEST_F(PresentationTest, FixtureSceneShowsEachDrawableWhereItStands) {
  f.frames(1);  // the engine's render step draws the frame
  const struct {
    const char* what;
    Vec2 world;
    Rgba8 colour;
  } cases[] = {
      {"plain rect sprite", {-6, 2}, kRed},
      {"picture sprite", {-3, 2}, kGreen},
      {"ellipse centre", {6, 2}, kWhite},
      {"ellipse's box corner is outside it", {6.9f, 2.9f}, kBlack},
      {"inactive object draws nothing", {6, -4}, kBlack},
      {"armature pole", {-3, -2}, kCyan},
      {"armature flag, right of the pole", {-2.55f, -1.7f}, kOrange},
      {"nothing left of the pole", {-3.45f, -1.7f}, kBlack},
      {"background", {0, -4}, kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(near(at(c.world), c.colour));
  }
}

TEST_F(PresentationTest, MissingPictureDrawsThePlaceholder) {
  f.frames(1);
  // The 2-unit sprite at (0, 2) is a magenta and black checker; sample across it.
  int magenta = 0, black = 0;
  for (float x = -0.9f; x <= 0.9f; x += 0.1f)
    for (float y = 1.1f; y <= 2.9f; y += 0.1f) {
      const Rgba8 p = at({x, y});
      magenta += near(p, kMagenta) ? 1 : 0;
      black += near(p, kBlack) ? 1 : 0;
    }
  EXPECT_GT(magenta, 50);
  EXPECT_GT(black, 50);
}

TEST_F(PresentationTest, HigherOrderDrawsOverLowerAndTiesKeepCreationOrder) {
  f.frames(1);
  // Blue (order 5) was created before the larger yellow (order 1), yet lies on top of it.
  EXPECT_TRUE(near(at({3, 2}), kBlue));
  EXPECT_TRUE(near(at({3.7f, 2}), kYellow));
  // Red and green share order 2: the later one, green, is on top.
  EXPECT_TRUE(near(at({-6, -4}), kGreen));

  // Orders are read every frame: lowering blue below yellow hides it.
  f.engine.find("上")->get_component<SpriteRenderer>()->sorting_order = 0;
  auto* flag = f.engine.find("旗")->get_component<Armature>();
  flag->set_sorting_order(-1);
  f.engine.find("红")->set_local_position({-3, -2, 0});  // a red square over the flag's pole
  f.frames(1);
  EXPECT_TRUE(near(at({3, 2}), kYellow));
  EXPECT_TRUE(near(at({-3, -2}), kRed));
  flag->set_sorting_order(1);
  f.frames(1);
  EXPECT_TRUE(near(at({-3, -2}), kCyan));
}

TEST_F(PresentationTest, MirroredArmatureShowsItsFlagOnTheOtherSide) {
  f.frames(1);
  EXPECT_TRUE(near(at({3, -2}), kCyan));
  EXPECT_TRUE(near(at({2.55f, -1.7f}), kOrange));
  EXPECT_TRUE(near(at({3.45f, -1.7f}), kBlack));

  // The polygon display mirrors too: its tip points left, away from the unmirrored side.
  f.engine.find("镜像旗")->get_component<Armature>()->set_display_index("flag", 1);
  f.frames(1);
  EXPECT_TRUE(near(at({2.4f, -1.7f}), kOrange));
  EXPECT_TRUE(near(at({3.4f, -1.7f}), kBlack));
  EXPECT_TRUE(near(at({2.4f, -1.55f}), kBlack));  // the triangle narrows towards its tip
}

TEST_F(PresentationTest, ScreenAndWorldRoundTripThroughMainCamera) {
  GameObject* cam = f.engine.find("Main Camera");
  const struct {
    Vec3 camera;
    float half_height;
  } views[] = {{{0, 0, -10}, 5}, {{-3, 2, -10}, 2.5f}, {{4.5f, -1.25f, -10}, 7}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.half_height);
    cam->set_position(v.camera);
    cam->get_component<CameraComponent>()->half_height = v.half_height;
    f.frames(1);
    // The camera's position is the screen's centre, and the renderer and the free helpers agree.
    const Vec2 centre = view.world_to_screen(v.camera.xy());
    EXPECT_NEAR(centre.x, 640, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
    for (Vec2 p : {Vec2{-6, 2}, Vec2{0.3f, -4.7f}, Vec2{8.1f, 3.3f}}) {
      const Vec2 s = view.world_to_screen(p);
      const Vec2 free = world_to_screen(f.engine, p);
      EXPECT_NEAR(s.x, free.x, 1e-3);
      EXPECT_NEAR(s.y, free.y, 1e-3);
      const Vec2 back = screen_to_world(f.engine, s);
      EXPECT_NEAR(back.x, p.x, 1e-4);
      EXPECT_NEAR(back.y, p.y, 1e-4);
    }
    // Half the view's height is `half_height` world units: the screen's top edge.
    EXPECT_NEAR(view.world_to_screen({v.camera.x, v.camera.y + v.half_height}).y, 0, 1e-3);
  }
  // Zoomed in on the green picture, it fills the centre and red stays left of it.
  cam->set_position({-3, 2, -10});
  cam->get_component<CameraComponent>()->half_height = 2.5f;
  f.frames(1);
  EXPECT_TRUE(near(view.backend().read_pixel(640, 360), kGreen));
  EXPECT_TRUE(near(view.backend().read_pixel(640 - 68, 360), kGreen));  // 144 px a unit now: 72 each side
  EXPECT_TRUE(near(view.backend().read_pixel(640 - 76, 360), kBlack));
  EXPECT_TRUE(near(at({-6, 2}), kRed));
}

TEST(PresentationCamera, WithoutMainCameraTheViewIsFiveUnitsUpAndDownFromTheOrigin) {
  test::EngineFixture f;
  f.engine.load_scene_now("场景_测试_空");
  const Camera c = main_camera(f.engine);
  EXPECT_EQ(c.position.xy(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(c.half_height, 5);
  EXPECT_NEAR(world_to_screen(f.engine, {0, 5}).y, 0, 1e-3);
}

}  // namespace
}  // namespace hr
