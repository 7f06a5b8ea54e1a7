/*
 * The input callbacks store a steering vector, and Update turns it into heading, speed and motion.
 * The vector persists between notifications, so a single drag keeps steering over many updates.
 */
#include "shared/input/EightMovementModel.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

namespace QuorlinCommon::Input {

void EightMovementModel::Update(float deltaTime) {
  const MovementSettings& s = Settings();
  const Engine::Vector3 n = inputValue.normalized();
  const float m = inputValue.magnitude();
  dir = Engine::Vector3::Lerp(dir, n, s.RotationSpeed() * deltaTime).normalized();
  speed += m;
  const float damping = Engine::Mathf::Clamp01(s.SpeedDamping().Evaluate(speed / s.MaxSpeed()));
  // With a maximum of 4, speed 6 and damping 0.5 give 4 + 2 * 0.5 = 5; a drag of 0.9 then leaves
  // 4.5.
  speed = s.MaxSpeed() + (speed - s.MaxSpeed()) * damping;
  speed *= s.Drag();
  Engine::Rigidbody* body = rigidbody.Get();
  // Heading and speed are already updated here, so they keep changing without a body.
  if (body == nullptr) return;
  body->MovePosition(body->position() + dir * (speed * deltaTime));
  if (dir.sqrMagnitude() > 0.0f) body->MoveRotation(Engine::Quaternion::LookRotation(dir));
}

void EightMovementModel::OnInputHold(Engine::Vector2) {}

void EightMovementModel::OnInputDrag(Engine::Vector2 offset) {
  inputValue = Engine::Vector3(offset.x, 0.0f, offset.y) * Settings().InputSensitivity();
}

void EightMovementModel::OnInputFinished() { inputValue = Settings().ConstantForce(); }

}  // namespace QuorlinCommon::Input
