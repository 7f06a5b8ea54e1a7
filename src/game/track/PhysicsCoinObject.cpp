#include "game/track/PhysicsCoinObject.h"

#include "shared/common/VibrationDecorator.h"
#include "engine/physics/Collision.h"

namespace Game::Level::Objects {

void PhysicsCoinObject::OnCollisionEnter(const Engine::Collision& collision) {
  const std::string& tag = collision.tag();
  // Every touch of the body buzzes; the stick's only until the coin has been touched.
  if (tag == PLAYER_TAG || (tag == PLAYER_COLLISION_TAG && !isCollisioned)) {
    ::Common::VibrationDecorator::Haptic(Engine::HapticTypes::LightImpact);
    isCollisioned = true;
  }
}

}  // namespace Game::Level::Objects
