#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace Analytics {

/// Designer data of the analytics services: their keys, where their events are delivered, and
/// how the stand-ins of the services' SDKs behave on this machine. The keys are handed to the
/// SDKs as they are and never written to a log.
struct AnalyticsSettings {
  /// The service's name for address overrides (Engine::ServiceAddresses; --collector URL).
  static constexpr const char* SERVICE = "collector";

  std::string AmplitudeApiKeyIos;      // Amplitude project keys (36-character UUIDs)
  std::string AmplitudeApiKeyAndroid;
  std::string AppsFlyerDevKey;         // AppsFlyer developer key (22 letters and digits)
  std::string AppMetricaApiKey;        // AppMetrica API key (a UUID)

  /// An http:// address taking POSTed batches of events and confirming their ids
  /// (tools/devserver's /collect). Empty: the outboxes are where events end.
  std::string CollectorUrl;
  int BatchSize = 50;                  // events per request at most
  double RetrySeconds = 5.0;           // real time between attempts while the collector fails
  int OutboxMaxBytes = 262144;         // per service; later events are dropped and counted

  /// The stand-ins' readiness: Firebase's dependency check answers after this long, with its
  /// dependencies available or not; Facebook's initialisation completes after its delay, failing
  /// the first FacebookInitFailures times (each resume of the application tries again).
  double FirebaseReadyDelaySeconds = 0.5;
  bool FirebaseDependenciesAvailable = true;
  double FacebookInitDelaySeconds = 0.25;
  int FacebookInitFailures = 0;

  static void Describe(Engine::Fields<AnalyticsSettings>& f) {
    f.Field("AmplitudeApiKeyIos", &AnalyticsSettings::AmplitudeApiKeyIos)
        .Field("AmplitudeApiKeyAndroid", &AnalyticsSettings::AmplitudeApiKeyAndroid)
        .Field("AppsFlyerDevKey", &AnalyticsSettings::AppsFlyerDevKey)
        .Field("AppMetricaApiKey", &AnalyticsSettings::AppMetricaApiKey)
        .Field("CollectorUrl", &AnalyticsSettings::CollectorUrl)
        .Field("BatchSize", &AnalyticsSettings::BatchSize)
        .Field("RetrySeconds", &AnalyticsSettings::RetrySeconds)
        .Field("OutboxMaxBytes", &AnalyticsSettings::OutboxMaxBytes)
        .Field("FirebaseReadyDelaySeconds", &AnalyticsSettings::FirebaseReadyDelaySeconds)
        .Field("FirebaseDependenciesAvailable", &AnalyticsSettings::FirebaseDependenciesAvailable)
        .Field("FacebookInitDelaySeconds", &AnalyticsSettings::FacebookInitDelaySeconds)
        .Field("FacebookInitFailures", &AnalyticsSettings::FacebookInitFailures);
  }
};

}  // namespace Analytics
