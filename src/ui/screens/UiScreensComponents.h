#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UI::Windows {

/// Registers the screens' components templates and scenes may hold: "MainScreenWindowView",
/// "GameScreenWindowView", "VictoryWindowView", "LoseWindowView", "HudView",
/// "ResourceWidgetView".
void RegisterUiScreensComponents(Engine::ComponentRegistry& registry);

}  // namespace UI::Windows
