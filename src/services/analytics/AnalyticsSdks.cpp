#include "services/analytics/AnalyticsSdks.h"

#include <algorithm>

#include "engine/net/ServiceAddresses.h"
#include "services/analytics/AnalyticsSettings.h"

namespace Analytics::Sdk {
namespace {

DeliveryOptions Delivery(const AnalyticsSettings& settings) {
  DeliveryOptions options;
  options.url = Engine::ServiceAddresses::Resolve(AnalyticsSettings::SERVICE, settings.CollectorUrl);
  // Raised to at least 1 before the cast: a setting of 0 gives batches of one event, and -1 cannot
  // wrap round to a huge size.
  options.batchSize = static_cast<std::size_t>(std::max(settings.BatchSize, 1));
  options.retrySeconds = std::max(settings.RetrySeconds, 0.0);
  return options;
}

}  // namespace

// A negative outbox limit becomes 0 for the same reason. environment_ is declared ahead of the
// SDKs, so it exists before they are handed it and is destroyed after them.
AnalyticsSdks::AnalyticsSdks(Engine::HttpClient& http, const AnalyticsSettings& settings,
                             const std::filesystem::path& dataFolder, std::shared_ptr<Engine::IFileSystem> files)
    : environment_{std::move(files), dataFolder / FOLDER, http, Delivery(settings),
                   static_cast<std::size_t>(std::max(settings.OutboxMaxBytes, 0)), {}} {
  amplitude_ = std::make_unique<AmplitudeSdk>(environment_);
  appMetrica_ = std::make_unique<AppMetricaSdk>(environment_);
  appsFlyer_ = std::make_unique<AppsFlyerSdk>(environment_);
  facebook_ = std::make_unique<FacebookSdk>(environment_, settings.FacebookInitDelaySeconds, settings.FacebookInitFailures);
  firebase_ = std::make_unique<FirebaseSdk>(environment_, settings.FirebaseReadyDelaySeconds,
                                            settings.FirebaseDependenciesAvailable);
}

}  // namespace Analytics::Sdk
