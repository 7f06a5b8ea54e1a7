/*
 * Connects the AppMetrica SDK object to the network interface. Construction activates it with the
 * key from the settings, so Track reports directly without a buffer; a null parameter map goes out
 * as an empty JSON object.
 */
#include "services/analytics/AppMetricaAnalyticsNetwork.h"

#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/AnalyticsSettings.h"

namespace Analytics {

AppMetricaAnalyticsNetwork::AppMetricaAnalyticsNetwork(Sdk::AnalyticsSdks& sdks, const AnalyticsSettings& settings)
    : sdk(sdks.appMetrica()) {
  sdk.Activate(settings.AppMetricaApiKey);
}

void AppMetricaAnalyticsNetwork::Track(const std::string& eventName, ParametersRef parameters) {
  sdk.ReportEvent(eventName, parameters ? parameters->ToJson() : Engine::Json::object());
}

}  // namespace Analytics
