// The headless runner as a user (and the end-to-end tests) call it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_binary.h"
#include "support/runner_spawn.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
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
  const auto script = [&](const char* name, const std::string& text) {
    return " --script " + s.write(name, text).string();
  };
  const std::string deep = "{\"t\":0,\"key\":\"Space\",\"x\":" + std::string(80000, '[') + std::string(80000, ']') + "}\n";
  const std::string scene = "--scene 场景_测试_运行";
  const struct {
    std::string args;
    std::vector<std::string> says;
  } cases[] = {
      {"--scene 场景_不存在", {"场景_不存在"}},
      {"", {"--scene"}},
      {scene + " --dt 0", {"--dt"}},
      {scene + " --dt 0.5", {"--dt", "at most 0.1"}},  // the engine would cut each frame to 0.1 s
      {scene + " --dt 1", {"--dt", "at most 0.1"}},
      {scene + " --dt 1e-300", {"too many frames"}},
      {scene + " --seconds abc", {"--seconds"}},
      {scene + " --seconds 1e400", {"--seconds"}},
      {scene + " --seed -1", {"--seed", "\"-1\""}},
      {scene + " --seed 18446744073709551616", {"--seed"}},
      {scene + " --seed 7x", {"--seed"}},
      {scene + " --bogus", {"bogus"}},
      {scene + script("bad.jsonl", "{\"t\":1,\"key\":\"Space\"}\n{\"t\":2,\"jump\":1}\n"), {"bad.jsonl:2", "jump"}},
      {scene + script("bad2.jsonl", "{\"t\":1,\n"), {"bad2.jsonl:1", "malformed JSON"}},
      {scene + script("deep.jsonl", deep), {"deep.jsonl:1", "nested deeper than"}},
      {scene + script("big_t.jsonl", "{\"t\":1e400,\"key\":\"Space\"}\n"), {"big_t.jsonl:1", "1e400"}},
      {scene + script("big_tap.jsonl", "{\"t\":0,\"key\":\"Space\"}\n{\"t\":1,\"tap\":[1e999,0]}\n"),
       {"big_tap.jsonl:2", "1e999"}},
      {scene + script("wide_tap.jsonl", "{\"t\":1,\"tap\":[1e300,0]}\n"), {"wide_tap.jsonl:1", "out of range"}},
      {scene + script("far.jsonl", "{\"t\":1,\"spawn\":\"测试_箱子\",\"at\":[0,3e38]}\n"), {"far.jsonl:1", "within 10000 units"}},
      {scene + script("facing.jsonl", "{\"t\":1,\"key\":\"Space\",\"facing\":1}\n"), {"facing.jsonl:1", "spawn"}},
      {scene + script("spawn.jsonl", "{\"t\":1,\"key\":\"Space\"}\n{\"t\":2,\"spawn\":\"没有的模板\",\"at\":[0,0]}\n"),
       {"spawn.jsonl:2", "没有的模板"}},
      {scene + " --screenshot " + (s.dir / "no_such_folder" / "x.png").string(), {"no_such_folder"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.args.substr(0, 200));
    const Result r = run(c.args);
    EXPECT_EQ(r.code, 2);
    for (const std::string& says : c.says) EXPECT_THAT(r.output, ::testing::HasSubstr(says));
  }
}

using hr::test::read_trace;

