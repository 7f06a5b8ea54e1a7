#pragma once
#include <functional>

#include "engine/core/CancellationSource.h"

namespace Engine {

/// Calls `action` on a worker thread after `seconds` of real (unscaled) time unless the
/// returned source is cancelled first. The action must only do thread-safe work.
CancellationSource DelayTask(float seconds, std::function<void()> action);

}  // namespace Engine
