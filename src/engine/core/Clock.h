#pragma once
#include <atomic>
#include <chrono>

namespace Engine {

/// A source of real (unscaled) time in seconds. Headless runs use a simulated clock so that
/// "real" time is as reproducible as game time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
  virtual bool IsSimulated() const = 0;
};

class SteadyClock final : public Clock {
 public:
  SteadyClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  bool IsSimulated() const override { return false; }

 private:
  std::chrono::steady_clock::time_point start_;
};

/// Moves only when told to. Readable from any thread.
class SimulatedClock final : public Clock {
 public:
  double Now() const override { return now_.load(std::memory_order_acquire); }
  bool IsSimulated() const override { return true; }
  void Advance(double seconds) { now_.store(Now() + seconds, std::memory_order_release); }

 private:
  std::atomic<double> now_{0.0};
};

}  // namespace Engine