// Time is whole frames: an action runs in the frame that starts at its time, ticks fall on whole
// seconds, and the last tick is the run's last frame.
TEST(Runner, ActionsRunOnTheirFrameAndTicksFallOnWholeSeconds) {
  Scratch s;
  const auto script = s.write("s.jsonl",
                              "{\"t\":0.2,\"key\":\"Space\"}\n"
                              "{\"t\":0.5,\"spawn\":\"测试_箱子\",\"camp\":2,\"at\":[8,1],\"facing\":-1}\n");
  for (const char* dt : {"0.02", "0.05", "0.1"}) {
    SCOPED_TRACE(dt);
    const fs::path trace = s.dir / "t.jsonl";
    const Result r = run(std::string("--scene 场景_测试_运行 --seconds 8 --dt ") + dt + " --script " + script.string() +
                         " --trace " + trace.string());
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<double> ticks, actions;
    double end = -1;
    for (const auto& m : read_trace(trace)) {
      if (!m.contains("event")) continue;  // the header
      if (m["event"] == "tick") ticks.push_back(m["t"].get<double>());
      if (m["event"] == "action") actions.push_back(m["t"].get<double>());
      if (m["event"] == "end") end = m["t"].get<double>();
    }
    EXPECT_EQ(actions, (std::vector<double>{0.2, 0.5}));
    EXPECT_EQ(ticks, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(end, 8);
  }
}

// Action lines say what was done and what came of it; units are listed on ticks and the end only,
// so a long script does not multiply the trace by the units on the field.
TEST(Runner, ActionLinesNameTheActionAndItsEffectWithoutTheUnits) {
  Scratch s;
  std::string text;
  for (int i = 0; i < 20; ++i) text += "{\"t\":0.1,\"spawn\":\"测试_箱子\",\"camp\":1,\"at\":[1,1],\"facing\":1}\n";
  text += "{\"t\":0.2,\"click\":\"没有\"}\n{\"t\":0.3,\"tap\":[1,2]}\n{\"t\":0.4,\"key\":\"Q\"}\n";
  const fs::path trace = s.dir / "t.jsonl";
  const Result r = run("--scene 场景_测试_运行 --seconds 1 --script " + s.write("s.jsonl", text).string() +
                       " --trace " + trace.string());
  ASSERT_EQ(r.code, 0) << r.output;
  std::vector<nlohmann::json> actions;
  for (const auto& m : read_trace(trace)) {
    if (!m.contains("event")) continue;
    if (m["event"] == "action") {
      EXPECT_FALSE(m.contains("units")) << m.dump();
      actions.push_back(m);
    } else {
      EXPECT_TRUE(m.contains("units")) << m.dump();
    }
  }
  ASSERT_EQ(actions.size(), 23u);
  const struct {
    size_t index;
    int line;
    const char* action;
    const char* effect;
  } expected[] = {
      {0, 1, R"({"at":[1.0,1.0],"camp":1,"facing":1,"spawn":"测试_箱子"})", "spawned"},
      {20, 21, R"({"click":"没有"})", "no button named 没有"},
      {21, 22, R"({"tap":[1.0,2.0]})", "tapped"},
      {22, 23, R"({"key":"Q"})", "pressed"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.action);
    EXPECT_EQ(actions[e.index]["line"], e.line);
    EXPECT_EQ(actions[e.index]["action"], nlohmann::json::parse(e.action));
    EXPECT_EQ(actions[e.index]["effect"], e.effect);
  }
}

// A chain of objects `depth` deep, each a child of the one before, the last with a collider.
std::string chain(int depth, const std::string& leaf_extra = "") {
  std::string open, close;
  for (int i = 1; i < depth; ++i) {
    open += "{\"name\":\"o" + std::to_string(i) + "\",\"position\":[0.01,0],\"children\":[";
    close += "]}";
  }
  return open + "{\"name\":\"leaf\"" + leaf_extra + ",\"components\":[{\"type\":\"BoxCollider\",\"size\":[1,1]}]}" + close;
}

// Deep trees end to end: the deepest a file may nest plays, one level more is refused by name,
// counting the levels a template brings.
TEST(Runner, ObjectTreesPlayUpToTheirLimitAndDeeperOnesAreRefused) {
  Scratch s;
  fs::create_directories(s.dir / "scenes");
  fs::create_directories(s.dir / "templates");
  s.write("scenes/场景_深64.json", "{\"objects\":[" + chain(64) + "]}");
  s.write("scenes/场景_深65.json", "{\"objects\":[" + chain(65) + "]}");
  s.write("templates/测试_链.json", chain(30));
  s.write("scenes/场景_拼接.json", "{\"objects\":[" + chain(40, ",\"template\":\"测试_链\"") + "]}");
  const struct {
    const char* scene;
    int code;
    std::vector<std::string> says;
  } cases[] = {
      {"场景_深64", 0, {}},
      {"场景_深65", 2, {"场景_深65.json", "nested deeper than 64"}},
      {"场景_拼接", 2, {"场景_拼接.json", "nested deeper than 64", "templates included"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    const Result r = run_over(s.dir.string(), std::string("--scene ") + c.scene + " --seconds 2 --screenshot " +
                                                  (s.dir / "shot.png").string());
    EXPECT_EQ(r.code, c.code) << r.output;
    for (const std::string& says : c.says) EXPECT_THAT(r.output, ::testing::HasSubstr(says));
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
