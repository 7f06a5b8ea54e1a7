#pragma once
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "services/remote_config/GameRemoteConfig.h"

namespace Support {

/// Compares the installed version with the minimal one of the remote configuration, read at the
/// moment of the check.
class AppVersionComparerService {
 public:
  using Inject = Engine::Di::Deps<RemoteConfig::GameRemoteConfig&>;
  /// `installedVersion`: the build's own unless a test gives another.
  explicit AppVersionComparerService(RemoteConfig::GameRemoteConfig& gameRemoteConfig,
                                     std::optional<std::string> installedVersion = std::nullopt);

  /// True when the minimal version is strictly greater than the installed one. A version text
  /// that is not two to four dotted numbers cannot be compared: logged as an error, no update.
  bool IsUpdateApp() const;

 private:
  RemoteConfig::GameRemoteConfig& gameRemoteConfig;
  std::string installedVersion;
};

}  // namespace Support
