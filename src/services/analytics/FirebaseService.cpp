/*
 * Turns the SDK's asynchronous dependency answer into a one-time ready signal for observers, and
 * passes analytics events straight through to the SDK.
 */
#include "services/analytics/FirebaseService.h"

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsSdks.h"

namespace Analytics {

FirebaseService::FirebaseService(Sdk::AnalyticsSdks& sdks) : sdk(sdks.firebase()) {
  onInitialize.Join([] {});
}

void FirebaseService::Initialize() {
  std::weak_ptr<const bool> alive = alive_;
  // Then resumes on the frame thread whatever thread the SDK answers on.
  sdk.CheckAndFixDependenciesAsync().Then([this, alive](const Engine::Async<Sdk::DependencyStatus>& check) {
    // The service may be destroyed before the check answers, so `this` is touched only once the
    // token shows it still lives.
    if (alive.expired()) return;
    const Sdk::DependencyStatus status = check.Result();
    SetIsFirebaseInitialized(status == Sdk::DependencyStatus::Available);
    if (status != Sdk::DependencyStatus::Available)
      Engine::Log::Error("analytics", std::string("Could not resolve all Firebase dependencies: ") + Sdk::ToString(status));
  });
}

void FirebaseService::SetIsFirebaseInitialized(bool value) {
  if (isFirebaseInitialized || !value) return;  // ready once, for the rest of the run
  isFirebaseInitialized = true;
  onInitialize.Invoke();
}

Engine::EventId FirebaseService::AddOnInitialize(std::function<void()> observer) {
  const Engine::EventId id = onInitialize.Join(observer);
  // The event has already been raised by then and is not raised again, so a late observer is
  // called here, before its id is returned.
  if (isFirebaseInitialized) observer();
  return id;
}

void FirebaseService::LogEvent(const std::string& eventName, const std::vector<Sdk::FirebaseParameter>& parameters) {
  sdk.LogEvent(eventName, parameters);
}

}  // namespace Analytics
