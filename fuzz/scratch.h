// A private scratch folder per fuzzing process under $TMPDIR (fuzz/run.sh points it into its own
// scratch folder and removes it): inputs that are files go here, never into the tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace hr::fuzz {

inline const std::filesystem::path& scratch_dir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("hedgerow-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

inline void write_file(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
}

}  // namespace hr::fuzz
