#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace RemoteConfig {

/// Where the remote configuration is fetched from (designer data). The program's
/// --remote-config URL overrides it for a run.
struct RemoteConfigSettings {
  /// The service's name for address overrides (Engine::ServiceAddresses).
  static constexpr const char* SERVICE = "remote-config";

  /// An http:// or https:// address answering GET with a JSON object of key → value. Empty: no
  /// server; the values activated by earlier runs (or the designer values) stand.
  std::string ServerUrl;

  static void Describe(Engine::Fields<RemoteConfigSettings>& f) { f.Field("ServerUrl", &RemoteConfigSettings::ServerUrl); }
};

}  // namespace RemoteConfig
