// One-shot sound objects and looping sources.
#include "platform/sound_object.h"

#include "platform/engine.h"
#include "platform/object.h"

namespace hr {

// Registers sound components by clip and drives their voices on the audio device. Loading a
// component adds it to the engine's SoundIndex, and destruction takes it out again through the
// pointer that add returned, so a later change of the component's own clip cannot lose the entry.
// A SoundObject plays from on_load and schedules the end of its object there, while an AudioSource
// holds on to one voice that play, pause and stop act on.
const std::string* SoundIndex::add(std::string_view clip, const Component& c) {
  auto it = m_by_clip.find(clip);
  if (it == m_by_clip.end()) it = m_by_clip.emplace(std::string(clip), std::vector<ComponentRefBase>{}).first;
  auto& list = it->second;
  // Drop the entries of components gone without a destruction step (a failed scene load).
  std::erase_if(list, [](const ComponentRefBase& r) { return !r.get_base(); });
  list.emplace_back(&c);
  // The key of a map node keeps its address through rehashing and no clip is ever erased, so this
  // pointer holds even after the clip's list has emptied.
  return &it->first;
}

void SoundIndex::remove(std::string_view clip, const Component& c) {
  auto it = m_by_clip.find(clip);
  if (it == m_by_clip.end()) return;
  const ComponentRefBase ref(&c);
  auto& list = it->second;
  // Order in the list carries no meaning, so the last entry fills the gap: removing A from A, B, C
  // leaves C, B.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == ref) {
      list[i] = list.back();
      list.pop_back();
      return;
    }
}

const std::vector<ComponentRefBase>* SoundIndex::find(std::string_view clip) const {
  auto it = m_by_clip.find(clip);
  return it == m_by_clip.end() ? nullptr : &it->second;
}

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
  // A clip that failed to load is indexed as well, so on_destroy has an entry to remove whether or
  // not a voice started.
  m_indexed = e.sounds().add(clip, *this);
  e.destroy(&game_object(), m_length);
}

bool SoundObject::is_playing() const { return m_voice && Engine::current()->audio().is_playing(m_voice); }

void SoundObject::on_destroy() {
  Engine& e = *Engine::current();
  if (m_indexed) e.sounds().remove(*m_indexed, *this);
  m_indexed = nullptr;
  if (m_voice) e.audio().stop(m_voice);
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

void AudioSource::index_clip() {
  // Compares text rather than pointers, since m_indexed points at the index's copy. The old entry
  // must go before add overwrites m_indexed, the only record of where it sits.
  if (m_indexed && *m_indexed == clip) return;
  SoundIndex& index = Engine::current()->sounds();
  if (m_indexed) index.remove(*m_indexed, *this);
  m_indexed = index.add(clip, *this);
}

void AudioSource::on_load() {
  index_clip();
  if (play_on_load) play();
}
void AudioSource::on_destroy() {
  if (m_indexed) Engine::current()->sounds().remove(*m_indexed, *this);
  m_indexed = nullptr;
  stop();
}

void AudioSource::play() {
  // Before on_load m_indexed is null, so an early play registers nothing and leaves that to
  // on_load.
  if (m_indexed) index_clip();  // the clip may have been changed since the load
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
  s->clip = clip;
  s->volume = volume;
  o->add_component(std::move(s));
  return o;
}

}  // namespace hr
