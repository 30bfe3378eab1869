// One-shot sounds: tagged objects that live as long as their clip, at most eight per clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/输出.h"
#include "platform/audio.h"
#include "platform/settings_store.h"
#include "platform/sound_object.h"
#include "support/game_fixture.h"

namespace hr::test {
namespace {

std::vector<SoundObject*> playing(Engine& e, const std::string& clip) {
  std::vector<GameObject*> all;
  e.find_with_tag("音效", all);
  std::vector<SoundObject*> out;
  for (GameObject* o : all)
    if (auto* s = o->get_component<SoundObject>(); s && s->clip == clip && !o->is_destroy_pending())
      out.push_back(s);
  return out;
}

TEST(DamageSound, EightCopiesOfAClipAtOnceAndOthersUnaffected) {
  GameFixture f;
  for (int i = 0; i < 9; ++i) 输出::输出_音效("zombie/bite1.wav");
  EXPECT_EQ(playing(f.engine, "zombie/bite1.wav").size(), 8u);
  for (SoundObject* s : playing(f.engine, "zombie/bite1.wav")) EXPECT_TRUE(s->is_playing());
  输出::输出_音效("zombie/bite2.wav");
  EXPECT_EQ(playing(f.engine, "zombie/bite2.wav").size(), 1u);
  f.frames(1);
  EXPECT_EQ(playing(f.engine, "zombie/bite1.wav").size(), 8u);
  输出::输出_音效("zombie/bite1.wav");
  EXPECT_EQ(playing(f.engine, "zombie/bite1.wav").size(), 8u);
  // Sound objects made by other means count too.
  spawn_sound_object("zombie/bite2.wav", 1);
  for (int i = 0; i < 8; ++i) 输出::输出_音效("zombie/bite2.wav");
  EXPECT_EQ(playing(f.engine, "zombie/bite2.wav").size(), 8u);  // the two earlier ones and six more
}

TEST(DamageSound, ObjectsLiveForTheClipsLengthAndFreeTheirPlace) {
  GameFixture f;
  const float length = f.engine.audio().clip_length(f.engine.audio().load("zombie/bite1.wav"));
  ASSERT_GT(length, 0.05f);
  for (int i = 0; i < 8; ++i) 输出::输出_音效("zombie/bite1.wav");
  f.seconds(length - 0.03f);
  EXPECT_EQ(playing(f.engine, "zombie/bite1.wav").size(), 8u);
  f.seconds(0.06f);
  EXPECT_TRUE(playing(f.engine, "zombie/bite1.wav").empty());
  输出::输出_音效("zombie/bite1.wav");
  EXPECT_EQ(playing(f.engine, "zombie/bite1.wav").size(), 1u);
}

TEST(DamageSound, VolumeFromSettingsAndMissingClipsPlayNothing) {
  GameFixture f;
  输出::输出_音效("ui/button.wav");
  ASSERT_EQ(playing(f.engine, "ui/button.wav").size(), 1u);
  EXPECT_FLOAT_EQ(playing(f.engine, "ui/button.wav")[0]->volume, 1);
  f.engine.settings().set_float("音效量", 0.25f);
  输出::输出_音效("ui/pause.wav");
  ASSERT_EQ(playing(f.engine, "ui/pause.wav").size(), 1u);
  EXPECT_FLOAT_EQ(playing(f.engine, "ui/pause.wav")[0]->volume, 0.25f);

  // A sound template plays its clip.
  输出::输出_音效("音效_忍者僵尸烟雾弹");
  EXPECT_EQ(playing(f.engine, "zombie/smoke_bomb.wav").size(), 1u);

  std::vector<GameObject*> before, after;
  f.engine.find_with_tag("音效", before);
  输出::输出_音效("");
  输出::输出_音效("没有/这个.wav");
  f.engine.find_with_tag("音效", after);
  EXPECT_EQ(after.size(), before.size());
}

// Only active objects tagged "音效" count, each by the sound it plays (a source before a one-shot),
// and a destroyed one frees its place.
TEST(DamageSound, OnlyActiveTaggedSoundsCountTowardsTheCap) {
  GameFixture f;
  const std::string clip = "zombie/bite1.wav";
  GameObject* untagged = f.engine.create_object("无标签");
  auto one_shot = std::make_unique<SoundObject>();
  one_shot->clip = clip;
  untagged->add_component(std::move(one_shot));
  spawn_sound_object(clip, 1)->set_active(false);
  GameObject* source = f.engine.create_object("音源");
  source->set_tag("音效");
  auto loop = std::make_unique<AudioSource>();
  loop->clip = clip;
  source->add_component(std::move(loop));

  for (int i = 0; i < 9; ++i) 输出::输出_音效(clip);
  EXPECT_EQ(playing(f.engine, clip).size(), 7u);  // the source and seven one-shots
  f.engine.destroy(source);
  f.frames(1);
  输出::输出_音效(clip);
  输出::输出_音效(clip);
  EXPECT_EQ(playing(f.engine, clip).size(), 8u);
}

}  // namespace
}  // namespace hr::test
