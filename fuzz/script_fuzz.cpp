// The runner's script parser: any bytes give actions or an error naming the line, nothing else.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "app/runner.h"
#include "scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = hr::fuzz::scratch_dir() / "script.jsonl";
  hr::fuzz::write_file(file, data, size);
  try {
    hr::parse_script(file.string());
  } catch (const std::runtime_error&) {
    // A refused script is the expected outcome for most inputs.
  }
  return 0;
}
