#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/SdkStandIn.h"

namespace Analytics::Sdk {

/// Stand-in for the Facebook SDK. Its initialisation completes after a set delay of real time,
/// on the frame thread; the first `initFailures` attempts complete without initialising it. One
/// attempt runs at a time: an Init while one runs waits for that one. Events sent before it is
/// initialised are dropped, as the SDK drops them (the network buffers them first).
class FacebookSdk final : public SdkStandIn {
 public:
  FacebookSdk(SdkEnvironment& environment, double initDelaySeconds, int initFailures)
      : SdkStandIn(environment, "Facebook"), initDelaySeconds_(initDelaySeconds), initFailures_(initFailures) {}

  bool IsInitialized() const { return initialised_; }
  /// Starts initialising; `onInitComplete` runs when the attempt ends, initialised or not.
  void Init(std::function<void()> onInitComplete);
  void ActivateApp() { ++activations_; }
  void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum, const Engine::Json& parameters);

  int activations() const { return activations_; }
  int attempts() const { return attempts_; }

 private:
  double initDelaySeconds_;
  int initFailures_;
  bool initialised_ = false;
  int attempts_ = 0;
  int activations_ = 0;
  std::vector<std::function<void()>> waiting_;  // handlers of the attempt that runs
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Analytics::Sdk
