#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "services/analytics/FirebaseSdk.h"
#include "services/remote_config/IFirebaseReadiness.h"

namespace Analytics {

namespace Sdk {
class AnalyticsSdks;
}

/// Checks that the Firebase SDK can run and tells its observers once it is ready. The SDK's
/// check answers on a thread of its own; the answer is taken back to the frame thread before
/// anything changes, so the observers (the Firebase network's flush, the remote configuration's
/// fetch) run there, in joining order, once. Goes from not ready to ready at most once. One
/// shared instance, made at start.
class FirebaseService final : public Engine::Di::IInitializable, public RemoteConfig::IFirebaseReadiness {
 public:
  using Interfaces = Engine::Di::Types<RemoteConfig::IFirebaseReadiness>;
  using Inject = Engine::Di::Deps<Sdk::AnalyticsSdks&>;
  explicit FirebaseService(Sdk::AnalyticsSdks& sdks);

  /// Starts the dependency check; when it answers, IsFirebaseInitialized becomes whether the
  /// dependencies are available (if not, "Could not resolve all Firebase dependencies: {0}").
  void Initialize() override;

  bool IsFirebaseInitialized() const override { return isFirebaseInitialized; }
  /// Raises every OnInitialize observer when the value changes to true; once true it stays true.
  void SetIsFirebaseInitialized(bool value);

  Engine::EventId AddOnInitialize(std::function<void()> observer) override;
  void RemoveOnInitialize(Engine::EventId id) override { onInitialize.Leave(id); }

  /// Firebase Analytics' LogEvent.
  void LogEvent(const std::string& eventName, const std::vector<Sdk::FirebaseParameter>& parameters);

 private:
  Sdk::FirebaseSdk& sdk;
  Engine::Event<> onInitialize;
  bool isFirebaseInitialized = false;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Analytics
