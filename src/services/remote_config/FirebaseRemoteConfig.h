#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "services/remote_config/IFirebaseReadiness.h"
#include "services/remote_config/IRemoteConfigProvider.h"

namespace RemoteConfig {

class RemoteConfigService;

/// The provider over the remote-configuration service: its keys are the active values' keys,
/// its values are converted as the service converts them, and a fetch waits until Firebase is
/// ready (the readiness notification, on the frame thread), then always asks the server and
/// activates what it brought. While Firebase never becomes ready a fetch never answers, and
/// without a server address it never answers either, as the service does while it cannot
/// start: the values already active stand and no attempt is retried. Frame thread only.
class FirebaseRemoteConfig final : public IRemoteConfigProvider {
 public:
  using Inject = Engine::Di::Deps<RemoteConfigService&, IFirebaseReadiness&>;
  FirebaseRemoteConfig(RemoteConfigService& service, IFirebaseReadiness& readiness)
      : service(service), readiness(readiness) {}
  ~FirebaseRemoteConfig() override;

  Engine::Async<bool> FetchFromServerAsync() override;
  /// Text as it is (or a number's, true/false's or object's JSON text); 32-bit integers are the
  /// 64-bit value cut to 32 bits; reals and true/false as ConfigValue reads them.
  std::optional<RemoteValue> GetValue(const std::string& key, RemoteValueType type) override;
  bool HasKey(const std::string& key) override;

  /// Fetches from the server and, when that worked, activates the values before answering true.
  Engine::Async<bool> TryFetch();

 private:
  // One fetch waiting for the readiness notification: its handler runs once.
  struct Waiting {
    bool fired = false;
    std::optional<Engine::EventId> id;
  };

  RemoteConfigService& service;
  IFirebaseReadiness& readiness;
  std::vector<std::shared_ptr<Waiting>> waiting_;
  bool toldNoServer_ = false;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);  // answers hold it weakly
};

}  // namespace RemoteConfig
