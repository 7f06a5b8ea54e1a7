#pragma once
#include <string>

namespace RemoteConfig {

/// The remote key under which the server publishes a configuration field's value. Given once per
/// field where the configuration lists its remote fields (BaseRemoteConfig::RemoteFields).
struct RemoteFieldNameAttribute {
  std::string Name;
};

}  // namespace RemoteConfig
