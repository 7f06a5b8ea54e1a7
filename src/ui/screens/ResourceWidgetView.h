#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/ResourceWidgetData.h"

namespace UI::Hud {

/// A currency counter: an icon and a label with the balance as a whole number.
class ResourceWidgetView final : public Engine::Component {
 public:
  /// Sets the icon, then the count.
  void Draw(const ResourceWidgetData& widgetData);
  /// The label shows `count` rounded to a whole number (halves away from zero), no separators.
  void UpdateView(double count);

  /// Designer fields: "label" (a Text), "icon" (an Image).
  static void Describe(Engine::Fields<ResourceWidgetView>& f) {
    f.Field("label", &ResourceWidgetView::label).Field("icon", &ResourceWidgetView::icon);
  }

  // Designer fields.
  Engine::Handle<Engine::Ui::Text> label;
  Engine::Handle<Engine::Ui::Image> icon;
};

}  // namespace UI::Hud
