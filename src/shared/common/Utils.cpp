/*
 * Forwards delayed calls to the engine, handing over the task by move.
 */
#include "shared/common/Utils.h"

#include "engine/core/DelayTask.h"

namespace Common {

Engine::CancellationSource Utils::DelayTask(float seconds, std::function<void()> task) {
  return Engine::DelayTask(seconds, std::move(task));
}

}  // namespace Common
