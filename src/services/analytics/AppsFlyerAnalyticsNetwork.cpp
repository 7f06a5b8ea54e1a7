/*
 * Starts AppsFlyer from a copy of the developer key taken at construction. Init sets the key,
 * debug flag and app id first and calls initSDK last, so the SDK is marked started with its
 * settings already in place.
 */
#include "services/analytics/AppsFlyerAnalyticsNetwork.h"

#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/BuildPlatform.h"

namespace Analytics {

AppsFlyerAnalyticsNetwork::AppsFlyerAnalyticsNetwork(Sdk::AnalyticsSdks& sdks, const AnalyticsSettings& settings)
    : sdk(sdks.appsFlyer()), APPS_FLYER_API_KEY(settings.AppsFlyerDevKey) {}

void AppsFlyerAnalyticsNetwork::Init() {
  sdk.setDevKey(APPS_FLYER_API_KEY);
  sdk.setIsDebug(BuildPlatform::IsDebugBuild());
  sdk.setAppId(ANDROID_PACKAGE_NAME);
  sdk.initSDK(APPS_FLYER_API_KEY, CALLBACK_OBJECT);
}

}  // namespace Analytics
