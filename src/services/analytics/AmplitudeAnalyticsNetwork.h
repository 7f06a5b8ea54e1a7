#pragma once
#include <string>

#include "engine/di/Deps.h"
#include "services/analytics/IAnalyticsNetwork.h"

namespace Analytics {

struct AnalyticsSettings;
namespace Sdk {
class AnalyticsSdks;
class AmplitudeSdk;
}  // namespace Sdk

/// Amplitude: started with the project key of the build's platform, its logging and automatic
/// session events on; every event is logged with its parameters.
class AmplitudeAnalyticsNetwork final : public IAnalyticsNetwork {
 public:
  using Inject = Engine::Di::Deps<Sdk::AnalyticsSdks&, const AnalyticsSettings&>;
  AmplitudeAnalyticsNetwork(Sdk::AnalyticsSdks& sdks, const AnalyticsSettings& settings);

  void Init() override;
  void Track(const std::string& eventName, ParametersRef parameters) override;

 private:
  Sdk::AmplitudeSdk& sdk;
  std::string apiKeyiOS;
  std::string apiKeyAndroid;
};

}  // namespace Analytics
