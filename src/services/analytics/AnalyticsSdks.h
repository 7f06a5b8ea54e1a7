#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/Event.h"
#include "services/analytics/AmplitudeSdk.h"
#include "services/analytics/AppMetricaSdk.h"
#include "services/analytics/AppsFlyerSdk.h"
#include "services/analytics/FacebookSdk.h"
#include "services/analytics/FirebaseSdk.h"
#include "services/analytics/SdkEnvironment.h"

namespace Engine {
class HttpClient;
}

namespace Analytics {

struct AnalyticsSettings;

namespace Sdk {

/// The five SDK stand-ins of one run, sharing one environment: outboxes under
/// "<data folder>/Analytics", the HTTP client and the collector's address (the settings' one, or
/// the override of the "collector" service: --collector URL). One shared instance of the project
/// context; frame thread only.
class AnalyticsSdks {
 public:
  /// The folder under the data folder.
  static constexpr const char* FOLDER = "Analytics";

  AnalyticsSdks(Engine::HttpClient& http, const AnalyticsSettings& settings, const std::filesystem::path& dataFolder,
                std::shared_ptr<Engine::IFileSystem> files);
  AnalyticsSdks(const AnalyticsSdks&) = delete;
  AnalyticsSdks& operator=(const AnalyticsSdks&) = delete;

  /// Every event an SDK took, with the SDK's name (a run's report). Nothing of the game joins it.
  Engine::Event<const SentEvent&>& OnSent() { return environment_.OnSent; }
  const SdkEnvironment& environment() const { return environment_; }

  AmplitudeSdk& amplitude() { return *amplitude_; }
  AppMetricaSdk& appMetrica() { return *appMetrica_; }
  AppsFlyerSdk& appsFlyer() { return *appsFlyer_; }
  FacebookSdk& facebook() { return *facebook_; }
  FirebaseSdk& firebase() { return *firebase_; }

 private:
  SdkEnvironment environment_;
  std::unique_ptr<AmplitudeSdk> amplitude_;
  std::unique_ptr<AppMetricaSdk> appMetrica_;
  std::unique_ptr<AppsFlyerSdk> appsFlyer_;
  std::unique_ptr<FacebookSdk> facebook_;
  std::unique_ptr<FirebaseSdk> firebase_;
};

}  // namespace Sdk
}  // namespace Analytics
