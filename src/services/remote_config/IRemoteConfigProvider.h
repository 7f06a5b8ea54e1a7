#pragma once
#include <optional>
#include <string>

#include "engine/core/Async.h"
#include "services/remote_config/RemoteValue.h"

namespace RemoteConfig {

/// Where a remote configuration's values come from. Frame thread only.
class IRemoteConfigProvider {
 public:
  virtual ~IRemoteConfigProvider() = default;
  /// Fetches fresh values; completes (on the frame thread, through what joins it) with true when
  /// they were fetched and activated. May stay pending for good when the service never comes up.
  virtual Engine::Async<bool> FetchFromServerAsync() = 0;
  /// The active value for `key` converted to `type`; nothing when it cannot be converted.
  virtual std::optional<RemoteValue> GetValue(const std::string& key, RemoteValueType type) = 0;
  /// Whether the active values hold `key`.
  virtual bool HasKey(const std::string& key) = 0;
};

}  // namespace RemoteConfig
