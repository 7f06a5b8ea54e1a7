/*
 * Ties a component's life to the physics scene: enabling registers the collider, disabling or
 * destroying it takes it out, and setters in between only mark it dirty. The setters reach the
 * scene only while state_ and world_ are both set, so a collider that is off just keeps its new
 * values. bounds() and attachedRigidbody() read the last synced state and force no sync.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace Engine {

Collider::~Collider() {
  // Normally gone already: OnDisable runs before a component is destroyed.
  if (state_ && world_) world_->scene().RemoveCollider(*this);
}

void Collider::OnEnable() {
  // Kept for later calls, so removal goes to the world that took the collider in, even if another
  // runtime is current by then.
  world_ = &Runtime::Current().Module<PhysicsWorld>();
  world_->scene().AddCollider(*this);
}

void Collider::OnDisable() {
  if (state_ && world_) world_->scene().RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  if (state_ && world_) world_->scene().MarkDirty(*this);
}

void Collider::SetTrigger(bool trigger) {
  // Setting the same value again must not cost a resync.
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
  material_ = material;
  ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

Bounds Collider::bounds() const {
  if (!state_ || !world_) {
    Vector3 p = transform().position();
    return Bounds{p, p};
  }
  return world_->scene().BoundsOf(*state_);
}

Rigidbody* Collider::attachedRigidbody() const {
  return state_ && state_->owner ? state_->owner->rigidbody : nullptr;
}

}  // namespace Engine
