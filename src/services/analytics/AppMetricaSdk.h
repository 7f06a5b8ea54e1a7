#pragma once
#include <string>

#include "services/analytics/SdkStandIn.h"

namespace Analytics::Sdk {

/// Stand-in for the AppMetrica SDK's instance: activated with its API key, then it reports events.
class AppMetricaSdk final : public SdkStandIn {
 public:
  explicit AppMetricaSdk(SdkEnvironment& environment) : SdkStandIn(environment, "AppMetrica") {}

  void Activate(const std::string& apiKey) {
    apiKey_ = apiKey;
    activated_ = true;
  }
  bool activated() const { return activated_; }
  void ReportEvent(const std::string& eventName, const Engine::Json& parameters) { Send(eventName, parameters); }

 private:
  std::string apiKey_;
  bool activated_ = false;
};

}  // namespace Analytics::Sdk
