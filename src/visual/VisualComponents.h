#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Visual {

/// Registers the visual-effects components for templates and scenes: "VignetteRenderer",
/// "LightSettings", "VertexAnimationShifter", "BurstEffect" (fields as their class names them).
void RegisterVisualComponents(Engine::ComponentRegistry& registry);

}  // namespace Visual
