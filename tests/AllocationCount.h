#pragma once
// Counts the heap allocations this thread makes while an AllocationCount lives, for tests that
// check a steady path allocates nothing. Link AllocationCount.cpp into the test program: under
// the address sanitizer it counts through the sanitizer's allocation hook (its own checks stay
// whole), otherwise through a replaced global operator new.
#include <cstddef>

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  /// Allocations made on this thread since construction.
  std::size_t count() const;

 private:
  std::size_t start_;
  bool wasCounting_;
};
