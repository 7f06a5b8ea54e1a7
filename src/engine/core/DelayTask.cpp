/*
 * Forwards a delayed call to the current runtime's scheduler, handing back its cancellation
 * source.
 */
#include "engine/core/DelayTask.h"

#include "engine/core/DelayScheduler.h"

namespace Engine {

CancellationSource DelayTask(float seconds, std::function<void()> action) {
  return DelayScheduler::Default().Schedule(seconds, std::move(action));
}

}  // namespace Engine
