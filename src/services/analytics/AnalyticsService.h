#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "services/analytics/CommonParametersProvider.h"
#include "services/analytics/IAnalyticsService.h"

namespace Analytics {

/// Every analytics event of the game goes through here: the common parameters are added and the
/// event, its name unchanged, goes to each network in list order. Frame thread only.
class AnalyticsService final : public IAnalyticsService {
 public:
  using Inject = Engine::Di::Deps<std::vector<std::shared_ptr<IAnalyticsNetwork>>, CommonParametersProvider&>;
  AnalyticsService(std::vector<std::shared_ptr<IAnalyticsNetwork>> networks,
                   CommonParametersProvider& commonParametersProvider);

  /// Init of every network in list order; one that fails is logged and the others still start.
  void Init() override;
  /// Writes the common parameters into `parameters` (a new map when null; a name already there
  /// is overwritten) and hands that same map to every network in order. A network that fails is
  /// logged with its error and the event still goes to the networks after it.
  void Track(const std::string& eventName, ParametersRef parameters) override;

  /// One log line "DEBUG_ANALYTICS_LOG: <name> : <p> : <v> ;..." (diagnostics; nothing calls it).
  void DebugLogEvent(const std::string& eventName, const AnalyticsParameters* parameters) const;
  /// The text of that line.
  static std::string DebugLogText(const std::string& eventName, const AnalyticsParameters* parameters);

 private:
  std::vector<std::shared_ptr<IAnalyticsNetwork>> networks;
  CommonParametersProvider& commonParametersProvider;
};

}  // namespace Analytics
