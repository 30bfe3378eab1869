// Sound output: the WAV header reader, the clip cache both devices share, the SDL2_mixer device and
// the headless one.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/loaded_library.h"
#include "platform/log.h"

namespace hr {
namespace {

float clamp01(float v) {
  // NaN compares false everywhere, so it ends up silent rather than loud.
  if (!(v > 0.0f)) return 0.0f;
  return v < 1.0f ? v : 1.0f;
}

// ---- WAV header ------------------------------------------------------------------------------

struct WavInfo {
  uint32_t sample_rate = 0;
  uint16_t channels = 0;
  uint16_t block_align = 0;
  uint64_t frames = 0;
};

uint16_t read_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t read_u32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Returns an empty string and fills `out` for a playable file, else what is wrong with it. Both devices
// check this before playing anything, so a file the headless run accepts is one the mixer can play,
// and a cut-off file is refused instead of being played short.
std::string parse_wav(const std::vector<uint8_t>& bytes, WavInfo& out) {
  const size_t size = bytes.size();
  const uint8_t* b = bytes.data();
  if (size < 12) return "too short to be a WAV file (" + std::to_string(size) + " bytes)";
  if (std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return "not a RIFF/WAVE file";

  bool have_fmt = false;
  bool have_data = false;
  uint16_t tag = 0, bits = 0;
  uint64_t data_bytes = 0;
  uint64_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = b + pos;
    const uint64_t chunk_size = read_u32(chunk + 4);
    const uint64_t body = pos + 8;
    const uint64_t available = size - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunk_size < 16) return "fmt chunk too small (" + std::to_string(chunk_size) + " bytes)";
      if (chunk_size > available) return "truncated fmt chunk";
      const uint8_t* f = b + body;
      tag = read_u16(f);
      out.channels = read_u16(f + 2);
      out.sample_rate = read_u32(f + 4);
      out.block_align = read_u16(f + 12);
      bits = read_u16(f + 14);
      // WAVE_FORMAT_EXTENSIBLE keeps the real encoding in the first two bytes of its sub-format GUID.
      if (tag == 0xFFFE) tag = chunk_size >= 40 ? read_u16(f + 24) : 0;
      have_fmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (chunk_size > available) {
        return "truncated: the data chunk declares " + std::to_string(chunk_size) + " bytes but only " +
               std::to_string(available) + " follow";
      }
      data_bytes = chunk_size;
      have_data = true;
    }
    pos = body + chunk_size + (chunk_size & 1);  // chunks are padded to even sizes
  }

  if (!have_fmt) return "no fmt chunk";
  if (!have_data) return "no data chunk";
  const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool float32 = tag == 3 && bits == 32;
  if (!pcm && !float32) {
    return "unsupported encoding (format tag " + std::to_string(tag) + ", " + std::to_string(bits) + " bits)";
  }
  if (out.channels == 0) return "no channels";
  if (out.sample_rate == 0) return "sample rate 0";
  if (out.block_align != out.channels * (bits / 8)) return "block alignment does not match channels and bits";
  out.frames = data_bytes / out.block_align;
  if (out.frames == 0) return "no samples";
  return {};
}

// ---- The clip cache both devices share -------------------------------------------------------

class ClipCacheDevice : public AudioDevice {
 public:
  explicit ClipCacheDevice(std::filesystem::path asset_root) : m_sounds_dir(std::move(asset_root) / "sounds") {}

  ClipId load(std::string_view clip_name) final {
    // Looked up by the view: a clip already known costs no string.
    if (auto it = m_by_name.find(clip_name); it != m_by_name.end()) return it->second;
    std::string name(clip_name);
    // The result is cached whether or not it loaded, so a missing clip is reported only once.
    const ClipId id = load_uncached(name);
    m_by_name.emplace(std::move(name), id);
    return id;
  }

  float clip_length(ClipId clip) const final {
    return clip.valid() && clip.value <= m_lengths.size() ? m_lengths[clip.value - 1] : 0.0f;
  }

  void set_master_volume(float volume) override { m_master = clamp01(volume); }
  float master_volume() const final { return m_master; }

 protected:
  // Called once per clip that passed the header check; index is the clip's place (id - 1). Returns
  // false with a reason when the backend cannot use it.
  virtual bool accept_clip(size_t index, const std::vector<uint8_t>& bytes, std::string& error) = 0;

  float m_master = 1.0f;

 private:
  ClipId load_uncached(const std::string& name) {
    const std::filesystem::path path = m_sounds_dir / name;
    auto fail = [&](const std::string& fault) {
      log_warning("sound '" + name + "' (" + path.string() + "): " + fault);
      return ClipId{};
    };
    if (name.empty()) return fail("empty clip name");

    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return fail("file not found");
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail("cannot read the file");

    WavInfo info;
    if (std::string fault = parse_wav(bytes, info); !fault.empty()) return fail(fault);
    std::string error;
    if (!accept_clip(m_lengths.size(), bytes, error)) return fail(error);

    m_lengths.push_back(static_cast<float>(static_cast<double>(info.frames) / info.sample_rate));
    return ClipId{static_cast<uint32_t>(m_lengths.size())};
  }

