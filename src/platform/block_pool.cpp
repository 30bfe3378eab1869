// The block pool: one singly linked list of free blocks per size class and thread.
#include "platform/block_pool.h"

namespace hr::block_pool {
namespace {

constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
  FreeBlock* next;
};

// Plain data, so it stays usable while the thread's other objects are destroyed.
struct Lists {
  FreeBlock* head[kClasses];
  std::size_t spare;
  bool closed;  // the thread is ending: blocks go back to the system at once
};
constinit thread_local Lists t_lists{};
constinit thread_local bool t_drain_armed = false;

// Gives the thread's blocks back when it ends; armed by the first block kept.
struct Drain {
  ~Drain() {
    Lists& l = t_lists;
    l.closed = true;
    for (std::size_t c = 0; c < kClasses; ++c) {
      while (FreeBlock* b = l.head[c]) {
        unpoison(b, (c + 1) * kGrain);
        l.head[c] = b->next;
        ::operator delete(b);
      }
    }
    l.spare = 0;
  }
};
thread_local Drain t_drain;

std::size_t class_of(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

}  // namespace

void* take(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  const std::size_t c = class_of(size);
  Lists& l = t_lists;
  if (FreeBlock* b = l.head[c]) {
    unpoison(b, (c + 1) * kGrain);
    l.head[c] = b->next;
    --l.spare;
    return b;
  }
  return ::operator new((c + 1) * kGrain);
}

void give_back(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  Lists& l = t_lists;
  if (l.closed) {
    ::operator delete(block);
    return;
  }
  if (!t_drain_armed) {
    t_drain_armed = true;
    Drain* volatile arm = &t_drain;  // first use registers its destructor for the thread's end
    static_cast<void>(arm);
  }
  const std::size_t c = class_of(size);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = l.head[c];
  l.head[c] = b;
  ++l.spare;
  poison(b, (c + 1) * kGrain);
}

std::size_t spare_blocks() noexcept { return t_lists.spare; }

}  // namespace hr::block_pool
