#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Common {

/// Registers the shared utilities' components that designers place: "URLButton", "CameraLinker".
void RegisterCommonComponents(Engine::ComponentRegistry& registry);

}  // namespace Common
