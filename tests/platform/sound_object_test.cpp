// Sound objects live exactly as long as their clip, on engine time; a missing clip goes at once.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/sound_object.h"
#include "support/game_fixture.h"

namespace hr::test {
namespace {

TEST(SoundObjects, DestroyedAfterTheirClipsLength) {
  GameFixture f;
  const float length = f.engine.audio().clip_length(f.engine.audio().load("ui/sun_collect.wav"));
  ASSERT_GT(length, 0.1f);
  GameObject* o = spawn_sound_object("ui/sun_collect.wav", 0.5f);
  EXPECT_EQ(o->tag(), "音效");
  const ObjectHandle h = o->handle();
  f.seconds(length - 0.05f);
  EXPECT_TRUE(h);
  f.seconds(0.1f);
  EXPECT_FALSE(h);
}

TEST(SoundObjects, MissingClipPlaysNothingAndGoesAtOnce) {
  GameFixture f;
  const ObjectHandle h = spawn_sound_object("没有/这个.wav", 1)->handle();
  f.frames(1);
  EXPECT_FALSE(h);
}

TEST(SoundObjects, LoopingSourcePlaysPausesAndStops) {
  GameFixture f;
  GameObject* o = f.engine.create_object("ghost");
  auto src = std::make_unique<AudioSource>();
  src->clip = "music/day_loop.wav";
  auto* s = static_cast<AudioSource*>(o->add_component(std::move(src)));
  s->play();
  f.seconds(20);  // longer than the clip: it loops
  EXPECT_TRUE(s->is_playing());
  s->pause();
  EXPECT_FALSE(s->is_playing());
  s->play();
  EXPECT_TRUE(s->is_playing());
  s->stop();
  EXPECT_FALSE(s->is_playing());
}

}  // namespace
}  // namespace hr::test
