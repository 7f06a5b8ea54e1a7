#pragma once
#include <atomic>
#include <memory>

namespace Engine {

/// Cancels a pending delayed call. Copies share one flag; safe from any thread.
class CancellationSource {
 public:
  CancellationSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
  void Cancel() { flag_->store(true, std::memory_order_release); }
  bool IsCancellationRequested() const { return flag_->load(std::memory_order_acquire); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace Engine
