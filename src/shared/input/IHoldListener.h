#pragma once
#include "engine/core/Vector2.h"

namespace QuorlinCommon::Input {

/// Told on every frame the main finger rests after the hold delay.
class IHoldListener {
 public:
  virtual ~IHoldListener() = default;
  /// `position`: where the finger rests; normalised (0..1) from the touch input, pixels from the
  /// pointer input. Called from the input's tick, frame thread.
  virtual void OnInputHold(Engine::Vector2 position) = 0;
};

}  // namespace QuorlinCommon::Input
