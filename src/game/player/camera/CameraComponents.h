#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Player {

/// Registers the camera rig's components that the game scene holds, under their class names:
/// "CameraFollower", "PlayerFollower".
void RegisterCameraComponents(Engine::ComponentRegistry& registry);

}  // namespace Game::Player
