#pragma once
#include <string>

#include "services/analytics/SdkStandIn.h"

namespace Analytics::Sdk {

/// Stand-in for the Amplitude SDK. It keeps no sessions: turning the automatic session events on
/// is remembered, and no session event is made up. Events before Init are dropped, as the SDK
/// drops them.
class AmplitudeSdk final : public SdkStandIn {
 public:
  explicit AmplitudeSdk(SdkEnvironment& environment) : SdkStandIn(environment, "Amplitude") {}

  void Init(const std::string& apiKey) {
    apiKey_ = apiKey;
    initialised_ = true;
  }
  void SetLogging(bool on) { logging_ = on; }
  void TrackSessionEvents(bool on) { sessionEvents_ = on; }
  void logEvent(const std::string& eventName, const Engine::Json& parameters);

  bool initialised() const { return initialised_; }
  bool logging() const { return logging_; }
  bool sessionEvents() const { return sessionEvents_; }
  /// The key it was started with (tests check the right platform's key went in; never logged).
  const std::string& apiKey() const { return apiKey_; }

 private:
  std::string apiKey_;
  bool initialised_ = false;
  bool logging_ = false;
  bool sessionEvents_ = false;
};

}  // namespace Analytics::Sdk
