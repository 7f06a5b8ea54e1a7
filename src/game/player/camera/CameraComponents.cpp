/*
 * Ties two camera component types to the strings the registry knows them by, with one Register
 * call per type.
 */
#include "game/player/camera/CameraComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/player/camera/CameraFollower.h"
#include "game/player/camera/PlayerFollower.h"

namespace Game::Player {

void RegisterCameraComponents(Engine::ComponentRegistry& registry) {
  registry.Register<CameraFollower>("CameraFollower");
  registry.Register<PlayerFollower>("PlayerFollower");
}

}  // namespace Game::Player
