/*
 * Sets an object on a circle around its target in the late update, so moves the target made in
 * that frame's updates are already included.
 */
#include "game/player/camera/PlayerFollower.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/scene/Transform.h"

namespace Game::Player {

void PlayerFollower::Describe(Engine::Fields<PlayerFollower>& f) {
  f.Field("target", &PlayerFollower::target).Field("radius", &PlayerFollower::radius).Field("angle", &PlayerFollower::angle);
}

Engine::Vector3 PlayerFollower::CirclePosition(Engine::Vector3 center, float radius, float ang) {
  const float rad = ang * Engine::Mathf::Deg2Rad;
  // With radius 2, angle 0 gives z + 2 and angle 90 gives y + 2.
  return {center.x, center.y + std::sin(rad) * radius, center.z + std::cos(rad) * radius};
}

void PlayerFollower::LateUpdate() {
  Engine::Transform* followed = target.Get();
  if (!followed) return;
  transform().SetPositionAndRotation(CirclePosition(followed->position(), radius, angle), Engine::Quaternion::identity);
}

}  // namespace Game::Player
