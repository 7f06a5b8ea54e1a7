/*
 * Counts through Note, which is hooked in during static initialisation. The thread's total only
 * grows, and each object subtracts the total it started from, so objects can nest.
 */
#include "AllocationCount.h"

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

// Runs inside an allocation, so it must not allocate.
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

#include "CountedNew.h"

namespace {
// The comma expression exists for its side effect: initialising the constant installs the hook.
[[maybe_unused]] const bool kHooked = (CountedNew::SetHook(Note), true);
}  // namespace

#endif

AllocationCount::AllocationCount() : start_(allocations), wasCounting_(counting) { counting = true; }

// Restores the earlier state, so an outer object keeps counting after an inner one ends.
AllocationCount::~AllocationCount() { counting = wasCounting_; }

std::size_t AllocationCount::count() const { return allocations - start_; }
