#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class Collider;
class Rigidbody;

/// A touch between two solid colliders as seen from one of them (the receiver). Valid only
/// during the handler that receives it.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the body the other collider belongs to, if any
  GameObject* gameObject = nullptr;  // the other collider's own object
  Vector3 point;                     // a contact point (zero for an exit)
  Vector3 normal;                    // from the other collider toward the receiver (zero for an exit)

  /// The other collider's object's tag ("Player", "PlayerCollisions", ...).
  const std::string& tag() const { return gameObject->tag(); }
};

}  // namespace Engine
