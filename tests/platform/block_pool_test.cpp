// The block pool behind components and armature runtimes: reuse, alignment, thread ends.
#include <cstdint>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/block_arena.h"
#include "platform/block_pool.h"

namespace hr::test {
namespace {

// Checks the pool by the identity of the pointers it returns and by its count of spare blocks. A
// block is given back with a size, which selects its class, and comes out again for a later
// request of that class in the same arena, newest first. The count is compared with a baseline
// taken inside each test, because earlier tests may leave spares behind.
TEST(BlockPool, LastBlockGivenBackOfASizeClassComesOutFirst) {
  void* a = block_pool::take(40);
  void* b = block_pool::take(40);
  const size_t spare = block_pool::spare_blocks();
  block_pool::give_back(a, 40);
  block_pool::give_back(b, 40);
  EXPECT_EQ(block_pool::spare_blocks(), spare + 2);
  void* other = block_pool::take(64);  // another class: neither of them
  EXPECT_NE(other, a);
  EXPECT_NE(other, b);
  EXPECT_EQ(block_pool::take(33), b);  // 33 and 40 share the 48-byte class
  EXPECT_EQ(block_pool::take(48), a);
  EXPECT_EQ(block_pool::spare_blocks(), spare);
  for (void* p : {a, b}) block_pool::give_back(p, 48);
  block_pool::give_back(other, 64);
}

TEST(BlockPool, ABlockGoesBackToTheArenaItCameFromWhoeverGivesItBack) {
  void* zombie = nullptr;
  {
    const block_pool::ArenaScope arena("一种僵尸");
    zombie = block_pool::take(200);
  }
  // The scope has ended, so the block itself has to lead back to its arena; the next take, outside
  // that arena, must not receive it.
  block_pool::give_back(zombie, 200);  // outside the scope: still the zombies' block
  void* other = block_pool::take(200);
  EXPECT_NE(other, zombie);
  {
    const block_pool::ArenaScope arena("一种僵尸");
    {
      const block_pool::ArenaScope nested("一颗豌豆");
      void* pea = block_pool::take(200);
      EXPECT_NE(pea, zombie);
      block_pool::give_back(pea, 200);
    }
    EXPECT_EQ(block_pool::take(200), zombie);  // the outer scope is back
    block_pool::give_back(zombie, 200);
  }
  block_pool::give_back(other, 200);
}

TEST(BlockPool, BlocksAreAlignedForEveryUseAndLargeOnesBypassTheLists) {
  for (size_t size : {1u, 8u, 17u, 100u, 4096u, 5000u}) {
    void* p = block_pool::take(size);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % block_pool::kGrain, 0u) << size;
    // Read after the take, which may itself have used up a spare block.
    const size_t spare = block_pool::spare_blocks();
    block_pool::give_back(p, size);
    EXPECT_EQ(block_pool::spare_blocks(), spare + (size <= block_pool::kLargest ? 1 : 0)) << size;
  }
  struct alignas(64) Wide {
    char bytes[64];
  };
  // The allocator has to honour the type's own alignment of 64, not just the pool's grain.
  std::vector<Wide, block_pool::Allocator<Wide>> wide(3);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.data()) % 64, 0u);
}

TEST(BlockPool, AThreadEndingGivesItsBlocksBack) {
  // Under the leak checker a block left in the ending thread's lists would be reported.
  size_t kept = 0;
  std::thread t([&kept] {
    std::vector<void*> blocks;
    // All ten are held at once, which forces ten distinct blocks; giving each back before the next
    // take would reuse one and leave a count of 1.
    for (int i = 0; i < 10; ++i) blocks.push_back(block_pool::take(24));
    for (void* p : blocks) block_pool::give_back(p, 24);
    // Read inside the thread: the exact 10 relies on a new thread starting with no spares of its
    // own.
    kept = block_pool::spare_blocks();
  });
  t.join();
  EXPECT_EQ(kept, 10u);
}

TEST(BlockPool, ASpareBlockIsPoisonedUnderTheAddressSanitizer) {
  if (!block_pool::kPoisons) GTEST_SKIP() << "built without the address sanitizer";
  void* p = block_pool::take(32);
  EXPECT_FALSE(block_pool::is_poisoned(p));
  block_pool::give_back(p, 32);
  EXPECT_TRUE(block_pool::is_poisoned(p));
  // The last of the 32 bytes, so poisoning only the front of the block would not pass.
  EXPECT_TRUE(block_pool::is_poisoned(static_cast<char*>(p) + 31));
  EXPECT_EQ(block_pool::take(32), p);
  EXPECT_FALSE(block_pool::is_poisoned(p));
  block_pool::give_back(p, 32);
}

}  // namespace
}  // namespace hr::test
