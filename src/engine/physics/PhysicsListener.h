#pragma once

namespace Engine {

class Collider;
struct Collision;

/// Mixed into a Component to hear the physics events of its object's colliders.
///
/// Contract: the physics world collects touches during a fixed step and delivers them after
/// it, on the frame thread, in the same order run after run. A component hears the events of
/// every collider on its own object and, on a rigid body's object, also those of the child
/// colliders that belong to that body. Only enabled components of active objects hear them.
/// Handlers may switch colliders off (at once: an event still queued for a collider that is
/// off, or whose object was destroyed, is dropped), destroy objects (deferred to the end of
/// the frame), re-parent or move objects and change scales (all seen at the next step), add
/// colliders and bodies, and run queries. A pair that ends because one side was switched off
/// or destroyed reports no exit. An error raised by a handler is logged and stops only that
/// handler.
class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;
  /// `other` began to overlap a trigger: this object's trigger, or `other` is the trigger.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  /// Two solid colliders began to touch.
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
};

}  // namespace Engine
