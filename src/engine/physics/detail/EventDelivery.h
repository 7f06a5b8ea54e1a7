#pragma once
#include <vector>

#include "engine/physics/detail/ContactTracker.h"
#include "engine/scene/Handle.h"

namespace Engine {

class BulletScene;
class Collider;
class Component;
class GameObject;

/// Hands a step's events to the PhysicsListeners and event lists of both colliders of each
/// pair (the contract is written on PhysicsListener). An event is dropped when either collider
/// is off or its object destroyed by the time its turn comes; once started, an event reaches
/// both sides while both components exist. Of a pair where one side is a trigger, the trigger
/// hears first; otherwise the collider registered first.
///
/// The listeners of one side are gathered when its turn comes (one added by a handler hears
/// from the next event on) into lists kept from step to step, so delivery makes no allocation
/// once they have grown. One per world: a step never runs inside another step's delivery.
class EventDelivery {
 public:
  void Deliver(const std::vector<PairEvent>& events, const BulletScene& scene);

 private:
  void Send(Collider& self, Collider& other, const PairEvent& e, bool selfIsLow);
  void GatherListeners(Collider& self);
  void AddListeners(GameObject& object);

  std::vector<Component*> components_;       // one object's components, while gathering
  std::vector<Handle<Component>> listeners_;  // the side being told, in hearing order
};

}  // namespace Engine
