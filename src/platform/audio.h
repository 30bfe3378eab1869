// Sound output: clips loaded by name from the asset root's sounds/ folder, played on voices.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace hr {

// A loaded clip of one device; 0 is never a clip, so a default ClipId is the invalid one.
struct ClipId {
  uint32_t value = 0;

  bool valid() const { return value != 0; }
  explicit operator bool() const { return valid(); }
  friend bool operator==(const ClipId&, const ClipId&) = default;
};

// One playing (or paused) sound. A voice that has finished, or was stopped, is gone: its id then
// refers to nothing, even after its slot has been reused for a later sound (the generation differs).
struct VoiceId {
  uint32_t slot = 0;  // 0 is never a voice
  uint32_t generation = 0;

  bool valid() const { return slot != 0; }
  explicit operator bool() const { return valid(); }
  friend bool operator==(const VoiceId&, const VoiceId&) = default;
};

// What the game plays sound through. Every call is safe with an invalid or stale id (it does nothing),
// and volumes outside 0..1 are clamped.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Loads "folder/name.wav" under <asset root>/sounds/, once: later loads of the same name return the
  // same id. A missing or broken file gives the invalid id and one warning naming it, however often
  // it is asked for. Clips are PCM (8/16/24/32-bit) or float WAV files.
  virtual ClipId load(std::string_view clip_name) = 0;
  // Seconds the clip lasts, from its WAV header; 0 for the invalid id.
  virtual float clip_length(ClipId clip) const = 0;

  // Starts the clip at volume 0..1 (scaled by the master volume). Returns the invalid id when the
  // clip is invalid or every channel is busy: the sound is then simply not heard.
  virtual VoiceId play(ClipId clip, float volume, bool loop = false) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;
  virtual void set_volume(VoiceId voice, float volume) = 0;
  // True from play until the voice ends or is stopped, except while it is paused.
  virtual bool is_playing(VoiceId voice) const = 0;
  virtual bool is_paused(VoiceId voice) const = 0;

  // Multiplies every voice's volume, those already playing included. Starts at 1.
  virtual void set_master_volume(float volume) = 0;
  virtual float master_volume() const = 0;

  // Moves headless voices on by this much engine time, ending those whose clip has run out; a real
  // device plays in real time and ignores it. The frame loop calls it once a frame.
  virtual void advance(float seconds) = 0;

  // "sdl" or "null", for the log and for tests.
  virtual std::string_view backend() const = 0;
};

// SDL2_mixer output (44100 Hz stereo, 64 channels). When no audio device can be opened this logs why
// and returns the null device instead, so the game runs silent rather than failing.
std::unique_ptr<AudioDevice> create_sdl_audio(const std::filesystem::path& asset_root);
// Headless output: plays nothing, but reads each clip's header so lengths and voice lifetimes match.
std::unique_ptr<AudioDevice> create_null_audio(const std::filesystem::path& asset_root);

}  // namespace hr
