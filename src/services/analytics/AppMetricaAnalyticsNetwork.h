#pragma once
#include <string>

#include "engine/di/Deps.h"
#include "services/analytics/IAnalyticsNetwork.h"

namespace Analytics {

namespace Sdk {
class AnalyticsSdks;
class AppMetricaSdk;
}  // namespace Sdk
struct AnalyticsSettings;

/// AppMetrica: every event is reported on the SDK's instance. The SDK is activated with its API
/// key when this network is made (its own activation is not part of Init).
class AppMetricaAnalyticsNetwork final : public IAnalyticsNetwork {
 public:
  using Inject = Engine::Di::Deps<Sdk::AnalyticsSdks&, const AnalyticsSettings&>;
  AppMetricaAnalyticsNetwork(Sdk::AnalyticsSdks& sdks, const AnalyticsSettings& settings);

  void Init() override {}
  void Track(const std::string& eventName, ParametersRef parameters) override;

 private:
  Sdk::AppMetricaSdk& sdk;
};

}  // namespace Analytics
