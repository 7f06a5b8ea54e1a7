#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Async.h"
#include "services/analytics/SdkStandIn.h"

namespace Analytics::Sdk {

/// What the dependency check answers.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };
/// "Available", "UnavailableMissing", "UnavailableOther".
const char* ToString(DependencyStatus status);

/// One parameter as Firebase Analytics takes it: text, a 64-bit integer or a real.
struct FirebaseParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// Stand-in for the Firebase SDK: its dependency check answers after a set delay of real time,
/// with the dependencies available or missing as the settings say, completing from a thread of
/// its own as the SDK's task does (what joins it resumes on the frame thread); then Firebase
/// Analytics logs events.
class FirebaseSdk final : public SdkStandIn {
 public:
  FirebaseSdk(SdkEnvironment& environment, double readyDelaySeconds, bool dependenciesAvailable)
      : SdkStandIn(environment, "Firebase"), readyDelaySeconds_(readyDelaySeconds), available_(dependenciesAvailable) {}

  Engine::Async<DependencyStatus> CheckAndFixDependenciesAsync();
  void LogEvent(const std::string& eventName, const std::vector<FirebaseParameter>& parameters);

 private:
  double readyDelaySeconds_;
  bool available_;
};

}  // namespace Analytics::Sdk
