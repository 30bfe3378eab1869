// Subtitles and the progress bar: the banner's pop-in, warning and fade on engine time, the
// final-wave banner's delay at each game speed, and the flags laid at the battle start.
#include <gtest/gtest.h>

#include "platform/render_components.h"
#include "spawner_world.h"

namespace hr::test {
namespace {

// Times banners and flags against engine time on a test lawn, because they must keep moving while
// the game speed is 0. The helper counts sound objects not yet marked for destruction, so a test
// compares it with a count taken earlier. Tests that count banners first give the UI manager the
// banner prototype, then let the spawner show them and look them up by image. Wave tables and
// flags are set before the first frame, when the spawner takes them up.
int sounds(Engine& e) {
  std::vector<GameObject*> out;
  e.find_with_tag("音效", out);
  int n = 0;
  for (GameObject* o : out)
    if (!o->is_destroy_pending()) ++n;
  return n;
}

TEST(SpawnerSubtitle, BannerPopsInWarnsOnceAndFadesWhilePaused) {
  SpawnerLawn w;
  w.speed(0);
  GameObject* o = w.engine.instantiate("字幕_横幅");
  o->set_local_scale({4, 4});
  o->set_position({-2, 0, 0});
  auto* b = o->get_component<Data_字幕>();
  b->图像 = "ui/subtitle_huge_wave.svg";
  b->生命周期 = 18;
  b->警告音 = true;
  const int before = sounds(w.engine);
  w.frames(1);
  EXPECT_EQ(o->get_component<SpriteRenderer>()->art, "ui/subtitle_huge_wave.svg");
  // It starts at scale 4 and shrinks to rest at 1.5, so after one frame it is still near its full
  // size.
  EXPECT_GT(o->local_scale().x, 3.5f);
  EXPECT_EQ(sounds(w.engine), before);

  w.seconds(0.5f);
  EXPECT_EQ(o->local_scale().x, 1.5f);
  // The resting banner may shake by up to 0.05 around the place it was given.
  EXPECT_NEAR(o->position().x, -2, 0.0501f);
  EXPECT_NEAR(o->position().y, 0, 0.0501f);
  EXPECT_FALSE(b->警告音);
  w.seconds(0.5f);
  EXPECT_EQ(sounds(w.engine), before + 1);  // one clip only, though it keeps resting

  // The lifetime does not count seconds: it drops from 18 to 0.6 within about four seconds, and
  // the rest is gone 0.2 seconds later.
  ASSERT_TRUE(w.run_until([&] { return b->生命周期 <= 0.6f; }, 3));
  EXPECT_NEAR(o->get_component<SpriteRenderer>()->color.a, b->生命周期, 1e-4);
  // The handle is taken while the object lives; the plain pointer must not be used once the banner
  // is destroyed.
  ObjectHandle h = o->handle();
  w.seconds(0.2f);
  EXPECT_EQ(h.get(), nullptr);
}

TEST(SpawnerSubtitle, FinalWaveBannerFollowsTheHugeWaveOneByFourTimesTheSpeed) {
  struct Case {
    float speed;
    float after;  // engine seconds
  };
  for (const Case& c : {Case{1, 4}, Case{2, 8}, Case{0, 0}}) {
    SCOPED_TRACE(c.speed);
    SpawnerLawn w;
    w.ui->物体_字幕 = w.engine.assets().prototype("字幕_横幅");
    w.table({1}, {}, {true}, {true});
    w.s->时间 = 2.5f;  // already inside the 3-second warning
    w.speed(c.speed);
    w.frames(1);
    EXPECT_EQ(w.banners(w.s->图像_字幕_一大波僵尸正在接近), 1);
    // Read straight after the frame that showed the first banner, so the difference below is the
    // delay alone.
    const double shown = w.engine.time();
    ASSERT_TRUE(w.run_until([&] { return w.banners(w.s->图像_字幕_最后一波) > 0; }, 10));
    EXPECT_NEAR(w.engine.time() - shown, c.after, 0.05);
  }
}

TEST(SpawnerSubtitle, HugeWaveWarningComesOneSecondAheadWhenTheCountdownIsCut) {
  SpawnerLawn w;
  w.ui->物体_字幕 = w.engine.assets().prototype("字幕_横幅");
  w.table({1, 1}, {30}, {false, true});
  w.s->时间 = 0.1f;
  // Waits until wave 1 has finished spawning, so that clearing the field leaves no zombie still to
  // come.
  ASSERT_TRUE(w.run_until([&] { return w.s->波数 == 1 && !w.s->出兵状态; }, 3));
  w.clear_zombies();
  // The pause is 30 seconds, so a banner within 3 can only come from the cut countdown.
  ASSERT_TRUE(w.run_until([&] { return w.banners(w.s->图像_字幕_一大波僵尸正在接近) > 0; }, 3));
  const double shown = w.engine.time();
  ASSERT_TRUE(w.run_until([&] { return w.s->波数 == 2; }, 3));
  EXPECT_NEAR(w.engine.time() - shown, 1, 0.05);
}

TEST(SpawnerSubtitle, BannersStandInTheMiddleOfTheView) {
  SpawnerLawn w;
  w.ui->物体_字幕 = w.engine.assets().prototype("字幕_横幅");
  // Moved off the origin, so a banner placed at the world's centre would fail.
  w.engine.find("Main Camera")->set_position({1.5f, -0.5f, -10});
  w.s->字幕_准备();
  for (ObjectHandle h : w.engine.scene_objects())
    if (GameObject* o = h.get(); o && o->get_component<Data_字幕>()) {
      EXPECT_FLOAT_EQ(o->position().x, 1.5f);
      EXPECT_FLOAT_EQ(o->position().y, -0.5f);
    }
  // The loop above also passes when it finds no banner, so this count proves that there was one.
  EXPECT_EQ(w.banners(w.s->图像_字幕_准备), 1);
}

TEST(SpawnerSubtitle, GoldenTimeWarningStopsSunProduction) {
  SpawnerLawn w;
  w.ui->挑战关卡标签 = "黄金时间";
  w.s->字幕_一大波僵尸();
  EXPECT_TRUE(Mannger_游戏管理器::GetMannger->游戏规则_植物不生产阳光);
}

TEST(SpawnerSubtitle, FlagsMarkHugeWavesBehindTheBarAndASecondPressLaysNone) {
  SpawnerLawn w;
  std::vector<bool> huge(10, false);
  // Indexes count from 0: these are waves 5 and 10.
  huge[4] = huge[9] = true;
  w.table(std::vector<int>(10, 1), {}, huge);
  w.ui->物体_字幕 = w.engine.assets().prototype("字幕_横幅");
  w.speed(0);
  w.frames(1);
  GameObject* frame = w.s->UI_进度条框.get();
  ASSERT_TRUE(frame);
  const size_t kids = frame->children().size();
  w.s->开启刷怪器();
  w.seconds(0.6f);
  EXPECT_EQ(w.banners(w.s->图像_字幕_准备), 0);  // "准备" has come and gone
  w.s->开启刷怪器();  // the start button pressed twice
  w.frames(2);
  EXPECT_EQ(w.banners(w.s->图像_字幕_准备), 0);
  // Two huge waves give two flags, and the second press adds none.
  ASSERT_EQ(frame->children().size(), kids + 2);
  // Laid in order, each put first: wave 10's flag leads, wave 5's follows, the bar comes after.
  EXPECT_FLOAT_EQ(frame->child(0)->local_position().x, -150);
  // Wave 5 of 10 is halfway along the bar, so its flag stands at 0, 150 to the right of the last
  // one.
  EXPECT_FLOAT_EQ(frame->child(1)->local_position().x, 0);
  EXPECT_FLOAT_EQ(frame->child(1)->local_position().y, 25);
  EXPECT_EQ(frame->child(2)->name(), "进度");
}

}  // namespace
}  // namespace hr::test
