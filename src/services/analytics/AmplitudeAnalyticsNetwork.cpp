/*
 * Passes the game's events on to the Amplitude SDK; Init has to run before Track, because the SDK
 * ignores events until it has its key.
 */
#include "services/analytics/AmplitudeAnalyticsNetwork.h"

#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/BuildPlatform.h"

namespace Analytics {

AmplitudeAnalyticsNetwork::AmplitudeAnalyticsNetwork(Sdk::AnalyticsSdks& sdks, const AnalyticsSettings& settings)
    : sdk(sdks.amplitude()), apiKeyiOS(settings.AmplitudeApiKeyIos), apiKeyAndroid(settings.AmplitudeApiKeyAndroid) {}

void AmplitudeAnalyticsNetwork::Init() {
  sdk.Init(BuildPlatform::IsIos() ? apiKeyiOS : apiKeyAndroid);
  sdk.SetLogging(true);
  sdk.TrackSessionEvents(true);
}

void AmplitudeAnalyticsNetwork::Track(const std::string& eventName, ParametersRef parameters) {
  // A null map is sent as an empty object, so the SDK gets an object either way.
  sdk.logEvent(eventName, parameters ? parameters->ToJson() : Engine::Json::object());
}

}  // namespace Analytics
