#include "ui/widgets/WidgetComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/widgets/FloatingTextView.h"

namespace UI::Widgets {

void RegisterWidgetComponents(Engine::ComponentRegistry& registry) {
  registry.Register<FloatingTextView>("FloatingTextView");
}

}  // namespace UI::Widgets
