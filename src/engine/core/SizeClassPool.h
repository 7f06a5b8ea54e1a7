#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace Engine {

/// Keeps freed heap blocks for the next request of their size, in power-of-two classes from
/// 16 bytes to 64 KiB: an allocator hook for a library that gives back and asks again for the
/// same few sizes all the time (Bullet meeting new pairs and manifolds) then reaches the system
/// only when more of a size are alive at once than ever before.
///
/// Every block is a malloc block, whether made here or not: one from the pool may be given to
/// std::free, and any malloc block may be given to Release (it joins the class it fits). So a
/// hook that is swapped while the library holds memory frees nothing wrongly. Requests above
/// the largest class go to the system and back. Any thread.
class SizeClassPool {
 public:
  /// Where new blocks come from; it must return malloc blocks (std::malloc unless set).
  using Upstream = void* (*)(std::size_t size);

  struct Stats {
    std::uint64_t requests = 0;    // Allocate calls
    std::uint64_t fromSystem = 0;  // of them, served by the upstream
    std::uint64_t held = 0;        // free blocks kept now
  };

  static constexpr std::size_t kMinBlock = 16;
  static constexpr std::size_t kMaxBlock = std::size_t{64} << 10;

  SizeClassPool() = default;
  /// Gives the kept blocks back to the system.
  ~SizeClassPool();
  SizeClassPool(const SizeClassPool&) = delete;
  SizeClassPool& operator=(const SizeClassPool&) = delete;

  /// A block of at least `size` bytes, aligned as malloc aligns; null when the system has none.
  void* Allocate(std::size_t size);
  /// Keeps `block` (a malloc block; null is ignored) for a later request, or frees it when it
  /// fits no class.
  void Release(void* block);

  Stats stats() const;
  void SetUpstream(Upstream upstream);

  /// The process's own pool, never destroyed: for hooks that are process-wide themselves.
  static SizeClassPool& Process();

 private:
  static constexpr int kClasses = 13;  // 16 B << 0 … 16 B << 12 = 64 KiB

  struct FreeBlock {
    FreeBlock* next;
  };

  mutable std::mutex mutex_;
  FreeBlock* free_[kClasses] = {};
  Stats stats_;
  Upstream upstream_ = nullptr;
};

}  // namespace Engine
