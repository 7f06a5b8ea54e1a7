#pragma once
#include <functional>

#include "engine/core/CancellationSource.h"

namespace Engine {

/// Calls `action` on the current runtime's worker thread after `seconds` of its real (unscaled)
/// time unless the returned source is cancelled first; a runtime torn down first drops it. The
/// action must only do thread-safe work: the worker has no current runtime, so it must not
/// reach the engine's facades (join an observer list instead).
CancellationSource DelayTask(float seconds, std::function<void()> action);

}  // namespace Engine
