#pragma once
#include <memory>

#include "engine/platform/IHaptics.h"

namespace Engine {

/// The program's haptics back end: a logged pulse on desktop unless another one is installed
/// (a counting fake in tests). No rate limit here; callers that want one keep it. Frame
/// thread only.
class Haptics {
 public:
  /// Plays `type` on the installed back end.
  static void Play(HapticTypes type);
  /// Installs `backEnd` (null: the desktop default) and returns the previous one.
  static std::shared_ptr<IHaptics> SetBackEnd(std::shared_ptr<IHaptics> backEnd);
  static IHaptics& BackEnd();
};

}  // namespace Engine
