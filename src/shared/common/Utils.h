#pragma once
#include <functional>

#include "engine/core/CancellationSource.h"

namespace Common {

/// Small numeric and timing helpers.
class Utils {
 public:
  /// Calls `task` on a worker thread after `seconds` of real time unless the returned source
  /// is cancelled first; cancelling once the call has started has no effect on it. The task
  /// must only do thread-safe work (join an observer list).
  static Engine::CancellationSource DelayTask(float seconds, std::function<void()> task);

  /// Maps `value` linearly from [oldMin, oldMax] onto [newMin, newMax], without clamping.
  /// An empty old range divides by zero (an infinite or not-a-number result).
  static float Map(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return (value - oldMin) * (newMax - newMin) / (oldMax - oldMin) + newMin;
  }
};

}  // namespace Common
