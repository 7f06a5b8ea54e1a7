#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core::Lifecycle {

/// Registers the application shell's components templates may hold: "AppEventsBroadcaster",
/// "PersistentSceneObject".
void RegisterLifecycleComponents(Engine::ComponentRegistry& registry);

}  // namespace Core::Lifecycle
