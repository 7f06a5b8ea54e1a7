#pragma once
#include "engine/core/Vector3.h"

namespace Engine {

/// Unit quaternion. Euler angles are degrees; Euler(x, y, z) applies z first, then x, then y
/// (R = Ry * Rx * Rz). A positive angle about x turns +y toward +z.
struct Quaternion {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  /// The rotation that turns +z to `forward` and +y as near `up` as it can.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Normalised linear blend along the shorter arc.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);

  /// Each angle in 0..360, x taken from -90..90 before wrapping.
  Vector3 eulerAngles() const;
  Quaternion normalized() const;

  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
  constexpr bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace Engine
