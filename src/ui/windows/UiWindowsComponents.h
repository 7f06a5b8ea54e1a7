#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UI::Windows {

/// Registers the window system's components templates may hold: "BaseWindowView", the plain
/// view of a window that only shows and hides, and "NoAdsWindowView", closed by a tap.
void RegisterUiWindowsComponents(Engine::ComponentRegistry& registry);

}  // namespace UI::Windows
