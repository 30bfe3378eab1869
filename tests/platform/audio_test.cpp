// Tests of sound output: clip loading and lengths, broken files, voice lifetimes, both devices.
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"

namespace hr {
namespace {

namespace fs = std::filesystem;

// Builds WAV files byte by byte, writes them under a temporary folder and plays them through the
// silent and the SDL device. The fixture gives each test its own folder and captures the log, so a
// test can check what a failed load reports as well as what it returns. Tests that concern both
// devices loop over one table of factories; those about elapsed time use the silent device, whose
// clock moves only when a test advances it. The last test reads the shipped sounds instead of
// built ones. A voice or clip is judged only through the ids the device hands out.
fs::path source_assets() {
#ifdef HEDGEROW_SOURCE_ASSETS
  return HEDGEROW_SOURCE_ASSETS;
#else
  return fs::path(__FILE__).parent_path() / ".." / ".." / "assets";
#endif
}

// Low byte first, as RIFF wants, whatever the host's byte order: 22050 is 0x5622 and goes out as
// 22 56.
void put16(std::string& s, uint16_t v) { s.append({char(v & 0xFF), char(v >> 8)}); }
void put32(std::string& s, uint32_t v) {
  put16(s, uint16_t(v & 0xFFFF));
  put16(s, uint16_t(v >> 16));
}
// The size field holds the body's length without the pad byte, while the next chunk starts after
// it: the 7 bytes of "INFOabc" are written as size 7 and take up 8. Exactly four characters of the
// id are copied, so "fmt " needs its trailing space.
void chunk(std::string& s, const char* id, const std::string& body) {
  s.append(id, 4);
  put32(s, uint32_t(body.size()));
  s += body;
  if (body.size() % 2) s += '\0';
}

struct WavLayout {
  uint16_t tag = 1;  // 1 PCM, 3 float
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  uint32_t frames = 0;
  std::string extra_chunk_before_fmt;  // a "LIST" body, odd sizes test the pad byte
};

// A quiet sine, so the mixer has real samples to decode.
std::string make_wav(const WavLayout& w) {
  // Bytes per frame over all channels: 24-bit stereo gives 2 * 3 = 6. A 4-bit layout gives 0,
  // which leaves the data chunk empty.
  const uint16_t block = uint16_t(w.channels * (w.bits / 8));
  std::string fmt;
  put16(fmt, w.tag);
  put16(fmt, w.channels);
  put32(fmt, w.rate);
  put32(fmt, w.rate * block);
  put16(fmt, block);
  put16(fmt, w.bits);
  std::string data(size_t(w.frames) * block, '\0');
  // Only 16-bit PCM gets the sine; every other layout keeps zero bytes, enough for tests that look
  // at headers and lengths.
  for (uint32_t i = 0; i < w.frames && w.tag == 1 && w.bits == 16; ++i) {
    const int16_t v = int16_t(3000 * std::sin(i * 0.1));
    for (uint16_t c = 0; c < w.channels; ++c) {
      // Samples are interleaved: in stereo, frame 5 of channel 1 is sample 5 * 2 + 1 = 11 and
      // starts at byte 22.
      data[(size_t(i) * w.channels + c) * 2] = char(v & 0xFF);
      data[(size_t(i) * w.channels + c) * 2 + 1] = char((v >> 8) & 0xFF);
    }
  }
  std::string body = "WAVE";
  // Pushes the format chunk away from its usual offset, so a reader has to walk the chunks to find
  // it.
  if (!w.extra_chunk_before_fmt.empty()) chunk(body, "LIST", w.extra_chunk_before_fmt);
  chunk(body, "fmt ", fmt);
  chunk(body, "data", data);
  std::string out = "RIFF";
  // The RIFF size counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the size itself.
  put32(out, uint32_t(body.size()));
  return out + body;
}

using Factory = std::function<std::unique_ptr<AudioDevice>(const fs::path&)>;
const std::vector<std::pair<const char*, Factory>> kBackends = {{"null", create_null_audio},
                                                                {"sdl", create_sdl_audio}};

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 0 keeps a driver already chosen in the environment. Afterwards the variable is set in
    // either case, which the tests that build a string from getenv rely on, since a null there
    // would be undefined behaviour.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The process id and the test's name keep tests running in parallel out of each other's
    // folders.
    m_root = fs::temp_directory_path() /
             ("hr_audio_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_root / "sounds");
    log_set_min_level(LogLevel::Error);
    log_capture(true);
    log_clear_captured();
  }
  void TearDown() override {
    log_capture(false);
    log_clear_captured();
    log_set_min_level(LogLevel::Info);
    // With an error code, remove_all reports a failed cleanup there instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(m_root, ec);
  }