  std::filesystem::path m_sounds_dir;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, ClipId, NameHash, std::equal_to<>> m_by_name;
  std::vector<float> m_lengths;  // by clip id - 1
};

// ---- Headless --------------------------------------------------------------------------------

class NullAudio final : public ClipCacheDevice {
 public:
  using ClipCacheDevice::ClipCacheDevice;

  VoiceId play(ClipId clip, float volume, bool loop) override {
    if (clip_length(clip) <= 0.0f) return {};
    size_t slot;
    if (!m_free.empty()) {
      slot = m_free.back();
      m_free.pop_back();
    } else {
      slot = m_voices.size();
      m_voices.emplace_back();
    }
    Voice& v = m_voices[slot];
    v.active = true;
    v.paused = false;
    v.loop = loop;
    v.length = clip_length(clip);
    v.position = 0.0f;
    v.volume = clamp01(volume);
    return VoiceId{static_cast<uint32_t>(slot + 1), v.generation};
  }

  void stop(VoiceId voice) override {
    if (Voice* v = find(voice)) end(*v);
  }
  void pause(VoiceId voice) override {
    if (Voice* v = find(voice)) v->paused = true;
  }
  void resume(VoiceId voice) override {
    if (Voice* v = find(voice)) v->paused = false;
  }
  void set_volume(VoiceId voice, float volume) override {
    if (Voice* v = find(voice)) v->volume = clamp01(volume);
  }
  bool is_playing(VoiceId voice) const override {
    const Voice* v = find(voice);
    return v && !v->paused;
  }
  bool is_paused(VoiceId voice) const override {
    const Voice* v = find(voice);
    return v && v->paused;
  }

  void advance(float seconds) override {
    if (!(seconds > 0.0f)) return;
    for (Voice& v : m_voices) {
      if (!v.active || v.paused) continue;
      v.position += seconds;
      if (v.position < v.length) continue;
      if (v.loop) {
        v.position = std::fmod(v.position, v.length);
      } else {
        end(v);
      }
    }
  }

  std::string_view backend() const override { return "null"; }

 protected:
  bool accept_clip(size_t, const std::vector<uint8_t>&, std::string&) override { return true; }

 private:
  struct Voice {
    uint32_t generation = 1;
    bool active = false;
    bool paused = false;
    bool loop = false;
    float length = 0.0f;
    float position = 0.0f;
    float volume = 0.0f;
  };

  Voice* find(VoiceId id) {
    return const_cast<Voice*>(static_cast<const NullAudio*>(this)->find(id));
  }
  const Voice* find(VoiceId id) const {
    if (id.slot == 0 || id.slot > m_voices.size()) return nullptr;
    const Voice& v = m_voices[id.slot - 1];
    return v.active && v.generation == id.generation ? &v : nullptr;
  }
  void end(Voice& v) {
    v.active = false;
    ++v.generation;  // stale ids stop matching once the slot is reused
    m_free.push_back(static_cast<size_t>(&v - m_voices.data()));
  }

  std::vector<Voice> m_voices;  // by slot - 1
  std::vector<size_t> m_free;
};

// ---- SDL2_mixer ------------------------------------------------------------------------------

constexpr int kSdlChannels = 64;
// The mixer's channels are process-wide, so only one device may own them at a time.
bool g_sdl_device_open = false;

// SDL2_mixer is loaded when a device opens, not at start: a run that never opens one (headless)
// loads neither it nor the many codec libraries it brings.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

struct MixerApi {
  decltype(&Mix_OpenAudio) open_audio = nullptr;
  decltype(&Mix_CloseAudio) close_audio = nullptr;
  decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
  decltype(&Mix_LoadWAV_RW) load_wav_rw = nullptr;
  decltype(&Mix_FreeChunk) free_chunk = nullptr;
  decltype(&Mix_PlayChannel) play_channel = nullptr;
  decltype(&Mix_HaltChannel) halt_channel = nullptr;
  decltype(&Mix_Pause) pause = nullptr;
  decltype(&Mix_Resume) resume = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_Paused) paused = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
};

// The mixer's functions, loaded on the first call and kept; null, with the reason, if it cannot be.
const MixerApi* load_mixer(std::string& error) {
  return load_api<MixerApi>(kMixerLibrary, [](LoadedLibrary& library, MixerApi& m) {
    library.get(m.open_audio, "Mix_OpenAudio");
    library.get(m.close_audio, "Mix_CloseAudio");
    library.get(m.allocate_channels, "Mix_AllocateChannels");
    library.get(m.load_wav_rw, "Mix_LoadWAV_RW");
    library.get(m.free_chunk, "Mix_FreeChunk");
    library.get(m.play_channel, "Mix_PlayChannel");
    library.get(m.halt_channel, "Mix_HaltChannel");
    library.get(m.pause, "Mix_Pause");
    library.get(m.resume, "Mix_Resume");
    library.get(m.playing, "Mix_Playing");
    library.get(m.paused, "Mix_Paused");
    library.get(m.volume, "Mix_Volume");
  }, error);
}

