#include "app/support/SupportMessenger.h"

#include "engine/core/Log.h"

namespace Support {

Engine::Async<void> SupportMessenger::StartMessaging() {
  Engine::Log::Info("support", "Support mail requested; no e-mail composer yet");
  return Engine::Async<void>::Completed();
}

}  // namespace Support
