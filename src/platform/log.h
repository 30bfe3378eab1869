// Engine log: one line per message to stderr and, once opened, to a file in the data directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hr {

enum class LogLevel { Debug, Info, Warning, Error };

// Opens (appending) the log file; until then lines go to stderr only.
void log_open_file(const std::filesystem::path& path);
void log_close_file();
// Lines below this level are dropped (tests raise it to keep output quiet).
void log_set_min_level(LogLevel level);
// When enabled, every line is also kept in memory so tests can check what was said.
void log_capture(bool enabled);
const std::vector<std::string>& log_captured();
void log_clear_captured();

void log_line(LogLevel level, std::string_view text);
inline void log_debug(std::string_view text) { log_line(LogLevel::Debug, text); }
inline void log_info(std::string_view text) { log_line(LogLevel::Info, text); }
inline void log_warning(std::string_view text) { log_line(LogLevel::Warning, text); }
inline void log_error(std::string_view text) { log_line(LogLevel::Error, text); }

}  // namespace hr
