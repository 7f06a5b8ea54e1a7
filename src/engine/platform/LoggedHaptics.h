#pragma once
#include "engine/platform/IHaptics.h"

namespace Engine {

/// Desktop haptics: a phone buzz becomes a debug line, "Haptic pulse: LightImpact", shown only
/// when the log is asked for debug lines (a level run buzzes hundreds of times).
class LoggedHaptics final : public IHaptics {
 public:
  void Play(HapticTypes type) override;
};

}  // namespace Engine
