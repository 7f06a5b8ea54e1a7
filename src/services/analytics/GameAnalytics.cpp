/*
 * Delays and gates the install event, and builds the parameter maps of ad events for the analytics
 * service. TrackInstall only starts the wait; InstallCheck, run when it ends, consults the saved
 * record.
 */
#include "services/analytics/GameAnalytics.h"

#include "engine/core/DelayAsync.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/Events.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/Parameters.h"
#include "shared/save/DataContainer.h"

namespace Analytics {

GameAnalytics::GameAnalytics(IAnalyticsService& analyticsService,
                             QuorlinCommon::SaveSystem::DataContainer& dataContainer, Sdk::AnalyticsSdks& sdks)
    : analyticsService(analyticsService), dataContainer(dataContainer), sdks(sdks) {}

void GameAnalytics::Init() { analyticsService.Init(); }

void GameAnalytics::TrackInstall() {
  // Dividing by 1000.0 keeps the fraction: 3000 waits 3 seconds, 1500 waits 1.5. `delayMs` is read
  // here, so changing it later does not affect a wait already running.
  Engine::DelayAsync(delayMs / 1000.0).Then([this, alive = std::weak_ptr<const bool>(alive_)](const Engine::Async<void>&) {
    if (!alive.expired()) InstallCheck();
  });
}

void GameAnalytics::InstallCheck() {
  auto& data = dataContainer.GetData<AnalyticsData>();
  if (data.IsInstallTracked()) return;
  data.TrackInstall([this] {
    analyticsService.Track(Events::Install, std::make_shared<AnalyticsParameters>(AnalyticsParameters{
                                                {Analytics::Parameters::AppsflyerDeviceId, sdks.appsFlyer().getAppsFlyerId()}}));
  });
}

void GameAnalytics::TrackAdAnalytics(const std::string& eventName, const std::string& placement,
                                     const Parameters& additionalParameters) {
  // A new map for each call: networks may keep the very object they are handed, so the caller's
  // own map is copied, never shared.
  auto parameters = std::make_shared<AnalyticsParameters>(AnalyticsParameters{{Analytics::Parameters::Placement, placement}});
  for (const auto& [name, value] : additionalParameters) parameters->Set(name, value);
  analyticsService.Track(eventName, std::move(parameters));
}

}  // namespace Analytics
