/*
 * Picks one of two frame rates by a device check and passes it to the engine; each call checks the
 * device afresh.
 */
#include "app/lifecycle/QualityController.h"

#include "app/lifecycle/IsDeviceWeakChecker.h"
#include "engine/core/Application.h"

namespace Core::Lifecycle {

void QualityController::UpdateTargetFrameRate() {
  Engine::Application::SetTargetFrameRate(IsDeviceWeakChecker::IsDeviceWeak() ? WEAK_DEVICE_FRAME_RATE : FRAME_RATE);
}

}  // namespace Core::Lifecycle
