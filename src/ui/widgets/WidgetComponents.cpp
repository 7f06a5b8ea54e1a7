/*
 * Ties each widget component type to the name it is registered under.
 */
#include "ui/widgets/WidgetComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/widgets/CoinWidgetLinker.h"
#include "ui/widgets/FloatingTextView.h"
#include "shared/common/MaskableProgress.h"
#include "ui/widgets/NumberedPanel.h"
#include "shared/common/PageIndicator.h"

namespace UI::Widgets {

void RegisterWidgetComponents(Engine::ComponentRegistry& registry) {
  // The name is a separate string, so renaming a class leaves it unchanged; the header's list
  // repeats these names.
  registry.Register<FloatingTextView>("FloatingTextView");
  registry.Register<CoinWidgetLinker>("CoinWidgetLinker");
  registry.Register<MaskableProgress>("MaskableProgress");
  registry.Register<PageIndicator>("PageIndicator");
  registry.Register<NumberedPanel>("NumberedPanel");
}

}  // namespace UI::Widgets
