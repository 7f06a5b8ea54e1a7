#pragma once
#include <string>

#include "engine/di/Deps.h"
#include "services/analytics/IAnalyticsNetwork.h"

namespace Analytics {

namespace Sdk {
class AnalyticsSdks;
class AppsFlyerSdk;
}  // namespace Sdk
struct AnalyticsSettings;

/// AppsFlyer: started with the developer key (a setting) and the Android package name; events
/// are not sent to it. Its device id goes with the install event.
class AppsFlyerAnalyticsNetwork final : public IAnalyticsNetwork {
 public:
  static constexpr const char* ANDROID_PACKAGE_NAME = "com.zelmora.dash";
  static constexpr const char* CALLBACK_OBJECT = "AppsFlyerTrackerCallbacks";

  using Inject = Engine::Di::Deps<Sdk::AnalyticsSdks&, const AnalyticsSettings&>;
  AppsFlyerAnalyticsNetwork(Sdk::AnalyticsSdks& sdks, const AnalyticsSettings& settings);

  void Init() override;
  void Track(const std::string&, ParametersRef) override {}

 private:
  Sdk::AppsFlyerSdk& sdk;
  std::string APPS_FLYER_API_KEY;  // a setting, not a constant of the code
};

}  // namespace Analytics
