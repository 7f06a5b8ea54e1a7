#pragma once

namespace Support {

// A stand-in until the version check exists: it logs each check and never asks for an update.
/// Compares the installed version with the minimal one of the remote configuration.
class AppVersionComparerService {
 public:
  /// Logs the check; false (no update needed).
  bool IsUpdateApp();
};

}  // namespace Support
