#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Engine::Ui {

/// Registers the UI components under their class names, so that UI templates (assets/ui/) can
/// hold them: "RectTransform", "Canvas", "Image", "Text", "Button", "Toggle", "ToggleGroup",
/// "Slider", "ScrollRect", "Mask", "VerticalLayoutGroup", "HorizontalLayoutGroup",
/// "HorizontalScrollSnap". Their designer fields are listed at each class's Describe. A window as a
/// template, ui/Windows/Lose.json (paths in references are from the template's root; sprites name
/// an atlas in textures/):
///
///     {"name": "LoseWindow",
///      "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
///                                                            "sizeDelta": [0, 0]}},
///                     {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}},
///                     {"type": "LoseWindowView", "fields": {"restartButton": "Restart"}}],
///      "children": [
///        {"name": "Restart",
///         "components": [{"type": "RectTransform",
///                         "fields": {"anchoredPosition": [0, -300], "sizeDelta": [500, 160]}},
///                        {"type": "Image", "fields": {"sprite": {"atlas": "ui/Main", "sprite": "button"},
///                                                     "type": "Sliced"}},
///                        {"type": "Button", "fields": {"targetGraphic": "Restart"}}],
///         "children": [{"name": "Label", "components": [
///           {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
///           {"type": "Text", "fields": {"text": "RESTART", "fontSize": 64, "alignment": "MiddleCenter",
///                                       "color": "#FFFFFF", "raycastTarget": false}}]}]}]}
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine::Ui
