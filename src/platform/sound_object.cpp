// One-shot sound objects and looping sources.
#include "platform/sound_object.h"

#include "platform/engine.h"
#include "platform/object.h"

namespace hr {

void SoundObject::reflect(TypeBuilder<SoundObject>& b) {
  HR_FIELD(b, clip);
  HR_FIELD(b, volume);
}

void SoundObject::on_load() {
  Engine& e = *Engine::current();
  AudioDevice& audio = e.audio();
  const ClipId id = audio.load(clip);
  m_length = audio.clip_length(id);
  if (id) m_voice = audio.play(id, volume);
  e.destroy(&game_object(), m_length);
}

bool SoundObject::is_playing() const { return m_voice && Engine::current()->audio().is_playing(m_voice); }

void SoundObject::on_destroy() {
  if (m_voice) Engine::current()->audio().stop(m_voice);
}

void AudioSource::reflect(TypeBuilder<AudioSource>& b) {
  HR_FIELD(b, clip);
  HR_FIELD(b, volume);
  HR_FIELD(b, loop);
  HR_FIELD(b, play_on_load);
  HR_METHOD(b, play);
  HR_METHOD(b, pause);
  HR_METHOD(b, stop);
}

void AudioSource::on_load() {
  if (play_on_load) play();
}
void AudioSource::on_destroy() { stop(); }

void AudioSource::play() {
  AudioDevice& audio = Engine::current()->audio();
  if (m_voice && audio.is_paused(m_voice)) {
    audio.resume(m_voice);
    return;
  }
  if (m_voice && audio.is_playing(m_voice)) return;
  const ClipId id = audio.load(clip);
  if (id) m_voice = audio.play(id, volume, loop);
}
void AudioSource::pause() {
  if (m_voice) Engine::current()->audio().pause(m_voice);
}
void AudioSource::stop() {
  if (m_voice) Engine::current()->audio().stop(m_voice);
  m_voice = {};
}
void AudioSource::set_volume(float v) {
  volume = v;
  if (m_voice) Engine::current()->audio().set_volume(m_voice, v);
}
bool AudioSource::is_playing() const { return m_voice && Engine::current()->audio().is_playing(m_voice); }

GameObject* spawn_sound_object(std::string_view clip, float volume) {
  Engine& e = *Engine::current();
  GameObject* o = e.create_object("音效");
  o->set_tag("音效");
  auto s = std::make_unique<SoundObject>();
  s->clip = std::string(clip);
  s->volume = volume;
  o->add_component(std::move(s));
  return o;
}

}  // namespace hr
