// Arenas of the block pool: while a scope is open, blocks are taken from the lists of one kind of
// thing (a template being instantiated), so a new unit is carved from the blocks of the units of
// its kind that went before it, and its pieces stay together however long play lasts.
#pragma once

#include <cstdint>
#include <string_view>

namespace hr::block_pool {

class ArenaScope {
 public:
  explicit ArenaScope(std::string_view kind);
  ~ArenaScope();
  ArenaScope(const ArenaScope&) = delete;
  ArenaScope& operator=(const ArenaScope&) = delete;

 private:
  uint32_t m_previous;
};

}  // namespace hr::block_pool
