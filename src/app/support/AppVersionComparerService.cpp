#include "app/support/AppVersionComparerService.h"

#include "engine/core/Log.h"

namespace Support {

bool AppVersionComparerService::IsUpdateApp() {
  Engine::Log::Info("support", "Version check asked; no remote minimal version yet, no update");
  return false;
}

}  // namespace Support
