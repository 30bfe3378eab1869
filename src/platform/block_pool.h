// Blocks for what play makes and unmakes all the time (components, armature runtimes and their
// buffers): a freed block is kept in a list of its size class and handed out again before any
// other, so steady play asks the system for no memory, and a new unit lands where the last one
// of its shape lay.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace hr::block_pool {

// Sizes are rounded up to this; every block is aligned to it.
inline constexpr std::size_t kGrain = 16;
// Larger blocks go straight to the system.
inline constexpr std::size_t kLargest = 4096;

// Each thread keeps lists of its own; a block may be given back on another thread than the one
// that took it. Blocks held when a thread ends go back to the system.
void* take(std::size_t size);
void give_back(void* block, std::size_t size) noexcept;

// Memory kept spare is poisoned under the address sanitizer, so that a stale pointer into it is
// reported as one into freed memory would be; elsewhere these do nothing.
inline void poison(const void* p, std::size_t n) noexcept {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(p, n);
#else
  static_cast<void>(p);
  static_cast<void>(n);
#endif
}
inline void unpoison(const void* p, std::size_t n) noexcept {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
  static_cast<void>(p);
  static_cast<void>(n);
#endif
}

// True only under the address sanitizer, for a poisoned address.
inline bool is_poisoned(const void* p) noexcept {
#if defined(__SANITIZE_ADDRESS__)
  return __asan_address_is_poisoned(p) != 0;
#else
  static_cast<void>(p);
  return false;
#endif
}
inline constexpr bool kPoisons =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

// Blocks in the lists right now, all sizes (tests and benchmarks).
std::size_t spare_blocks() noexcept;

// For containers of the pooled classes. Over-aligned types take system blocks.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if constexpr (alignof(T) > kGrain) {
      return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    } else {
      return static_cast<T*>(take(n * sizeof(T)));
    }
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if constexpr (alignof(T) > kGrain) {
      ::operator delete(p, std::align_val_t(alignof(T)));
    } else {
      give_back(p, n * sizeof(T));
    }
  }
  template <class U>
  friend bool operator==(const Allocator&, const Allocator<U>&) noexcept {
    return true;
  }
};

}  // namespace hr::block_pool

// Class-scope allocation through the pool, for a class and everything derived from it (the sized
// delete gives back the size of the class actually deleted, through the virtual destructor).
#define HR_POOLED_ALLOCATION                                                                          \
  static void* operator new(std::size_t size) { return ::hr::block_pool::take(size); }               \
  static void operator delete(void* p, std::size_t size) noexcept { ::hr::block_pool::give_back(p, size); } \
  static void* operator new(std::size_t size, std::align_val_t al) { return ::operator new(size, al); } \
  static void operator delete(void* p, std::size_t, std::align_val_t al) noexcept { ::operator delete(p, al); }
