/*
 * Ties each UI component class to the string that a template's "type" entry names, with one
 * Register call per class.
 */
#include "engine/ui/UiComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::Ui {

// The strings are part of the template format: an entry such as "type": "Text" is matched by its
// spelling. When a class is renamed, its string has to stay as it is, or the templates that use it
// must change too.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Canvas>("Canvas");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<Toggle>("Toggle");
  registry.Register<ToggleGroup>("ToggleGroup");
  registry.Register<Slider>("Slider");
  registry.Register<ScrollRect>("ScrollRect");
  registry.Register<Mask>("Mask");
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.Register<HorizontalScrollSnap>("HorizontalScrollSnap");
}

}  // namespace Engine::Ui
