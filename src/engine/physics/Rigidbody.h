#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

class PhysicsWorld;
struct BodyState;

/// How AddForce treats its vector.
enum class ForceMode {
  Force,           // newtons, spread over the next step
  Acceleration,    // like Force, without the mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // like Impulse, without the mass
};

/// Guarding against fast bodies passing through thin colliders between two steps. Bullet has
/// one continuous mechanism: a sphere swept from the body's origin along its motion that stops
/// the body at the first solid it meets, plus predictive contacts for convex shapes.
enum class CollisionDetectionMode {
  Discrete,               // no sweep
  Continuous,             // sweep against static colliders
  ContinuousDynamic,      // sweep against every solid collider
  ContinuousSpeculative,  // predictive contacts only (convex shapes), no sweep
};

/// Axis locks, combinable (values as designer data stores them).
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

/// Makes its object a simulated (or kinematic) body. Every collider on the object and below it
/// that has no nearer Rigidbody belongs to this body; a body added to an object that already
/// has colliders takes them over. The body's centre of mass is its object's origin.
///
/// While the body is simulated the physics step writes its pose into the Transform; a pose set
/// on the Transform by game code is a teleport, applied at the next step. A simulated body below
/// another body (the stick given a body of its own while still in the hands) is not carried by
/// that body's motion, only by game code moving an object above it. Everything here may
/// be called at any time on the frame thread; settings made while the component is off apply
/// when it comes on.
class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  /// Greater than zero.
  void SetMass(float mass);
  /// Linear velocity in world space, m/s.
  Vector3 velocity() const;
  /// Ignored while kinematic; locked axes stay at zero.
  void SetVelocity(Vector3 velocity);
  /// Radians per second about world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  /// A kinematic body is moved only by its Transform or MovePosition, pushes simulated bodies
  /// and is not pushed. Switching either way keeps the pose and leaves the velocity at zero.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  /// Frozen axes are world axes; velocity along them is dropped at once.
  void SetConstraints(RigidbodyConstraints constraints);
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  /// Bullet's damping: the fraction of linear (angular) velocity lost per second, 0..1.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  /// A body that may not sleep is simulated every step even when at rest.
  bool canSleep() const { return canSleep_; }
  void SetCanSleep(bool canSleep);
  bool IsSleeping() const;
  void WakeUp();

  /// Pose of the body in the physics world (the Transform's until the first step).
  Vector3 position() const;
  Quaternion rotation() const;

  /// Forces and accelerations act during the next step; impulses and velocity changes at once.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// Moves the body to `position` during the next step: a kinematic body travels there with the
  /// matching velocity (and pushes what is in the way), a simulated one is placed there.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BulletScene;  // keeps the Bullet side of each body
  PhysicsWorld* world_ = nullptr;
  BodyState* state_ = nullptr;
  float mass_ = 1.0f;
  Vector3 velocity_;         // kept while the body is not in the world
  Vector3 angularVelocity_;
  bool useGravity_ = true;
  bool kinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool canSleep_ = true;
};

}  // namespace Engine
