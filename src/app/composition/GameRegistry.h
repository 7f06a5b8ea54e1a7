#pragma once

namespace Engine {
class ComponentRegistry;
class InstallerRegistry;
}  // namespace Engine

namespace Game::Installers {

/// Every component type the game's designer files may name: the engine's and the game's.
void RegisterGameComponents(Engine::ComponentRegistry& registry);
/// Every installer the game's scene and project files may name.
void RegisterGameInstallers(Engine::InstallerRegistry& registry);

}  // namespace Game::Installers
