#include "shared/common/Extentions.h"

#include <cmath>

namespace Common {

float Extentions::NormalizeAngle(float angle) {
  // The same as "while above 360 subtract 360, then while below 0 add 360", without the loops
  // (which never end for huge angles): fmod is exact. A multiple of 360 above 360 stops at 360.
  if (!std::isfinite(angle)) return angle;
  if (angle > 360.0f) {
    const float rest = std::fmod(angle, 360.0f);
    return rest == 0.0f ? 360.0f : rest;
  }
  if (angle < 0.0f) {
    const float rest = std::fmod(angle, 360.0f);
    return rest == 0.0f ? 0.0f : rest + 360.0f;
  }
  return angle;
}

Engine::Vector3 Extentions::NormalizeAngles(Engine::Vector3 angles) {
  return {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
}

}  // namespace Common
