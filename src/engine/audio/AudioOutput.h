#pragma once
#include <memory>

#include "engine/audio/IAudioPlayer.h"

namespace Engine {

/// The current runtime's audio back end: silent (SilentAudioPlayer) unless a run that has a
/// sound device installs its own, as a window run does. Frame thread only.
class AudioOutput {
 public:
  /// Installs `backEnd` (null: a new silent one) on the current runtime and returns the
  /// previous one.
  static std::shared_ptr<IAudioPlayer> SetBackEnd(std::shared_ptr<IAudioPlayer> backEnd);
  static IAudioPlayer& BackEnd();
};

}  // namespace Engine
