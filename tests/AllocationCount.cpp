#include "AllocationCount.h"

#include <cstdlib>
#include <new>


#if defined(__SANITIZE_ADDRESS__)
#define STICKSTRIDE_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STICKSTRIDE_TEST_ASAN 1
#endif
#endif

namespace {
thread_local bool counting = false;
thread_local std::size_t allocations = 0;

void Note() {
  if (counting) ++allocations;
}
}  // namespace

#ifdef STICKSTRIDE_TEST_ASAN
// The sanitizer runtime has it; GCC's headers do not declare it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, std::size_t) { Note(); }
void OnFree(const volatile void*) {}
[[maybe_unused]] const int kHooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace

#else

// g++ 12 sees malloc behind operator new and free behind operator delete once both are inlined,
// and takes the matched pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
void* Counted(std::size_t size) {
  Note();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* CountedAligned(std::size_t size, std::align_val_t a) {
  Note();
  const auto alignment = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(alignment, (size + alignment) / alignment * alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Counted(size); }
void* operator new[](std::size_t size) { return Counted(size); }
void* operator new(std::size_t size, std::align_val_t a) { return CountedAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return CountedAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

#endif

AllocationCount::AllocationCount() : start_(allocations), wasCounting_(counting) { counting = true; }

AllocationCount::~AllocationCount() { counting = wasCounting_; }

std::size_t AllocationCount::count() const { return allocations - start_; }
