/*
 * Forwards widget data and new balances to the coin counter, dropping them when the counter's
 * handle is empty, and switches the HUD's object on and off.
 */
#include "ui/screens/HudView.h"

#include "engine/scene/GameObject.h"

namespace UI::Hud {

void HudView::ActiveHud(bool flag) { gameObject().SetActive(flag); }

void HudView::DrawResourceWidget(const ResourceWidgetData& widgetData) {
  if (ResourceWidgetView* view = resourceWidgetView.Get()) view->Draw(widgetData);
}

void HudView::UpdateResourceWidgetValue(double newValue) {
  if (ResourceWidgetView* view = resourceWidgetView.Get()) view->UpdateView(newValue);
}

}  // namespace UI::Hud
