#pragma once
#include "engine/platform/IHaptics.h"

namespace Engine {

/// Desktop haptics: a phone buzz becomes an information line, "Haptic pulse: LightImpact".
class LoggedHaptics final : public IHaptics {
 public:
  void Play(HapticTypes type) override;
};

}  // namespace Engine
