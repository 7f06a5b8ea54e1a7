/*
 * Turns clicks on the update button into UpdateApplication from Awake until OnDestroy; a button
 * that is not set is passed over.
 */
#include "ui/screens/AppUpdateWindowView.h"

namespace UI::Windows {

void AppUpdateWindowView::Awake() {
  if (auto* b = updateButton.Get()) b->onClick.Join(this, &AppUpdateWindowView::UpdateButtonListener);
}

void AppUpdateWindowView::OnDestroy() {
  if (auto* b = updateButton.Get()) b->onClick.Leave(this, &AppUpdateWindowView::UpdateButtonListener);
}

void AppUpdateWindowView::UpdateButtonListener() { UpdateApplication(); }

}  // namespace UI::Windows
