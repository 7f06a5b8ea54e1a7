#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UI::Widgets {

/// Registers the widget components templates may hold: "FloatingTextView", "CoinWidgetLinker",
/// "MaskableProgress", "PageIndicator", "NumberedPanel".
void RegisterWidgetComponents(Engine::ComponentRegistry& registry);

}  // namespace UI::Widgets
