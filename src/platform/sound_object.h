// Sound on objects: one-shot sound objects that go away after their clip, and a looping source.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/component.h"

namespace hr {

class GameObject;

// Plays `clip` once when loaded; its object is destroyed after the clip's length of engine time
// (at once for a missing clip, which plays nothing).
class SoundObject : public Component {
  HR_COMPONENT(SoundObject, Component)
 public:
  static void reflect(TypeBuilder<SoundObject>& b);
  std::string clip;
  float volume = 1;

  void on_load() override;
  void on_destroy() override;
  float length() const { return m_length; }
  bool is_playing() const;

 private:
  VoiceId m_voice;
  float m_length = 0;
};

// A source of its own that plays, pauses and stops a (usually looping) clip.
class AudioSource : public Component {
  HR_COMPONENT(AudioSource, Component)
 public:
  static void reflect(TypeBuilder<AudioSource>& b);
  std::string clip;
  float volume = 1;
  bool loop = true;
  bool play_on_load = false;

  void on_load() override;
  void on_destroy() override;
  void play();
  void pause();
  void stop();
  void set_volume(float v);
  bool is_playing() const;

 private:
  VoiceId m_voice;
};

// A new scene object tagged "音效" carrying a SoundObject for `clip`.
GameObject* spawn_sound_object(std::string_view clip, float volume);

}  // namespace hr
