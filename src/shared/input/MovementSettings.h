#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/data/Fields.h"

namespace QuorlinCommon::Input {

/// Tuning of the movement models (designer data, resource "MovementSettings").
class MovementSettings {
 public:
  /// The steering input while no finger drags.
  Engine::Vector3 ConstantForce() const { return constantForce; }
  /// From a drag offset (fraction of the screen) to the steering input.
  float InputSensitivity() const { return inputSensitivity; }
  /// The speed the damping curve is measured against.
  float MaxSpeed() const { return maxSpeed; }
  /// Factor applied to the speed on every update.
  float Drag() const { return drag; }
  /// Evaluated at speed / MaxSpeed: 0 pulls the speed to MaxSpeed, 1 keeps it.
  const Engine::AnimationCurve& SpeedDamping() const { return speedDamping; }
  /// How fast the heading turns towards the input, per second.
  float RotationSpeed() const { return rotationSpeed; }

  static void Describe(Engine::Fields<MovementSettings>& f) {
    f.Field("constantForce", &MovementSettings::constantForce)
        .Field("inputSensitivity", &MovementSettings::inputSensitivity)
        .Field("maxSpeed", &MovementSettings::maxSpeed)
        .Field("drag", &MovementSettings::drag)
        .Field("speedDamping", &MovementSettings::speedDamping)
        .Field("rotationSpeed", &MovementSettings::rotationSpeed);
  }

  Engine::Vector3 constantForce;
  float inputSensitivity = 1.0f;
  float maxSpeed = 1.0f;
  float drag = 1.0f;
  Engine::AnimationCurve speedDamping;
  float rotationSpeed = 1.0f;
};

}  // namespace QuorlinCommon::Input
