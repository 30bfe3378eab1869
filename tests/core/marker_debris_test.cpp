// Debris pieces and caption pop-ups: the hop, the bounces, the fade, sinking in water, and what
// a pause stops and does not stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Mannger_游戏管理器.h"
#include "core/debris/Data_嘈杂石榴字幕主属性.h"
#include "core/debris/Data_掉落物主属性.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "platform/ui.h"
#include "support/game_fixture.h"
#include "support/lawn.h"

namespace {

// The pool's third row is water (x from -6 to 12.4); the lawn has none.
constexpr float kWaterY = hr::test::row_y(3);

template <class T>
struct Piece {
  hr::ObjectHandle obj;
  T* data = nullptr;
  hr::GameObject* pic() const { return data->图像.get(); }
};

// Thrown the way a zombie drops it: at `at`, the picture `h` up, landing on the thrower's y.
template <class T>
Piece<T> throw_piece(hr::Engine& e, const std::string& 模板, hr::Vec3 at, float 尺寸, float h) {
  hr::GameObject* o = e.instantiate(模板);
  o->set_position(at);
  T* d = o->get_component<T>();
  hr::GameObject* pic = d->图像.get();
  pic->set_local_scale({尺寸, 尺寸});
  pic->set_local_position({0, h, 0});
  d->Y落点 = at.y;
  d->尺寸 = 尺寸;
  return {o->handle(), d};
}

struct Flight {
  float drift = 0;      // sideways distance travelled
  float rise = 0;       // highest point of the picture above where it started
  int frames_alive = 0;
  int landings = 0;
  float lowest = 1e9f;  // lowest the picture was seen after a frame, relative to its rest height
};

Flight fly(float 尺寸) {
  hr::test::GameFixture f;
  f.load("场景_测试_草坪");
  auto p = throw_piece<Data_掉落物主属性>(f.engine, "掉落物_碎片", {0, 1, 0}, 尺寸, 0.6f * 尺寸);
  const float start = p.pic()->position().y;
  const float rest = 1 + p.data->Y厚度 * 尺寸;
  Flight r;
  while (p.obj.get() && r.frames_alive < 500) {
    f.frames(1);
    if (!p.obj.get()) break;
    ++r.frames_alive;
    r.drift = p.obj->position().x;
    r.rise = std::max(r.rise, p.pic()->position().y - start);
    r.lowest = std::min(r.lowest, p.pic()->position().y - rest);
    r.landings = p.data->落地次数;
  }
  return r;
}

TEST(Debris, FliesBouncesFadesAndGoesAfterTwoGameSeconds) {
  const Flight r = fly(1);
  EXPECT_NEAR(r.frames_alive, 100, 1);
  EXPECT_GE(r.landings, 3) << "two bounces, then it rests";
  EXPECT_GE(r.lowest, -1e-4f) << "the picture never ends a frame under its resting height";
  EXPECT_GT(r.rise, 0.2f);
}

// The same throw (same seed) by a thrower twice the size: twice the distance and height, the same life.
TEST(Debris, BiggerThrowerThrowsFartherButNotLonger) {
  const Flight one = fly(1), two = fly(2);
  ASSERT_NE(one.drift, 0);
  EXPECT_NEAR(two.drift, 2 * one.drift, 1e-3f);
  EXPECT_NEAR(two.rise, 2 * one.rise, 1e-3f);
  EXPECT_EQ(two.frames_alive, one.frames_alive);
}

TEST(Debris, SpinsDrawsAboveItsGroundAndFadesInItsLastGameSecond) {
  hr::test::GameFixture f;
  f.load("场景_测试_草坪");
  auto p = throw_piece<Data_掉落物主属性>(f.engine, "掉落物_碎片", {0, 1, 0}, 1, 0.6f);
  f.frames(1);
  const float spin = p.data->R速度;
  EXPECT_GE(std::abs(spin), 150.f);
  EXPECT_NE(p.pic()->local_rotation(), 0);
  EXPECT_GT(p.pic()->local_rotation() * spin, 0) << "turns the way its spin says";

  auto* sprite = p.pic()->get_component<hr::SpriteRenderer>();
  const float y = p.obj->position().y;
  f.frames(1);
  EXPECT_EQ(sprite->sorting_order, static_cast<int>(-100 * y) + 100);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
  f.seconds(1.5f);  // life 3 - 1.5 x 1.52 s
  ASSERT_TRUE(p.obj.get());
  EXPECT_NEAR(sprite->color.a, p.data->生命周期, 1e-6f);
  EXPECT_LT(sprite->color.a, 1);
  EXPECT_FLOAT_EQ(sprite->color.r, 1);
}

// Paused: nothing moves and nothing fades, but the drift and spin still die down.
TEST(Debris, PauseFreezesTheHopButNotTheEasing) {
  hr::test::GameFixture f;
  f.load("场景_测试_草坪");
  auto p = throw_piece<Data_掉落物主属性>(f.engine, "掉落物_碎片", {0, 1, 0}, 1, 0.6f);
  f.frames(1);
  Mannger_游戏管理器::GetMannger->游戏属性_游戏速度 = 0;
  const float x = p.obj->position().x, y = p.pic()->position().y, rot = p.pic()->local_rotation();
  const float vx = p.data->X速度, vr = p.data->R速度, life = p.data->生命周期;
  f.seconds(1);
  ASSERT_TRUE(p.obj.get());
  EXPECT_FLOAT_EQ(p.obj->position().x, x);
  EXPECT_FLOAT_EQ(p.pic()->position().y, y);
  EXPECT_FLOAT_EQ(p.pic()->local_rotation(), rot);
  EXPECT_FLOAT_EQ(p.data->生命周期, life);
  EXPECT_NEAR(p.data->X速度, vx * std::pow(1 - 3 * 0.02f, 50), 1e-3f);
  EXPECT_NEAR(p.data->R速度, vr * std::pow(1 - 3 * 0.02f, 50), 0.05f);
}

struct Pool : ::testing::Test {
  hr::test::GameFixture f;
  void SetUp() override {
    f.load("场景_测试_泳池");
    Mannger_游戏管理器::GetMannger->特效_水花 = f.engine.assets().prototype("TX_特效_水花");
  }
  std::vector<hr::GameObject*> splashes() {
    std::vector<hr::GameObject*> out;
    for (hr::ObjectHandle h : f.engine.scene_objects())
      if (hr::GameObject* o = h.get(); o && o->name() == "TX_特效_水花") out.push_back(o);
    return out;
  }
};

// Falling into water, a piece sinks at its first landing with a splash sized to its thrower.
TEST_F(Pool, DebrisSinksAtItsFirstLandingWithASplash) {
  auto p = throw_piece<Data_掉落物主属性>(f.engine, "掉落物_碎片", {0, kWaterY, 0}, 1.5f, 0.9f);
  float x = 0;
  int frames = 0;
  while (p.obj.get() && frames < 200) {
    ASSERT_EQ(p.data->落地次数, 0);
    x = p.obj->position().x;
    f.frames(1);
    ++frames;
  }
  EXPECT_FALSE(p.obj.get());
  EXPECT_LT(frames, 100) << "gone well before the end of its life";
  const auto s = splashes();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0]->position().x, x, 0.2f);
  EXPECT_FLOAT_EQ(s[0]->position().y, kWaterY - 0.25f);
  EXPECT_FLOAT_EQ(s[0]->local_scale().x, 0.9f);
  EXPECT_FLOAT_EQ(s[0]->local_scale().y, 0.9f);
}

