// The headless runner as a user (and the end-to-end tests) call it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Result {
  int code;
  std::string output;
};

Result run(const std::string& args) {
  const std::string cmd = std::string(HEDGEROW_BINARY) + " --headless --assets " HEDGEROW_TEST_FIXTURES "/runner " + args + " 2>&1";
  Result r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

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
  EXPECT_THAT(a, ::testing::StartsWith("{\"scene\":\"场景_测试_运行\""));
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
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Result r = run(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.output, ::testing::HasSubstr(c.says));
  }
}

TEST(Runner, HelpExitsCleanly) {
  const Result r = run("--help");
  EXPECT_EQ(r.code, 0);
  EXPECT_THAT(r.output, ::testing::HasSubstr("--screenshot"));
}

}  // namespace