class SdlAudio final : public ClipCacheDevice {
 public:
  using ClipCacheDevice::ClipCacheDevice;

  // Opens the mixer; on failure returns false with the reason and leaves nothing open.
  bool open(std::string& error) {
    if (g_sdl_device_open) {
      error = "another audio device is already open";
      return false;
    }
    m_mix = load_mixer(error);
    if (!m_mix) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    if (m_mix->open_audio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      error = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    m_channels.resize(static_cast<size_t>(m_mix->allocate_channels(kSdlChannels)));
    m_open = true;
    g_sdl_device_open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    log_info(std::string("audio: SDL2_mixer on driver ") + (driver ? driver : "?") + ", " +
             std::to_string(m_channels.size()) + " channels");
    return true;
  }

  ~SdlAudio() override {
    if (!m_open) return;
    m_mix->halt_channel(-1);
    for (Mix_Chunk* chunk : m_chunks) m_mix->free_chunk(chunk);
    m_mix->close_audio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_sdl_device_open = false;
  }

  VoiceId play(ClipId clip, float volume, bool loop) override {
    if (!clip.valid() || clip.value > m_chunks.size()) return {};
    // We pick the channel ourselves so its volume is set before the first sample is mixed.
    // Mix_Playing is true for paused channels too, so a paused voice keeps its channel.
    for (size_t c = 0; c < m_channels.size(); ++c) {
      const int ch = static_cast<int>(c);
      if (m_mix->playing(ch)) continue;
      Channel& state = m_channels[c];
      state.volume = clamp01(volume);
      ++state.generation;
      apply_volume(ch);
      if (m_mix->play_channel(ch, m_chunks[clip.value - 1], loop ? -1 : 0) < 0) return {};
      return VoiceId{static_cast<uint32_t>(c + 1), state.generation};
    }
    return {};
  }

  void stop(VoiceId voice) override {
    if (int ch = channel_of(voice); ch >= 0) m_mix->halt_channel(ch);
  }
  void pause(VoiceId voice) override {
    if (int ch = channel_of(voice); ch >= 0) m_mix->pause(ch);
  }
  void resume(VoiceId voice) override {
    if (int ch = channel_of(voice); ch >= 0) m_mix->resume(ch);
  }
  void set_volume(VoiceId voice, float volume) override {
    if (int ch = channel_of(voice); ch >= 0) {
      m_channels[static_cast<size_t>(ch)].volume = clamp01(volume);
      apply_volume(ch);
    }
  }
  bool is_playing(VoiceId voice) const override {
    const int ch = channel_of(voice);
    return ch >= 0 && m_mix->playing(ch) && !m_mix->paused(ch);
  }
  bool is_paused(VoiceId voice) const override {
    const int ch = channel_of(voice);
    return ch >= 0 && m_mix->playing(ch) && m_mix->paused(ch);
  }

  void set_master_volume(float volume) override {
    ClipCacheDevice::set_master_volume(volume);
    for (size_t c = 0; c < m_channels.size(); ++c) apply_volume(static_cast<int>(c));
  }

  void advance(float) override {}
  std::string_view backend() const override { return "sdl"; }

 protected:
  bool accept_clip(size_t index, const std::vector<uint8_t>& bytes, std::string& error) override {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw && m_mix ? m_mix->load_wav_rw(rw, 1) : nullptr;
    if (!chunk) {
      error = std::string("the mixer cannot decode it: ") + Mix_GetError();
      return false;
    }
    if (m_chunks.size() <= index) m_chunks.resize(index + 1, nullptr);
    m_chunks[index] = chunk;
    return true;
  }

 private:
  struct Channel {
    uint32_t generation = 0;
    float volume = 1.0f;
  };

  // The channel a voice still owns, or -1 when the id is invalid or the channel has been reused.
  int channel_of(VoiceId voice) const {
    if (voice.slot == 0 || voice.slot > m_channels.size()) return -1;
    return m_channels[voice.slot - 1].generation == voice.generation ? static_cast<int>(voice.slot - 1) : -1;
  }
  void apply_volume(int ch) {
    const float v = m_channels[static_cast<size_t>(ch)].volume * m_master;
    m_mix->volume(ch, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
  }

  const MixerApi* m_mix = nullptr;
  bool m_open = false;
  std::vector<Channel> m_channels;   // by channel number
  std::vector<Mix_Chunk*> m_chunks;  // by clip id - 1
};

}  // namespace

std::unique_ptr<AudioDevice> create_null_audio(const std::filesystem::path& asset_root) {
  return std::make_unique<NullAudio>(asset_root);
}

std::unique_ptr<AudioDevice> create_sdl_audio(const std::filesystem::path& asset_root) {
  auto device = std::make_unique<SdlAudio>(asset_root);
  std::string error;
  if (device->open(error)) return device;
  log_warning("audio: cannot open a sound device (" + error + "); the game runs silent");
  return create_null_audio(asset_root);
}

}  // namespace hr
