#include "CountedNew.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<CountedNew::Hook> hook{nullptr};

void Report() {
  if (CountedNew::Hook h = hook.load(std::memory_order_relaxed)) h();
}

void* Allocate(std::size_t size) {
  Report();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t a) {
  Report();
  const auto alignment = static_cast<std::size_t>(a);
  // aligned_alloc takes only sizes that are a multiple of the alignment
  if (void* p = std::aligned_alloc(alignment, (std::max(size, alignment) + alignment - 1) / alignment * alignment))
    return p;
  throw std::bad_alloc();
}
}  // namespace

void CountedNew::SetHook(Hook h) { hook.store(h, std::memory_order_relaxed); }

// g++ 12 sees malloc behind operator new and free behind operator delete once both are inlined,
// and takes the matched pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
