/*
 * Carries balance changes from the model to the view, checking the view's handle on each call
 * because the scene may destroy the HUD before this controller goes.
 */
#include "ui/screens/HudController.h"

#include "ui/screens/HudModel.h"

namespace UI::Hud {

void HudController::Initialize() {
  // Joined before the first draw, so no change can fall between the drawn balance and the updates.
  _hudModel.UpdateResource.Join(this, &HudController::OnUpdateResource);
  if (HudView* view = _hudView.Get()) view->DrawResourceWidget(_hudModel.GetWidgetData());
}

void HudController::Dispose() { _hudModel.UpdateResource.Leave(this, &HudController::OnUpdateResource); }

void HudController::OnUpdateResource(double newCount) {
  if (HudView* view = _hudView.Get()) view->UpdateResourceWidgetValue(newCount);
}

void HudController::ActiveHud(bool flag) {
  if (HudView* view = _hudView.Get()) view->ActiveHud(flag);
}

}  // namespace UI::Hud
