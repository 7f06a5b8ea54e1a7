/*
 * Passes the provider's balance changes on through the model's own event, so the HUD controller
 * joins the model and not the provider.
 */
#include "ui/screens/HudModel.h"

#include <string>


namespace UI::Hud {

HudModel::HudModel(std::shared_ptr<ResourceWidgetDataProvider> resourceWidgetDataProvider)
    : _resourceWidgetDataProvider(std::move(resourceWidgetDataProvider)) {
  UpdateResource.Join([](double) {});
  _resourceWidgetDataProvider->UpdateResource.Join(this, &HudModel::OnUpdateResource);
}

// CURRENCY is a string_view, so the call is given a std::string built from it.
ResourceWidgetData HudModel::GetWidgetData() { return _resourceWidgetDataProvider->GetWidgetData(std::string(CURRENCY)); }

void HudModel::OnUpdateResource(double newValue) { UpdateResource(newValue); }

}  // namespace UI::Hud