TEST_F(Pool, CaptionBouncesOnWater) {
  auto p = throw_piece<Data_嘈杂石榴字幕主属性>(f.engine, "字幕_嘈杂石榴", {0, kWaterY, 0}, 1, 1.75f);
  f.seconds(0.8f);
  ASSERT_TRUE(p.obj.get());
  EXPECT_GE(p.data->落地次数, 1);
  EXPECT_TRUE(splashes().empty());
}

TEST(Caption, HopsWithoutSpinAndFadesOnlyItsAlphaOverOneGameSecond) {
  hr::test::GameFixture f;
  f.load("场景_测试_草坪");
  auto p = throw_piece<Data_嘈杂石榴字幕主属性>(f.engine, "字幕_嘈杂石榴", {1, 0.4f, 0}, 1, 1.75f);
  p.data->R速度 = 300;  // a caption never turns, whatever it is given
  hr::Text* text = p.pic()->get_component<hr::Text>();
  hr::Canvas* canvas = p.obj->get_component<hr::Canvas>();
  ASSERT_TRUE(text && canvas);
  const hr::Color rgb = text->color;
  f.frames(1);
  EXPECT_GE(p.data->Y速度, 4 - 16 * 0.02f);
  EXPECT_LE(p.data->Y速度, 6);
  const float y = p.obj->position().y;
  f.frames(1);
  EXPECT_EQ(canvas->sort_order, static_cast<int>(-100 * y) + 100);

  f.seconds(0.5f);  // life 1.5 - 1.5 x 0.54 s
  ASSERT_TRUE(p.obj.get());
  EXPECT_FLOAT_EQ(p.pic()->local_rotation(), 0);
  EXPECT_NEAR(text->color.a, p.data->生命周期, 1e-6f);
  EXPECT_LT(text->color.a, 1);
  EXPECT_EQ(text->color.r, rgb.r);
  EXPECT_EQ(text->color.g, rgb.g);
  EXPECT_EQ(text->color.b, rgb.b);
  f.seconds(0.5f);
  EXPECT_FALSE(p.obj.get());
}

// A piece whose picture went missing still drifts, fades out and goes, without crashing.
TEST(Debris, WithoutAPictureStillGoes) {
  hr::test::GameFixture f;
  f.load("场景_测试_草坪");
  auto p = throw_piece<Data_掉落物主属性>(f.engine, "掉落物_碎片", {0, 1, 0}, 1, 0.6f);
  f.engine.destroy(p.pic());
  f.seconds(2.1f);
  EXPECT_FALSE(p.obj.get());
}

}  // namespace
