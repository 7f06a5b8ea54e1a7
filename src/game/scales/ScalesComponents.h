#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Scales {

/// Registers the scales' component that level templates hold: "ScalesController".
void RegisterScalesComponents(Engine::ComponentRegistry& registry);

}  // namespace Game::Scales
