/*
 * Components are copied one for one, with no change of axis, sign or unit, so engine and Bullet
 * values describe the same space.
 */
#pragma once
// Conversions between the engine's math types and Bullet's (both single precision).
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vector3 ToEngine(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion ToEngine(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

// Compares exactly, without a tolerance: BulletScene::Reshape skips its work only for an identical
// pose, and even a tiny move counts as a change.
inline bool SamePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] && a.getBasis()[1] == b.getBasis()[1] &&
         a.getBasis()[2] == b.getBasis()[2];
}

}  // namespace Engine