  void write(const std::string& name, const std::string& bytes) {
    const fs::path p = m_root / "sounds" / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  // Captured lines that mention `text`.
  static std::vector<std::string> lines_with(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : log_captured())
      if (line.find(text) != std::string::npos) out.push_back(line);
    return out;
  }

  fs::path m_root;
};

TEST_F(AudioTest, LengthComesFromTheHeaderWhateverTheLayout) {
  struct Case {
    const char* name;
    WavLayout layout;
    float seconds;
  };
  // Seconds are frames over rate, whatever the sample size: 12000 frames at 48000 Hz last 0.25 s
  // although they fill 72000 bytes. The last case puts an odd-sized chunk before the format, so
  // its length is found only if the pad byte is skipped.
  const Case cases[] = {
      {"mono16.wav", {1, 1, 22050, 16, 11025, ""}, 0.5f},
      {"stereo16.wav", {1, 2, 44100, 16, 44100, ""}, 1.0f},
      {"mono8.wav", {1, 1, 8000, 8, 2000, ""}, 0.25f},
      {"pcm24.wav", {1, 2, 48000, 24, 12000, ""}, 0.25f},
      {"float.wav", {3, 1, 16000, 32, 4000, ""}, 0.25f},
      {"odd_list_chunk.wav", {1, 1, 22050, 16, 4410, "INFOabc"}, 0.2f},
  };
  for (const Case& c : cases) write(c.name, make_wav(c.layout));

  for (const auto& [backend, make] : kBackends) {
    auto audio = make(m_root);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(backend) + " " + c.name);
      const ClipId id = audio->load(c.name);
      ASSERT_TRUE(id.valid());
      EXPECT_NEAR(audio->clip_length(id), c.seconds, 1e-6);
      EXPECT_EQ(audio->load(c.name), id) << "a second load returns the cached clip";
    }
    EXPECT_TRUE(lines_with(".wav").empty());
  }
}

TEST_F(AudioTest, MissingClipIsInvalidAndReportedOnce) {
  for (const auto& [backend, make] : kBackends) {
    SCOPED_TRACE(backend);
    // Each device has to report the clip itself, so the line left by the one before must not
    // count.
    log_clear_captured();
    auto audio = make(m_root);
    const ClipId a = audio->load("zombie/nope.wav");
    const ClipId b = audio->load("zombie/nope.wav");
    EXPECT_FALSE(a.valid());
    EXPECT_FALSE(b.valid());
    EXPECT_EQ(audio->clip_length(a), 0.0f);
    EXPECT_EQ(lines_with("zombie/nope.wav").size(), 1u);
    // Playing it is silently nothing.
    const VoiceId v = audio->play(a, 1.0f);
    EXPECT_FALSE(v.valid());
    EXPECT_FALSE(audio->is_playing(v));
    // Every control has to accept an id that never named a voice.
    audio->stop(v);
    audio->pause(v);
    audio->resume(v);
    audio->set_volume(v, 0.5f);
    EXPECT_FALSE(audio->load("").valid());
  }
}

