// Counts every allocation made through operator new in a benchmark program, so a benchmark can
// report allocations per frame or per step. Linked into every benchmark program.
#pragma once

#include <cstdint>

namespace hr::bench {

// operator new calls since the program started.
std::uint64_t allocations();

}  // namespace hr::bench
