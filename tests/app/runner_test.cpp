// The headless runner as a user (and the end-to-end tests) call it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_binary.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "platform/art_cache.h"
#include "platform/render_backend.h"

namespace {

namespace fs = std::filesystem;

using Result = hr::test::BinaryResult;

// Runs the binary headless over an asset folder (the runner's fixtures unless told).
Result run_over(const std::string& assets, const std::string& args) {
  return hr::test::run_headless("--assets " + assets + " " + args);
}
Result run(const std::string& args) { return run_over(HEDGEROW_TEST_FIXTURES "/runner", args); }

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Scratch {
  Scratch() {
    dir = fs::temp_directory_path() / ("hedgerow-runner-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::create_directories(dir);
  }
  ~Scratch() { fs::remove_all(dir); }
  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  fs::path dir;
  static inline int n = 0;
};

TEST(Runner, SameSeedAndScriptGiveTheSameTraceByteForByte) {
  Scratch s;
  const auto script = s.write("s.jsonl",
                              "{\"t\":0.5,\"spawn\":\"测试_箱子\",\"camp\":2,\"at\":[8,1],\"facing\":-1}\n"
                              "{\"t\":1,\"key\":\"Space\"}\n");
  const std::string base = "--scene 场景_测试_运行 --seed 7 --seconds 3 --script " + script.string();
  ASSERT_EQ(run(base + " --trace " + (s.dir / "a.jsonl").string()).code, 0);
  ASSERT_EQ(run(base + " --trace " + (s.dir / "b.jsonl").string()).code, 0);
  const std::string a = slurp(s.dir / "a.jsonl");
  EXPECT_EQ(a, slurp(s.dir / "b.jsonl"));
  // The header is the first line; its keys come sorted, so the scene need not lead it.
  EXPECT_THAT(a.substr(0, a.find('\n')), ::testing::HasSubstr("\"scene\":\"场景_测试_运行\""));
  EXPECT_THAT(a, ::testing::HasSubstr("\"event\":\"action\""));
  EXPECT_THAT(a, ::testing::HasSubstr("\"event\":\"end\""));
}

TEST(Runner, BadInputExitsWithTwoAndNamesTheFault) {
  Scratch s;
  const auto bad_script = s.write("bad.jsonl", "{\"t\":1,\"key\":\"Space\"}\n{\"t\":2,\"jump\":1}\n");
  const auto bad_json = s.write("bad2.jsonl", "{\"t\":1,\n");
  const struct {
    std::string args;
    std::string says;
  } cases[] = {
      {"--scene 场景_不存在", "场景_不存在"},
      {"", "--scene"},
      {"--scene 场景_测试_运行 --dt 0", "--dt"},
      {"--scene 场景_测试_运行 --seconds abc", "--seconds"},
      {"--scene 场景_测试_运行 --bogus", "bogus"},
      {"--scene 场景_测试_运行 --script " + bad_script.string(), "bad.jsonl:2"},
      {"--scene 场景_测试_运行 --script " + bad_json.string(), "bad2.jsonl:1"},
      {"--scene 场景_测试_运行 --screenshot " + (s.dir / "no_such_folder" / "x.png").string(), "no_such_folder"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Result r = run(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.output, ::testing::HasSubstr(c.says));
  }
}

// The fixture scene has a red square at (-3, 0) and a green one at (3, 0), and two buttons at the top
// that hide them: 按钮甲 (the red one) and 按钮乙 (the green one, at the world point (5.556, 3.472)).
TEST(Runner, ScreenshotShowsTheLastFrameAfterScriptedClicksAndTaps) {
  Scratch s;
  const struct {
    std::string script;
    bool red, green;
    const char* warns;
  } cases[] = {
      {"", true, true, nullptr},
      {"{\"t\":0.1,\"click\":\"按钮甲\"}", false, true, nullptr},
      {"{\"t\":0.1,\"tap\":[5.556,3.472]}", true, false, nullptr},
      {"{\"t\":0.1,\"tap\":[0,3.472]}\n{\"t\":0.1,\"click\":\"没有\"}", true, true, "no button named 没有"},
  };
  auto backend = hr::create_headless_backend(1280, 720);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::string args = "--scene 场景_测试_按钮 --seconds 0.3 --screenshot " + (s.dir / "art" / "shot.png").string();
    if (!c.script.empty()) args += " --script " + s.write("s.jsonl", c.script + "\n").string();
    fs::create_directories(s.dir / "art");
    fs::remove(s.dir / "art" / "shot.png");
    const Result r = run_over(HEDGEROW_TEST_FIXTURES "/assets", args);
    ASSERT_EQ(r.code, 0) << r.output;
    if (c.warns) {
      EXPECT_THAT(r.output, ::testing::HasSubstr(c.warns));
    }

    // Read the picture back by drawing it 1:1 on a frame of the same size.
    hr::ArtCache art(*backend, s.dir);
    const hr::ImageId shot = art.load("shot.png", 0, 0);
    ASSERT_FALSE(art.is_placeholder(shot));
    backend->begin_frame({0, 0, 1, 1});
    backend->draw_image(shot, {1280, 0, 0, 720, 640, 360}, {1, 1, 1, 1});
    backend->end_frame();
    EXPECT_EQ(backend->read_pixel(424, 360), (c.red ? hr::Rgba8{255, 0, 0, 255} : hr::Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(backend->read_pixel(856, 360), (c.green ? hr::Rgba8{0, 255, 0, 255} : hr::Rgba8{0, 0, 0, 255}));
  }
}

TEST(Runner, HelpExitsCleanly) {
  const Result r = run("--help");
  EXPECT_EQ(r.code, 0);
  EXPECT_THAT(r.output, ::testing::HasSubstr("--screenshot"));
}

}  // namespace
