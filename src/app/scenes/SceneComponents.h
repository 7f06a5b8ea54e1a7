#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core::Scenes {

/// Registers the scene flow's components templates and scenes may hold: "LoadingBarWidget".
void RegisterSceneComponents(Engine::ComponentRegistry& registry);

}  // namespace Core::Scenes
