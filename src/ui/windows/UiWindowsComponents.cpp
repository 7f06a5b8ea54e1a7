/*
 * Registers the window views by name; the base view can be registered itself because it is a
 * concrete class.
 */
#include "ui/windows/UiWindowsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/windows/BaseWindowView.h"
#include "ui/windows/NoAdsWindowView.h"

namespace UI::Windows {

void RegisterUiWindowsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<BaseWindowView>("BaseWindowView");
  registry.Register<NoAdsWindowView>("NoAdsWindowView");
}

}  // namespace UI::Windows
