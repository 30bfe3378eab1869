// Pools whose freed slots are handed out again, newest first, before the pool grows.
#pragma once

#include <cstdint>
#include <vector>

namespace hr {

// The index of the slot to fill next: a freed one, else a new default one at the end of `pool`.
template <class Pool>
uint32_t take_slot(Pool& pool, std::vector<uint32_t>& free) {
  if (!free.empty()) {
    const uint32_t index = free.back();
    free.pop_back();
    return index;
  }
  pool.emplace_back();
  return static_cast<uint32_t>(pool.size() - 1);
}

}  // namespace hr
