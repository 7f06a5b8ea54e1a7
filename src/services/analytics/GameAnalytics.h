#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "game/session/IGameAnalytics.h"
#include "services/analytics/AnalyticsParameters.h"

namespace QuorlinCommon::SaveSystem {
class DataContainer;
}

namespace Analytics {

class IAnalyticsService;
namespace Sdk {
class AnalyticsSdks;
}

/// The game's side of analytics: starts the analytics service, reports the installation once
/// per install, and formats the advertising events. One shared instance; frame thread only.
class GameAnalytics final : public IGameAnalytics {
 public:
  /// The extra parameters of an ad event, in the order they are sent.
  using Parameters = AnalyticsParameters;

  using Interfaces = Engine::Di::Types<IGameAnalytics>;
  using Inject = Engine::Di::Deps<IAnalyticsService&, QuorlinCommon::SaveSystem::DataContainer&, Sdk::AnalyticsSdks&>;
  GameAnalytics(IAnalyticsService& analyticsService, QuorlinCommon::SaveSystem::DataContainer& dataContainer,
                Sdk::AnalyticsSdks& sdks);

  /// Init of the analytics service (every network). Once, before TrackInstall.
  void Init() override;
  /// Waits `delayMs` of real time on the frame thread, then, unless the AnalyticsData record says
  /// it was done, sends "bi_install" with "appsflyer_device_id" and marks the record (the file
  /// has it at the container's next save).
  void TrackInstall() override;
  /// Sends nothing.
  void StartLevel() override {}
  /// Tracks `eventName` with "placement" first, then every entry of `additionalParameters` in
  /// its order ("event_timestamp" is added by the service).
  void TrackAdAnalytics(const std::string& eventName, const std::string& placement,
                        const Parameters& additionalParameters = {});

  std::int32_t delayMs = 3000;

 private:
  void InstallCheck();

  IAnalyticsService& analyticsService;
  QuorlinCommon::SaveSystem::DataContainer& dataContainer;
  Sdk::AnalyticsSdks& sdks;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Analytics
