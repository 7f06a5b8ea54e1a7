/*
 * Adds three component types to the registry, two from this namespace and one from Common.
 */
#include "game/player/camera/RegisterCameraComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/player/camera/CameraFollower.h"
#include "game/player/camera/CameraLinker.h"
#include "game/player/camera/PlayerFollower.h"

namespace Game::Player {

void RegisterCameraComponents(Engine::ComponentRegistry& registry) {
  registry.Register<CameraFollower>("CameraFollower");
  // The leading :: looks Common up from the global scope, not inside Game.
  registry.Register<::Common::CameraLinker>("CameraLinker");
  registry.Register<PlayerFollower>("PlayerFollower");
}

}  // namespace Game::Player
