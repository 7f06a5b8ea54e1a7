#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Work handed to the frame thread. Post() from any thread; the frame loop runs everything
/// posted so far once per frame, after the tweens. Work posted while draining runs next frame.
class Dispatcher {
 public:
  void Post(std::function<void()> work);
  /// Runs the queued work on the calling (frame) thread; returns how many ran. An error in one
  /// item is logged and the rest still run.
  int Drain();
  std::size_t Pending() const;
  void Clear();

  /// The current runtime's dispatcher (frame thread only: a worker thread that will post
  /// later takes RuntimeContext::dispatcherHandle() while it is still on the frame thread).
  static Dispatcher& Main();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace Engine
