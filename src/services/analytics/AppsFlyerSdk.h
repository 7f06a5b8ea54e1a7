#pragma once
#include <string>

#include "services/analytics/SdkStandIn.h"

namespace Analytics::Sdk {

/// Stand-in for the AppsFlyer SDK: it is configured and started, and gives the installation's
/// device id ("<milliseconds since 1970>-<19 digits>"), made on the first start and kept in its
/// folder ("device-id"); a run on a fixed clock (a headless replay) makes the same id every time.
class AppsFlyerSdk final : public SdkStandIn {
 public:
  explicit AppsFlyerSdk(SdkEnvironment& environment) : SdkStandIn(environment, "AppsFlyer") {}

  void setDevKey(const std::string& devKey) { devKey_ = devKey; }
  void setIsDebug(bool debug) { debug_ = debug; }
  void setAppId(const std::string& appId) { appId_ = appId; }
  void initSDK(const std::string& devKey, const std::string& callbackObjectName);

  /// The device id (made and kept on first use).
  std::string getAppsFlyerId();

  bool started() const { return started_; }
  bool debug() const { return debug_; }
  const std::string& appId() const { return appId_; }
  const std::string& callbackObjectName() const { return callbackObject_; }

 private:
  std::string devKey_, appId_, callbackObject_;
  std::string deviceId_;
  bool debug_ = false;
  bool started_ = false;
};

}  // namespace Analytics::Sdk
