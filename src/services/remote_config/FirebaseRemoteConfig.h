#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "services/remote_config/IRemoteConfigProvider.h"

namespace RemoteConfig {

class RemoteConfigService;

/// The provider over the remote-configuration service: its keys are the active values' keys,
/// its values are converted as the service converts them, and a fetch always asks the server
/// and activates what it brought. Without a server address a fetch never answers, as the
/// service does while it cannot start: the values already active stand and no attempt is
/// retried. Frame thread only.
class FirebaseRemoteConfig final : public IRemoteConfigProvider {
 public:
  using Inject = Engine::Di::Deps<RemoteConfigService&>;
  explicit FirebaseRemoteConfig(RemoteConfigService& service) : service(service) {}

  Engine::Async<bool> FetchFromServerAsync() override;
  /// Text as it is (or a number's, true/false's or object's JSON text); 32-bit integers are the
  /// 64-bit value cut to 32 bits; reals and true/false as ConfigValue reads them.
  std::optional<RemoteValue> GetValue(const std::string& key, RemoteValueType type) override;
  bool HasKey(const std::string& key) override;

  /// Fetches from the server and, when that worked, activates the values before answering true.
  Engine::Async<bool> TryFetch();

 private:
  RemoteConfigService& service;
  bool toldNoServer_ = false;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);  // answers hold it weakly
};

}  // namespace RemoteConfig
