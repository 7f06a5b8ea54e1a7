#pragma once
#include "engine/core/Async.h"

namespace Engine {

/// An operation that completes after `seconds` of the current runtime's real (unscaled) time,
/// for waits the frame loop keeps running through (a retry's back-off). On a simulated clock
/// (headless runs, tests) it completes when the clock gets there, without any real wait. What
/// joins it resumes on the frame thread; a runtime torn down first never completes it. Frame
/// thread only.
Async<void> DelayAsync(double seconds);

}  // namespace Engine