TEST_F(AudioTest, BrokenFilesAreRejectedByNameAndFault) {
  const std::string good = make_wav({1, 1, 22050, 16, 2205, ""});
  std::string no_data = "RIFF";
  {
    // In a file without extra chunks the format body starts at byte 20: 12 bytes of RIFF header,
    // then 8 of chunk header. It is 16 bytes long.
    std::string body = "WAVE", fmt = good.substr(20, 16);
    chunk(body, "fmt ", fmt);
    put32(no_data, uint32_t(body.size()));
    no_data += body;
  }
  struct Case {
    const char* name;
    std::string bytes;
    const char* fault;
  };
  // The good file has 44 header bytes and 4410 of samples. Half of it, 2227 bytes, keeps the
  // header but holds only 2183 of the promised 4410. Cut at 40 it ends right after the "data" id,
  // before the size, so no complete data chunk is left.
  const Case cases[] = {
      {"empty.wav", "", "too short"},
      {"garbage.wav", "this is not a sound file at all, just text", "not a RIFF/WAVE"},
      {"truncated.wav", good.substr(0, good.size() / 2), "truncated"},
      {"header_only.wav", good.substr(0, 40), "no data chunk"},
      {"no_data.wav", no_data, "no data chunk"},
      {"adpcm.wav", make_wav({2, 1, 22050, 4, 100, ""}), "unsupported encoding"},
      {"no_samples.wav", make_wav({1, 1, 22050, 16, 0, ""}), "no samples"},
  };
  for (const Case& c : cases) write(std::string("bad/") + c.name, c.bytes);

  for (const auto& [backend, make] : kBackends) {
    auto audio = make(m_root);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(backend) + " " + c.name);
      // Cleared per case, so the single line expected below belongs to this file.
      log_clear_captured();
      EXPECT_FALSE(audio->load(std::string("bad/") + c.name).valid());
      const auto lines = lines_with(std::string("bad/") + c.name);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(c.fault), std::string::npos) << lines[0];
    }
  }
}

TEST_F(AudioTest, HeadlessVoicesLiveAsLongAsTheirClip) {
  write("half.wav", make_wav({1, 1, 22050, 16, 11025, ""}));
  auto audio = create_null_audio(m_root);
  const ClipId clip = audio->load("half.wav");

  const VoiceId v = audio->play(clip, 0.8f);
  ASSERT_TRUE(v.valid());
  EXPECT_TRUE(audio->is_playing(v));
  audio->advance(0.3f);
  EXPECT_TRUE(audio->is_playing(v));

  // Paused time does not count.
  audio->pause(v);
  EXPECT_FALSE(audio->is_playing(v));
  EXPECT_TRUE(audio->is_paused(v));
  audio->advance(5.0f);
  audio->resume(v);
  EXPECT_TRUE(audio->is_playing(v));
  // 0.3 + 0.19 = 0.49 s played of a 0.5 s clip; the 5 s spent paused are left out. The next 0.02 s
  // pass the end.
  audio->advance(0.19f);
  EXPECT_TRUE(audio->is_playing(v));
  audio->advance(0.02f);
  EXPECT_FALSE(audio->is_playing(v));
  EXPECT_FALSE(audio->is_paused(v));

  // The ended voice's slot is reused; the old id must not reach the new sound.
  const VoiceId w = audio->play(clip, 1.0f);
  EXPECT_TRUE(audio->is_playing(w));
  audio->stop(v);
  audio->pause(v);
  EXPECT_TRUE(audio->is_playing(w));
  audio->stop(w);
  EXPECT_FALSE(audio->is_playing(w));

  // A loop runs until stopped.
  const VoiceId loop = audio->play(clip, 1.0f, true);
  // The second step crosses the clip's end once, at 0.8 s in total; the third spans six whole clip
  // lengths in one go.
  audio->advance(0.4f);
  audio->advance(0.4f);
  audio->advance(3.0f);
  EXPECT_TRUE(audio->is_playing(loop));
  audio->stop(loop);
  EXPECT_FALSE(audio->is_playing(loop));
}

TEST_F(AudioTest, VolumesAreClamped) {
  auto audio = create_null_audio(m_root);
  // NaN compares false with both bounds, so a clamp made of comparisons alone may let it through;
  // it has to come out as 0.
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}};
  for (auto [in, out] : cases) {
    audio->set_master_volume(in);
    EXPECT_EQ(audio->master_volume(), out) << in;
  }
}

