#pragma once
#include "engine/platform/HapticTypes.h"

namespace Engine {

/// A haptics back end: plays one pattern at once. Called on the frame thread; must not block.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Play(HapticTypes type) = 0;
};

}  // namespace Engine
