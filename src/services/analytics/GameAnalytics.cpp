#include "services/analytics/GameAnalytics.h"

#include "engine/core/Log.h"

namespace Analytics {

// No analytics network is wired yet: the event goes to the debug log only.
void GameAnalytics::TrackAdAnalytics(const std::string& eventName, const std::string& placement,
                                     const Parameters& additionalParameters) {
  std::string text = eventName + " placement=" + placement;
  for (const auto& [name, value] : additionalParameters) text += " " + name + "=" + value;
  Engine::Log::Debug("analytics", text);
}

}  // namespace Analytics
