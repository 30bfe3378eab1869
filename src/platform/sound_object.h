// Sound on objects: one-shot sound objects that go away after their clip, and a looping source.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/names.h"

namespace hr {

class GameObject;

// The loaded sound components of a scene by the clip they were loaded with, so that a cap on the
// copies of one clip looks at that clip's own components, not at the whole scene. Entries of
// components gone without a destruction step test empty.
class SoundIndex {
 public:
  // Returns the index's own copy of `clip`, which lives as long as the index: a component keeps
  // it to find its entry again without a string of its own.
  const std::string* add(std::string_view clip, const Component& c);
  void remove(std::string_view clip, const Component& c);
  // nullptr when no component was ever loaded with `clip`.
  const std::vector<ComponentRefBase>* find(std::string_view clip) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<ComponentRefBase>, Hash, std::equal_to<>> m_by_clip;
};

// Plays `clip` once when loaded; its object is destroyed after the clip's length of engine time
// (at once for a missing clip, which plays nothing).
class SoundObject : public Component {
  HR_COMPONENT(SoundObject, Component)
 public:
  static void reflect(TypeBuilder<SoundObject>& b);
  // Interned: a sound spawned per hit copies no text.
  Name clip;
  float volume = 1;

  void on_load() override;
  void on_destroy() override;
  float length() const { return m_length; }
  bool is_playing() const;

 private:
  VoiceId m_voice;
  float m_length = 0;
  const std::string* m_indexed = nullptr;  // the clip it sits under in the sound index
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
  void index_clip();
  VoiceId m_voice;
  const std::string* m_indexed = nullptr;  // the clip it sits under in the sound index, if any
};

// A new scene object tagged "音效" carrying a SoundObject for `clip`.
GameObject* spawn_sound_object(std::string_view clip, float volume);

}  // namespace hr
