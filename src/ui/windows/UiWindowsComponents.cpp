#include "ui/windows/UiWindowsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/windows/BaseWindowView.h"

namespace UI::Windows {

void RegisterUiWindowsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<BaseWindowView>("BaseWindowView");
}

}  // namespace UI::Windows
