/*
 * Checks that a block pool hands out distinct, aligned objects, reuses freed ones and gives up its
 * blocks once nothing is live, in one thread and across two. The allocator built on it is tested
 * through a vector that grows and shrinks.
 */
#include "quillmark/platform/runtime/block_pool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace quillmark {
namespace {

TEST(BlockPool, HandsOutSeparateObjectsAndReturnsTheBlocksWithTheLast) {
  if (TBlockPool::SeparatesObjects()) GTEST_SKIP() << "Objects have no blocks";
  TBlockPool pool(20);  // Rounded up to 24.
  // At 24 bytes each, this many objects fill three blocks if a block holds nothing else. Should
  // some bytes of a block go to other uses, the rest spill into a fourth, hence the bounds of 3
  // and 4 below.
  const int count = 3 * static_cast<int>(TBlockPool::kBlockBytes / 24);
  std::vector<void*> objects;
  for (int i = 0; i < count; ++i) {
    objects.push_back(pool.Allocate());
    // Only the 20 bytes asked for are written. Neighbours get different values, since the pattern
    // repeats only after 256 objects.
    std::memset(objects.back(), i & 0xFF, 20);
  }
  EXPECT_EQ(std::set<void*>(objects.begin(), objects.end()).size(), objects.size());
  for (void* object : objects) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object) % TBlockPool::kAlignment, 0u);
  }
  for (int i = 0; i < count; ++i) {
    // Overlapping objects would have overwritten each other's bytes.
    ASSERT_EQ(*static_cast<unsigned char*>(objects[i]), i & 0xFF) << i;
  }
  EXPECT_EQ(pool.LiveObjects(), static_cast<std::size_t>(count));
  EXPECT_GE(pool.Blocks(), 3u);
  EXPECT_LE(pool.Blocks(), 4u);

  // A freed object is the next one handed out, and no block is added for it.
  const std::size_t blocks = pool.Blocks();
  // An object from the middle leaves others live, so freeing it does not empty the pool.
  void* middle = objects[count / 2];
  pool.Deallocate(middle);
  objects[count / 2] = pool.Allocate();
  EXPECT_EQ(objects[count / 2], middle);
  EXPECT_EQ(pool.Blocks(), blocks);

  for (void* object : objects) pool.Deallocate(object);
  EXPECT_EQ(pool.LiveObjects(), 0u);
  EXPECT_EQ(pool.Blocks(), 0u);

  // And it starts afresh.
  void* object = pool.Allocate();
  EXPECT_EQ(pool.Blocks(), 1u);
  pool.Deallocate(object);
  EXPECT_EQ(pool.Blocks(), 0u);
}

TEST(PoolAllocator, RunsGrowFromPoolsIntoTheHeapAndBack) {
  std::vector<std::int64_t, TPoolAllocator<std::int64_t, 4>> numbers;
  std::vector<std::int64_t> expected;
  for (std::int64_t i = 0; i < 12; ++i) {
    numbers.push_back(i * i);
    expected.push_back(i * i);
    // Everything is compared after each push, because growth moves the elements to new storage and
    // could lose earlier ones.
    ASSERT_TRUE(std::equal(numbers.begin(), numbers.end(), expected.begin(), expected.end())) << i;
  }
  numbers.resize(3);
  numbers.shrink_to_fit();
  EXPECT_THAT(numbers, testing::ElementsAre(0, 1, 4));
  // This inserts two copies of -1, which takes the size from 3 to 5, past the allocator's 4 once
  // more.
  numbers.insert(numbers.begin() + 1, 2, -1);
  EXPECT_THAT(numbers, testing::ElementsAre(0, -1, -1, 1, 4));
}

TEST(BlockPoolThreads, ObjectsMadeInOneThreadMayBeFreedInAnother) {
  TBlockPool pool(56);
  constexpr int kPerThread = 20000;
  std::vector<void*> made[2];
  std::vector<void*> kept;
  {
    // Each thread fills a vector of its own, and the threads are joined at the end of the scope,
    // so the vectors and the count are read only after both are done.
    std::jthread first([&] {
      for (int i = 0; i < kPerThread; ++i) made[0].push_back(pool.Allocate());
    });
    std::jthread second([&] {
      for (int i = 0; i < kPerThread; ++i) made[1].push_back(pool.Allocate());
    });
  }
  EXPECT_EQ(pool.LiveObjects(), 2u * kPerThread);
  {
    // Each thread frees what the other made, while making and freeing objects of its own.
    std::jthread first([&] {
      for (void* object : made[1]) {
        pool.Deallocate(object);
        // This pair leaves the count as it was, but makes the pool hand out and take back an
        // object amid the other thread's calls.
        pool.Deallocate(pool.Allocate());
      }
    });
    std::jthread second([&] {
      for (void* object : made[0]) {
        // Of the 40000 objects, each thread frees 20000, and this one keeps a new object per
        // round, so 20000 remain live.
        kept.push_back(pool.Allocate());
        std::memset(kept.back(), 0, 56);
        pool.Deallocate(object);
      }
    });
  }
  EXPECT_EQ(pool.LiveObjects(), static_cast<std::size_t>(kPerThread));
  for (void* object : kept) pool.Deallocate(object);
  EXPECT_EQ(pool.LiveObjects(), 0u);
  EXPECT_EQ(pool.Blocks(), 0u);
}

}  // namespace
}  // namespace quillmark
