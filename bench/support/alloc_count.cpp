// The replaced global operator new behind hr::bench::allocations().
#include "support/alloc_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic: SDL's threads allocate too.
std::atomic<std::uint64_t> g_allocs{0};

}  // namespace

std::uint64_t hr::bench::allocations() { return g_allocs.load(std::memory_order_relaxed); }

// The deletes free what malloc gave.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// Over-aligned types (a game object keeps to its cache line) are counted too.
void* operator new(std::size_t size, std::align_val_t align) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
