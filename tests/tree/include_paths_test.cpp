// Includes name their file from an include root (a layer, tests/, bench/), never by climbing out
// of their folder with "..": a climb reaches headers past the layer roots the build gives each
// library, and breaks when a file moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hr::test {
namespace {

namespace fs = std::filesystem;

// The path an #include or #include_next directive on `line` names, or nothing when the line is
// not one (or includes through a macro).
std::optional<std::string_view> included_path(std::string_view line) {
  constexpr std::string_view blanks = " \t";
  size_t i = line.find_first_not_of(blanks);
  if (i == std::string_view::npos || line[i] != '#') return std::nullopt;
  i = line.find_first_not_of(blanks, i + 1);
  if (i == std::string_view::npos || line.substr(i, 7) != "include") return std::nullopt;
  i += 7;
  if (line.substr(i, 5) == "_next") i += 5;
  i = line.find_first_not_of(blanks, i);
  if (i == std::string_view::npos || (line[i] != '"' && line[i] != '<')) return std::nullopt;
  const size_t end = line.find(line[i] == '"' ? '"' : '>', i + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return line.substr(i + 1, end - i - 1);
}

// Whether one of the path's components is "..".
bool climbs(std::string_view path) {
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool climbing_include(std::string_view line) {
  const auto path = included_path(line);
  return path && climbs(*path);
}

TEST(IncludePaths, ADirectiveClimbsWhenAComponentOfItsPathIsDotDot) {
  struct Case {
    const char* line;
    bool climbs;
  };
  const Case cases[] = {
      {R"(#include "../level/cells_world.h")", true},
      {R"(  #  include <support/../lawn.h>)", true},
      {R"(#include_next "../x.h")", true},
      {R"(#include "..\x.h")", true},
      {R"(#include "a/..")", true},
      {R"(#include "support/lawn.h")", false},
      {R"(#include <nlohmann/json.hpp>)", false},
      {R"(#include "..x.h")", false},
      {R"(#include "x../y.h")", false},
      {R"(// #include "../x.h")", false},
      {R"(#define HEADER "../x.h")", false},
      {R"(#include HEADER)", false},
      {R"(#include "../x.h)", false},  // unterminated: not a directive the compiler takes
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(climbing_include(c.line), c.climbs);
  }
}

bool is_source(const fs::path& p) {
  static const std::vector<std::string> kinds = {".h", ".hh", ".hpp", ".hxx", ".inc", ".ipp",
                                                 ".c", ".cc", ".cpp", ".cxx"};
  const std::string ext = p.extension().string();
  for (const std::string& k : kinds)
    if (ext == k) return true;
  return false;
}

TEST(IncludePaths, NoSourceOfTheGameTestsBenchmarksOrFuzzersClimbs) {
  const fs::path root = HEDGEROW_SOURCE_ROOT;
  std::string found;
  for (const char* folder : {"src", "tests", "bench", "fuzz"}) {
    SCOPED_TRACE(folder);
    ASSERT_TRUE(fs::is_directory(root / folder)) << (root / folder);
    int sources = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !is_source(entry.path())) continue;
      ++sources;
      std::ifstream in(entry.path());
      ASSERT_TRUE(in) << entry.path();
      int n = 0;
      for (std::string line; std::getline(in, line);) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (climbing_include(line))
          found += fs::relative(entry.path(), root).string() + ":" + std::to_string(n) + ": " + line + "\n";
      }
    }
    EXPECT_GT(sources, 0) << "no sources read under " << (root / folder);
  }
  EXPECT_TRUE(found.empty()) << "includes that climb with \"..\"; name the file from its include root:\n" << found;
}

}  // namespace
}  // namespace hr::test