TEST_F(AudioTest, SdlDevicePlaysPausesAndStops) {
  // Two seconds long, because this device may play in real time and the voice must not run out
  // between the checks.
  write("tone.wav", make_wav({1, 1, 22050, 16, 44100, ""}));
  auto audio = create_sdl_audio(m_root);
  // The backend is certain only with the dummy driver; any other one may fail to open on this
  // machine and fall back to silence.
  if (std::string_view(std::getenv("SDL_AUDIODRIVER")) == "dummy") {
    EXPECT_EQ(audio->backend(), "sdl");
  }

  const ClipId clip = audio->load("tone.wav");
  ASSERT_TRUE(clip.valid());
  EXPECT_NEAR(audio->clip_length(clip), 2.0f, 1e-6);
  audio->set_master_volume(0.5f);

  const VoiceId v = audio->play(clip, 0.3f);
  ASSERT_TRUE(v.valid());
  EXPECT_TRUE(audio->is_playing(v));
  audio->pause(v);
  EXPECT_TRUE(audio->is_paused(v));
  EXPECT_FALSE(audio->is_playing(v));
  audio->resume(v);
  audio->set_volume(v, 1.0f);
  EXPECT_TRUE(audio->is_playing(v));

  // A second voice of the same clip plays alongside.
  const VoiceId w = audio->play(clip, 0.3f, true);
  ASSERT_TRUE(w.valid());
  EXPECT_NE(v, w);
  audio->stop(v);
  EXPECT_FALSE(audio->is_playing(v));
  EXPECT_TRUE(audio->is_playing(w));

  // A paused voice that is stopped is gone, and the next voice starts unpaused.
  audio->pause(w);
  audio->stop(w);
  EXPECT_FALSE(audio->is_paused(w));
  const VoiceId x = audio->play(clip, 0.3f);
  EXPECT_TRUE(audio->is_playing(x));
  audio->stop(v);  // stale: must not touch x, which may reuse v's channel
  EXPECT_TRUE(audio->is_playing(x));
}

TEST_F(AudioTest, NoSoundDeviceFallsBackToSilence) {
  // Copied into a string, since the setenv below may invalidate the pointer getenv returned.
  const std::string saved = std::getenv("SDL_AUDIODRIVER");
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  write("tone.wav", make_wav({1, 1, 22050, 16, 2205, ""}));
  auto audio = create_sdl_audio(m_root);
  // Put back as soon as the device exists, so later tests in this process do not inherit the bad
  // driver.
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);

  EXPECT_EQ(audio->backend(), "null");
  EXPECT_EQ(lines_with("runs silent").size(), 1u);
  const ClipId clip = audio->load("tone.wav");
  EXPECT_NEAR(audio->clip_length(clip), 0.1f, 1e-6);
  EXPECT_TRUE(audio->is_playing(audio->play(clip, 1.0f)));
}

TEST_F(AudioTest, OnlyOneSdlDeviceOwnsTheMixer) {
  auto first = create_sdl_audio(m_root);
  auto second = create_sdl_audio(m_root);
  // If the first device already fell back to silence, nobody owns the mixer and there is nothing
  // to compare.
  if (first->backend() == "sdl") {
    EXPECT_EQ(second->backend(), "null");
  }
}

// Every shipped clip is a mono 16-bit 22050 Hz WAV that both devices load, and its length is the
// file's frame count over its rate.
TEST_F(AudioTest, EveryShippedSoundLoads) {
  const fs::path sounds = source_assets() / "sounds";
  std::vector<std::pair<std::string, float>> clips;
  for (const auto& entry : fs::recursive_directory_iterator(sounds)) {
    if (entry.path().extension() != ".wav") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // These fixed offsets hold for the plain 44-byte header only: format body at 20, data size at
    // 40. A shipped file with another chunk before its samples would be misread here.
    std::vector<unsigned char> h(44);
    in.read(reinterpret_cast<char*>(h.data()), 44);
    auto u16 = [&](int at) { return h[at] | (h[at + 1] << 8); };
    auto u32 = [&](int at) { return uint32_t(u16(at)) | (uint32_t(u16(at + 2)) << 16); };
    const std::string name = fs::relative(entry.path(), sounds).generic_string();
    EXPECT_EQ(u16(22), 1) << name << ": channels";
    EXPECT_EQ(u32(24), 22050u) << name << ": rate";
    EXPECT_EQ(u16(34), 16) << name << ": bits";
    // Mono 16-bit means two bytes a frame: 44100 data bytes are 22050 frames, or 1 s.
    clips.emplace_back(name, float(u32(40) / 2) / 22050.0f);
  }
  // Without this, an empty folder would pass with nothing checked.
  ASSERT_FALSE(clips.empty()) << sounds;

  for (const auto& [backend, make] : kBackends) {
    auto audio = make(source_assets());
    for (const auto& [name, seconds] : clips) {
      SCOPED_TRACE(std::string(backend) + " " + name);
      const ClipId id = audio->load(name);
      ASSERT_TRUE(id.valid());
      EXPECT_GT(audio->clip_length(id), 0.0f);
      EXPECT_NEAR(audio->clip_length(id), seconds, 1e-5);
    }
  }
}

}  // namespace
}  // namespace hr
