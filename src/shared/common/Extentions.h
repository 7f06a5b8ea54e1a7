#pragma once
#include "engine/core/Vector3.h"

namespace Common {

/// Angle helpers (the name is the game's own spelling).
class Extentions {
 public:
  /// Brings `angle` (degrees) into [0, 360] by whole turns; 360 stays 360. Not-a-number and
  /// infinite angles come back unchanged.
  static float NormalizeAngle(float angle);
  /// NormalizeAngle on each component.
  static Engine::Vector3 NormalizeAngles(Engine::Vector3 angles);
};

}  // namespace Common
