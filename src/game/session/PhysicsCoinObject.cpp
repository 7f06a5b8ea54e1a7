/*
 * Sets the coin's collided flag when a body with either of two player tags touches it; a touch by
 * another tag changes nothing.
 */
#include "game/session/PhysicsCoinObject.h"

#include "engine/physics/Collision.h"

namespace Game::Level::Objects {

void PhysicsCoinObject::OnCollisionEnter(const Engine::Collision& collision) {
  const std::string& tag = collision.tag();
  if (tag == PLAYER_TAG) {
    isCollisioned = true;
  } else if (tag == PLAYER_COLLISION_TAG && !isCollisioned) {
    isCollisioned = true;
  }
}

}  // namespace Game::Level::Objects
