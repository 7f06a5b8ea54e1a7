#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/screens/ResourceWidgetData.h"
#include "ui/screens/ResourceWidgetView.h"

namespace UI::Hud {

/// The HUD's object in the UI scene, outside the window system: the coin counter.
class HudView final : public Engine::Component {
 public:
  /// Activates or deactivates the HUD's object.
  void ActiveHud(bool flag);
  void DrawResourceWidget(const ResourceWidgetData& widgetData);
  void UpdateResourceWidgetValue(double newValue);

  /// Designer field: "resourceWidgetView", the counter.
  static void Describe(Engine::Fields<HudView>& f) { f.Field("resourceWidgetView", &HudView::resourceWidgetView); }

  // Designer field.
  Engine::Handle<ResourceWidgetView> resourceWidgetView;
};

}  // namespace UI::Hud
