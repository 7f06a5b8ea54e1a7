#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/SizeClassPool.h"

using Engine::SizeClassPool;

namespace {
std::size_t systemCalls = 0;
void* CountingUpstream(std::size_t size) {
  ++systemCalls;
  return std::malloc(size);
}
}  // namespace

TEST(SizeClassPool, ABlockGivenBackServesTheNextRequestOfItsClass) {
  struct Case {
    std::size_t first, again;
    bool reused;
  };
  const Case cases[] = {
      {40, 40, true},    // the same size
      {40, 33, true},    // another size of the 64-byte class
      {40, 64, true},    // the top of the class
      {40, 65, false},   // the next class
      {40, 20, false},   // a smaller class does not take a bigger block
      {1, 16, true},     // the smallest class
      {64 << 10, (64 << 10) - 100, true},  // the largest class
  };
  for (const Case& c : cases) {
    SizeClassPool pool;
    void* block = pool.Allocate(c.first);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xab, c.first);  // all of it is there
    pool.Release(block);
    EXPECT_EQ(pool.stats().held, 1u);
    void* next = pool.Allocate(c.again);
    EXPECT_EQ(next == block, c.reused) << c.first << " then " << c.again;
    EXPECT_EQ(pool.stats().fromSystem, c.reused ? 1u : 2u);
    pool.Release(next);
  }
}

TEST(SizeClassPool, ReachesTheSystemOnlyWhenMoreBlocksAreAliveThanBefore) {
  SizeClassPool pool;
  systemCalls = 0;
  pool.SetUpstream(CountingUpstream);
  std::vector<void*> alive;
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 8; ++i) alive.push_back(pool.Allocate(24 + 8 * (i % 3)));  // the 32-byte class
    for (void* block : alive) pool.Release(block);
    alive.clear();
  }
  EXPECT_EQ(systemCalls, 8u) << "the first round's blocks serve every later round";
  EXPECT_EQ(pool.stats().requests, 40u);
  EXPECT_EQ(pool.stats().fromSystem, 8u);
  EXPECT_EQ(pool.stats().held, 8u);
}

// Just above the largest class a block given back still fits it, and is kept for it; far above,
// it is freed.
TEST(SizeClassPool, RequestsAboveTheLargestClassAreServedByTheSystemEveryTime) {
  SizeClassPool pool;
  for (int i = 0; i < 3; ++i) pool.Release(pool.Allocate(SizeClassPool::kMaxBlock + 1));
  EXPECT_EQ(pool.stats().fromSystem, 3u);
  EXPECT_EQ(pool.stats().held, 3u);
  void* largest = pool.Allocate(SizeClassPool::kMaxBlock);
  EXPECT_EQ(pool.stats().fromSystem, 3u) << "a kept one serves the largest class";
  pool.Release(largest);

  SizeClassPool other;
  for (int i = 0; i < 3; ++i) other.Release(other.Allocate(std::size_t{1} << 20));
  EXPECT_EQ(other.stats().fromSystem, 3u);
  EXPECT_EQ(other.stats().held, 0u);
}

// A hook swapped while the library holds memory: what the library's own malloc gave is given
// to the pool, and what the pool gave is freed by free (the sanitizer checks both).
TEST(SizeClassPool, TradesBlocksWithMallocBothWays) {
  SizeClassPool pool;
  void* fromMalloc = std::malloc(100);
  pool.Release(fromMalloc);
  EXPECT_EQ(pool.stats().held, 1u);
  void* reused = pool.Allocate(64);  // the largest class a 100-byte block fits
  EXPECT_EQ(reused, fromMalloc);
  std::memset(reused, 1, 64);
  EXPECT_GE(malloc_usable_size(reused), 64u);
  std::free(reused);

  void* fromPool = pool.Allocate(200);
  std::memset(fromPool, 2, 200);
  std::free(fromPool);
  EXPECT_EQ(pool.stats().held, 0u);
}

TEST(SizeClassPool, BlocksAreAlignedAsMallocAlignsThem) {
  SizeClassPool pool;
  for (std::size_t size : {1u, 17u, 100u, 4000u}) {
    void* block = pool.Allocate(size);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
    pool.Release(block);
  }
}

TEST(SizeClassPool, ThreadsSharingItLoseNoBlock) {
  SizeClassPool pool;
  constexpr int kThreads = 4;
  constexpr int kRounds = 2000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&pool, t] {
      for (int i = 0; i < kRounds; ++i) {
        auto* block = static_cast<int*>(pool.Allocate(16 + 16 * ((i + t) % 4)));
        *block = t;  // a block handed to two threads at once would be overwritten
        std::this_thread::yield();
        EXPECT_EQ(*block, t);
        pool.Release(block);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  const SizeClassPool::Stats stats = pool.stats();
  EXPECT_EQ(stats.requests, static_cast<std::uint64_t>(kThreads * kRounds));
  EXPECT_EQ(stats.held, stats.fromSystem) << "every block made is back";
  EXPECT_LE(stats.fromSystem, static_cast<std::uint64_t>(kThreads * 4));
}
