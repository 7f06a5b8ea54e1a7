/*
 * Keeps a body's settings on the component and passes them to Bullet while the body is registered
 * there, which is what a non-null state_ means. BulletScene sets state_ in AddBody and clears it
 * in RemoveBody. Settings such as mass are stored first, because the scene's Apply methods read
 * them back from the component. Velocities live in Bullet meanwhile: RemoveBody copies them into
 * velocity_ and angularVelocity_, and AddBody hands them back.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace Engine {

Rigidbody::~Rigidbody() {
  // Normally gone already: OnDisable runs before a component is destroyed.
  if (state_ && world_) world_->scene().RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  world_ = &Runtime::Current().Module<PhysicsWorld>();
  world_->scene().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (state_ && world_) world_->scene().RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
  // The negated comparison rejects NaN as well as zero and negative values.
  if (!(mass > 0.0f)) throw Error("A rigid body's mass must be greater than zero, not " + std::to_string(mass));
  mass_ = mass;
  if (state_) world_->scene().ApplyMass(*state_);
}

Vector3 Rigidbody::velocity() const { return state_ ? ToEngine(state_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (state_) world_->scene().SetVelocity(*state_, velocity);
  else velocity_ = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
  return state_ ? ToEngine(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (state_) world_->scene().SetAngularVelocity(*state_, velocity);
  else angularVelocity_ = velocity;
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  if (state_) world_->scene().ApplyGravity(*state_);
}

void Rigidbody::SetKinematic(bool kinematic) {
  // ApplyMotionType zeroes both velocities, so without this check a repeated SetKinematic(false)
  // would stop a moving body.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (state_) world_->scene().ApplyMotionType(*state_);
  else velocity_ = angularVelocity_ = Vector3::zero;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  if (state_) world_->scene().ApplyConstraints(*state_);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  detection_ = mode;
  if (state_) world_->scene().ApplyDetection(*state_);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (state_) world_->scene().ApplyDamping(*state_);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (state_) world_->scene().ApplyDamping(*state_);
}

void Rigidbody::SetCanSleep(bool canSleep) {
  canSleep_ = canSleep;
  if (state_) world_->scene().ApplySleeping(*state_);
}

bool Rigidbody::IsSleeping() const { return state_ && !state_->body->isActive(); }

void Rigidbody::WakeUp() {
  if (state_) world_->scene().Wake(*state_);
}

Vector3 Rigidbody::position() const {
  // With a single solid collider Bullet tracks that collider's centre, and ObjectPose takes the
  // offset out: for a centre at (0, 1, 0) on an unrotated object at the origin, Bullet holds (0,
  // 1, 0) and this returns (0, 0, 0).
  return state_ ? ToEngine(state_->ObjectPose().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
  return state_ ? ToEngine(state_->ObjectPose().getRotation()) : transform().rotation();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // While the body is off the force is dropped, not kept for later.
  if (state_) world_->scene().AddForce(*state_, force, mode);
}

void Rigidbody::MovePosition(Vector3 position) {
  if (!state_) return transform().SetPosition(position);
  // Builds on a target already waiting, so MovePosition and MoveRotation called before the same
  // step combine; starting from ObjectPose alone would undo the earlier call.
  btTransform target = state_->moveTarget.value_or(state_->ObjectPose());
  target.setOrigin(ToBt(position));
  world_->scene().SetMoveTarget(*state_, target);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  if (!state_) return transform().SetRotation(rotation);
  btTransform target = state_->moveTarget.value_or(state_->ObjectPose());
  target.setRotation(ToBt(rotation.normalized()));
  world_->scene().SetMoveTarget(*state_, target);
}

}  // namespace Engine
