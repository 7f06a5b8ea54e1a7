#pragma once
#include <string>

namespace Engine {

/// What the game may read about the device it runs on, for the current runtime. Frame thread
/// only.
class SystemInfo {
 public:
  /// The operating system's own description. On a phone it is the platform's text (on Android
  /// it holds "API-" and the API level); on desktop the kernel's name and release as uname gives
  /// them ("Linux 6.1.0-18-amd64"). The override wins when one is set.
  static std::string operatingSystem();
  /// Uses `text` as the description from now on (tests, a device profile); empty: the
  /// platform's again.
  static void SetOperatingSystemOverride(std::string text);
};

}  // namespace Engine
