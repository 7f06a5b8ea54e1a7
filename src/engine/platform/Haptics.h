#pragma once
#include <memory>

#include "engine/platform/IHaptics.h"

namespace Engine {

/// The current runtime's haptics back end: a logged pulse on desktop unless another one is
/// installed on that runtime (a counting fake in tests). No rate limit here; callers that want
/// one keep it. Frame thread only.
class Haptics {
 public:
  /// Plays `type` on the installed back end.
  static void Play(HapticTypes type);
  /// Installs `backEnd` (null: the desktop default) on the current runtime and returns the
  /// previous one.
  static std::shared_ptr<IHaptics> SetBackEnd(std::shared_ptr<IHaptics> backEnd);
  static IHaptics& BackEnd();
};

}  // namespace Engine
