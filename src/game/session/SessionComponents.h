#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

/// Registers the session's components that level templates hold, under their class names:
/// "LevelView".
void RegisterSessionComponents(Engine::ComponentRegistry& registry);

}  // namespace Game
