#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;
struct Collision;
struct ColliderState;

/// A solid or trigger volume on a game object. It belongs to the nearest Rigidbody on its own
/// object or above it in the hierarchy and moves with that body; without one it is static.
///
/// Changes of the object's placement, scale or parent, and of the collider's own properties,
/// reach the physics world at the next step (or the next query, which syncs first). Switching
/// the collider off (SetEnabled(false), or deactivating the object) takes it out of the world
/// at once. Triggers report overlaps and never push; solid colliders collide.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  const PhysicsMaterial& material() const { return material_; }
  void SetMaterial(const PhysicsMaterial& material);
  /// Offset of the shape from the object's origin, in the object's space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);

  /// World-space box around the collider as the physics world last synced it (after the last
  /// step or query); an empty box at the object's position while the collider is off.
  Bounds bounds() const;
  /// The body this collider belongs to as of the last sync; null when static or off.
  Rigidbody* attachedRigidbody() const;
  /// The shape, for the physics world.
  virtual ColliderGeometry geometry() const = 0;

  // Raised with the other collider after the step, after the object's PhysicsListeners.
  Event<Collider&> OnTriggerEntered;
  Event<Collider&> OnTriggerExited;
  Event<const Collision&> OnCollisionEntered;
  Event<const Collision&> OnCollisionExited;

 protected:
  explicit Collider(Vector3 center) : center_(center) {}
  void OnEnable() override;
  void OnDisable() override;
  /// Subclasses call this when their shape changed.
  void ShapeChanged();

 private:
  friend class BulletScene;  // keeps the Bullet side of each collider
  PhysicsWorld* world_ = nullptr;
  ColliderState* state_ = nullptr;
  Vector3 center_;
  bool trigger_ = false;
  PhysicsMaterial material_;
};

}  // namespace Engine
