#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Player {

/// Registers the components that designers place in the character's template:
/// "PlayerView", "StickView", "GroundChecker", "PlayerAnimationHandler".
void RegisterPlayerComponents(Engine::ComponentRegistry& registry);

}  // namespace Game::Player
