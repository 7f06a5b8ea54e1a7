#pragma once

namespace Engine {
class ComponentRegistry;
class InstallerRegistry;
}  // namespace Engine

namespace QuorlinCommon::Input {

/// The touch input's and movement models' component and installer types, by their file names.
void RegisterInputComponents(Engine::ComponentRegistry& registry);
void RegisterInputInstallers(Engine::InstallerRegistry& registry);

}  // namespace QuorlinCommon::Input
