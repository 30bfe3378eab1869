// The block pool: per thread, one singly linked list of free blocks per arena and size class.
// Each block starts with a header naming its arena and class, so it always goes back to the
// lists it came from, whoever gives it back and when.
#include "platform/block_pool.h"

#include <cstdint>
#include <functional>

#include "platform/block_arena.h"

namespace hr::block_pool {
namespace {

constexpr std::size_t kClasses = kLargest / kGrain;
constexpr uint32_t kArenas = 64;         // arena 0 is for everything made outside a scope
constexpr uint32_t kSystem = 0xffffffff; // a block larger than the largest class
constexpr std::size_t kHeader = kGrain;  // keeps the blocks aligned

struct Header {
  uint32_t arena;
  uint32_t size_class;
};
static_assert(sizeof(Header) <= kHeader);

struct FreeBlock {
  FreeBlock* next;
};
struct Lists {
  FreeBlock* head[kClasses];
};

// Plain data, so it stays usable while the thread's other objects are destroyed.
struct Pool {
  Lists* arena[kArenas];
  std::size_t spare;
  uint32_t current;
  bool closed;  // the thread is ending: blocks go back to the system at once
};
constinit thread_local Pool t_pool{};
constinit thread_local bool t_drain_armed = false;

std::size_t block_bytes(uint32_t size_class) { return (size_class + 1) * kGrain + kHeader; }

// Gives the thread's blocks back when it ends; armed by the first block kept.
struct Drain {
  ~Drain() {
    Pool& p = t_pool;
    p.closed = true;
    for (Lists*& l : p.arena) {
      if (!l) continue;
      for (uint32_t c = 0; c < kClasses; ++c) {
        while (FreeBlock* b = l->head[c]) {
          unpoison(b, block_bytes(c));
          l->head[c] = b->next;
          ::operator delete(b);
        }
      }
      delete l;
      l = nullptr;
    }
    p.spare = 0;
  }
};
thread_local Drain t_drain;

void* with_header(void* block, uint32_t arena, uint32_t size_class) {
  auto* h = static_cast<Header*>(block);
  h->arena = arena;
  h->size_class = size_class;
  return static_cast<char*>(block) + kHeader;
}

}  // namespace

void* take(std::size_t size) {
  if (size > kLargest) return with_header(::operator new(size + kHeader), kSystem, 0);
  const auto c = static_cast<uint32_t>(size == 0 ? 0 : (size - 1) / kGrain);
  Pool& p = t_pool;
  const uint32_t a = p.current;
  if (Lists* l = p.arena[a]) {
    if (FreeBlock* b = l->head[c]) {
      unpoison(b, block_bytes(c));
      l->head[c] = b->next;
      --p.spare;
      return with_header(b, a, c);
    }
  }
  return with_header(::operator new(block_bytes(c)), a, c);
}

void give_back(void* block, std::size_t) noexcept {
  if (!block) return;
  void* start = static_cast<char*>(block) - kHeader;
  const Header h = *static_cast<const Header*>(start);
  Pool& p = t_pool;
  if (h.arena == kSystem || p.closed) {
    ::operator delete(start);
    return;
  }
  if (!t_drain_armed) {
    t_drain_armed = true;
    Drain* volatile arm = &t_drain;  // first use registers its destructor for the thread's end
    static_cast<void>(arm);
  }
  Lists*& l = p.arena[h.arena];
  if (!l) l = new Lists{};
  auto* b = static_cast<FreeBlock*>(start);
  b->next = l->head[h.size_class];
  l->head[h.size_class] = b;
  ++p.spare;
  poison(b, block_bytes(h.size_class));
}

std::size_t spare_blocks() noexcept { return t_pool.spare; }

ArenaScope::ArenaScope(std::string_view kind) : m_previous(t_pool.current) {
  t_pool.current = 1 + static_cast<uint32_t>(std::hash<std::string_view>{}(kind) % (kArenas - 1));
}
ArenaScope::~ArenaScope() { t_pool.current = m_previous; }

}  // namespace hr::block_pool
