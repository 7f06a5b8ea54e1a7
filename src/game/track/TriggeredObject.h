#pragma once
#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/track/TriggerType.h"

namespace Game::Level {

/// Base of every level object that reports touches to the character: when a collider enters the
/// object's trigger volume and that collider's object carries a TriggerHandler, the handler is
/// told this object's first collider and its kind. Every entry is reported; objects that must
/// react once are switched off or destroyed by the character's handling. Reports run on the
/// frame thread after the physics step.
class TriggeredObject : public Engine::Component, public Engine::PhysicsListener {
 public:
  /// The kind this object reports (fixed by its class).
  Enums::TriggerType triggerType() const { return triggerType_; }

  /// Reports the touch to `other`'s TriggerHandler, when it has one.
  void OnTriggerEnter(Engine::Collider& other) override;

  /// Designer field of every level object: "selfCollider", its own trigger collider.
  template <typename S>
  static void DescribeBase(Engine::Fields<S>& f) {
    f.Field("selfCollider", &TriggeredObject::selfCollider);
  }

  // Designer field: the object's own trigger collider (coins switch it off when taken).
  Engine::Handle<Engine::Collider> selfCollider;

 protected:
  explicit TriggeredObject(Enums::TriggerType type) : triggerType_(type) {}

 private:
  Enums::TriggerType triggerType_;
};

}  // namespace Game::Level
