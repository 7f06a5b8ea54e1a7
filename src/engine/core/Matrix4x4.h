#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace Engine {

/// 4x4 matrix stored column-major (OpenGL's layout), acting on column vectors.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static const Matrix4x4 identity;

  float& operator()(int row, int col) { return m[col * 4 + row]; }
  float operator()(int row, int col) const { return m[col * 4 + row]; }

  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion r);
  static Matrix4x4 Scale(Vector3 s);
  /// Right-handed clip space looking along +z (the renderer's convention), depth -1..1.
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;
  Vector3 MultiplyPoint(Vector3 p) const;      // with projection divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;   // affine only
  Vector3 MultiplyVector(Vector3 v) const;     // no translation
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  bool operator==(const Matrix4x4&) const = default;
};

inline const Matrix4x4 Matrix4x4::identity{};

}  // namespace Engine
