#pragma once
#include <optional>

#include "engine/platform/NetworkReachability.h"

namespace Engine {

/// Whether the current runtime's device has a network connection. On desktop: reachable through
/// the local network when some interface other than the loopback one is up and has an address,
/// otherwise not reachable. Tests (and a device profile) set an override instead, so the answer
/// does not depend on the machine. Frame thread only.
class Reachability {
 public:
  /// The override when one is set, otherwise what the interfaces say now.
  static NetworkReachability internetReachability();
  /// Answers `reachability` from now on on the current runtime; nothing: the interfaces again.
  static void SetOverride(std::optional<NetworkReachability> reachability);
  /// What the interfaces say, ignoring any override.
  static NetworkReachability FromInterfaces();
};

}  // namespace Engine
