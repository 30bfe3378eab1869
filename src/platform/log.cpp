// Engine log implementation.
#include "platform/log.h"

#include <cstdio>
#include <fstream>

namespace hr {
namespace {

// Keeps one log state for the whole process, which every function here reads or changes. Each
// message passes through the in-memory capture first, then the level filter, then stderr, and last
// the file if one is open.
struct LogState {
  std::ofstream file;
  LogLevel min_level = LogLevel::Info;
  bool capture = false;
  std::vector<std::string> captured;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* level_name(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void log_open_file(const std::filesystem::path& path) {
  auto& s = state();
  // Opening a stream that is already open fails, so the old file is closed first; this lets a
  // second call switch files.
  s.file.close();
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  s.file.open(path, std::ios::app);
  if (!s.file) std::fprintf(stderr, "[warning] cannot open log file %s\n", path.string().c_str());
}

void log_close_file() { state().file.close(); }
void log_set_min_level(LogLevel level) { state().min_level = level; }
void log_capture(bool enabled) { state().capture = enabled; }
const std::vector<std::string>& log_captured() { return state().captured; }
void log_clear_captured() { state().captured.clear(); }

void log_line(LogLevel level, std::string_view text) {
  auto& s = state();
  // Captured before the level check, so tests also see lines the filter drops.
  if (s.capture) s.captured.emplace_back(text);
  if (level < s.min_level) return;
  std::fprintf(stderr, "[%s] %.*s\n", level_name(level), static_cast<int>(text.size()), text.data());
  if (s.file.is_open()) {
    s.file << '[' << level_name(level) << "] " << text << '\n';
    s.file.flush();
  }
}

}  // namespace hr
