#include "engine/core/SizeClassPool.h"

#include <malloc.h>

#include <bit>
#include <cstdlib>

// Kept blocks are poisoned for the address sanitizer, so that a use after free still shows.
#if defined(__SANITIZE_ADDRESS__)
#define STICKSTRIDE_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STICKSTRIDE_POOL_ASAN 1
#endif
#endif
#ifdef STICKSTRIDE_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {
namespace {

// The class that serves a request of `size` bytes, or -1 when none does.
int ClassFor(std::size_t size) {
  if (size > SizeClassPool::kMaxBlock) return -1;
  if (size < SizeClassPool::kMinBlock) size = SizeClassPool::kMinBlock;
  return std::bit_width(size - 1) - std::bit_width(SizeClassPool::kMinBlock - 1);
}

// The largest class a block of `usable` bytes can serve, or -1 when none fits it.
int ClassOf(std::size_t usable) {
  if (usable < SizeClassPool::kMinBlock) return -1;
  const int c = std::bit_width(usable) - std::bit_width(SizeClassPool::kMinBlock);
  return SizeClassPool::kMinBlock << c > SizeClassPool::kMaxBlock ? -1 : c;
}

std::size_t BytesOf(int c) { return SizeClassPool::kMinBlock << c; }

// The link lives in a kept block's first bytes; the rest is out of bounds while it is kept.
void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef STICKSTRIDE_POOL_ASAN
  ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(void*), bytes - sizeof(void*));
#endif
}
void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef STICKSTRIDE_POOL_ASAN
  ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(void*), bytes - sizeof(void*));
#endif
}

}  // namespace

SizeClassPool::~SizeClassPool() {
  for (int c = 0; c < kClasses; ++c) {
    while (FreeBlock* block = free_[c]) {
      free_[c] = block->next;
      Unpoison(block, BytesOf(c));
      std::free(block);
    }
  }
}

void* SizeClassPool::Allocate(std::size_t size) {
  const int c = ClassFor(size);
  Upstream upstream;
  {
    std::lock_guard lock(mutex_);
    ++stats_.requests;
    if (c >= 0 && free_[c]) {
      FreeBlock* block = free_[c];
      free_[c] = block->next;
      --stats_.held;
      Unpoison(block, BytesOf(c));
      return block;
    }
    ++stats_.fromSystem;
    upstream = upstream_;
  }
  const std::size_t bytes = c >= 0 ? BytesOf(c) : size;
  return upstream ? upstream(bytes) : std::malloc(bytes);
}

void SizeClassPool::Release(void* block) {
  if (!block) return;
  const int c = ClassOf(malloc_usable_size(block));
  if (c < 0) {
    std::free(block);
    return;
  }
  Poison(block, BytesOf(c));
  std::lock_guard lock(mutex_);
  auto* kept = static_cast<FreeBlock*>(block);
  kept->next = free_[c];
  free_[c] = kept;
  ++stats_.held;
}

SizeClassPool::Stats SizeClassPool::stats() const {
  std::lock_guard lock(mutex_);
  return stats_;
}

void SizeClassPool::SetUpstream(Upstream upstream) {
  std::lock_guard lock(mutex_);
  upstream_ = upstream;
}

SizeClassPool& SizeClassPool::Process() {
  static SizeClassPool* const pool = new SizeClassPool;  // outlives every static that frees into it
  return *pool;
}

}  // namespace Engine
