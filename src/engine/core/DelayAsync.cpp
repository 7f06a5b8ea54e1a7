#include "engine/core/DelayAsync.h"

#include "engine/core/DelayScheduler.h"

namespace Engine {

Async<void> DelayAsync(double seconds) {
  AsyncSource<void> source;
  // The worker only completes the operation, which posts what waits to the frame thread.
  DelayScheduler::Default().Schedule(seconds, [source]() mutable { source.Complete(); });
  return source.operation();
}

}  // namespace Engine
