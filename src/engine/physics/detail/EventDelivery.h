#pragma once
#include <vector>

#include "engine/physics/detail/ContactTracker.h"

namespace Engine {

class BulletScene;

/// Hands a step's events to the PhysicsListeners and event lists of both colliders of each
/// pair (the contract is written on PhysicsListener). An event is dropped when either collider
/// is off or its object destroyed by the time its turn comes; once started, an event reaches
/// both sides while both components exist. Of a pair where one side is a trigger, the trigger
/// hears first; otherwise the collider registered first.
void DeliverEvents(const std::vector<PairEvent>& events, const BulletScene& scene);

}  // namespace Engine
