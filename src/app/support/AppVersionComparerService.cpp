/*
 * Tells whether the installed version is below the remote minimum, parsing both texts anew on each
 * call so that a changed minimum counts at the next check.
 */
#include "app/support/AppVersionComparerService.h"

#include "app/support/AppVersion.h"
#include "app/support/BuildVersion.h"
#include "engine/core/Log.h"

namespace Support {

AppVersionComparerService::AppVersionComparerService(RemoteConfig::GameRemoteConfig& gameRemoteConfig,
                                                     std::optional<std::string> installedVersion)
    : gameRemoteConfig(gameRemoteConfig),
      installedVersion(installedVersion ? std::move(*installedVersion) : std::string(BuildVersion())) {}

bool AppVersionComparerService::IsUpdateApp() const {
  const std::optional<AppVersion> installed = AppVersion::Parse(installedVersion);
  const std::optional<AppVersion> minimal = AppVersion::Parse(gameRemoteConfig.minimalAppVersion);
  if (!installed || !minimal) {
    // Only one text is named: when both are bad, it is the installed one.
    const std::string& bad = installed ? gameRemoteConfig.minimalAppVersion : installedVersion;
    Engine::Log::Error("support", "Version check failed: \"" + bad + "\" is not a version of two to four numbers");
    return false;
  }
  // Compared number by number, so 1.9.0 is below 1.10.0 although it sorts after it as text.
  return *installed < *minimal;
}

}  // namespace Support
