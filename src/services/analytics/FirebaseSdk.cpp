/*
 * Simulates the Firebase dependency check and turns typed event parameters into JSON for sending.
 * The check answers through an async operation after a set delay, while LogEvent sends straight
 * away.
 */
#include "services/analytics/FirebaseSdk.h"

#include "engine/core/DelayTask.h"

namespace Analytics::Sdk {

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only for a value outside the listed enumerators, which is reported as the general
  // failure.
  return "UnavailableOther";
}

Engine::Async<DependencyStatus> FirebaseSdk::CheckAndFixDependenciesAsync() {
  Engine::AsyncSource<DependencyStatus> answer;
  // The status is fixed when the check is requested, not when the delay ends.
  const DependencyStatus status = available_ ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
  Engine::DelayTask(static_cast<float>(readyDelaySeconds_), [answer, status]() mutable { answer.Complete(status); });
  return answer.operation();
}

void FirebaseSdk::LogEvent(const std::string& eventName, const std::vector<FirebaseParameter>& parameters) {
  Engine::Json sent = Engine::Json::object();
  for (const FirebaseParameter& p : parameters)
    std::visit([&](const auto& v) { sent[p.name] = v; }, p.value);
  Send(eventName, std::move(sent));
}

}  // namespace Analytics::Sdk
