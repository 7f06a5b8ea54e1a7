#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Engine::Ui {

/// Registers the UI components under their class names, so that UI templates (assets/ui/) can
/// hold them: "RectTransform", "Canvas", "Image", "Text", "Button", "Toggle", "ToggleGroup",
/// "Slider", "ScrollRect", "Mask", "VerticalLayoutGroup", "HorizontalLayoutGroup". Their
/// designer fields are listed at each class's Describe.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine::Ui
