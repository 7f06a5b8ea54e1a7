/*
 * Turns the restart button's click into the view's own event, joined in Awake and left in
 * OnDestroy; an unset button is skipped.
 */
#include "ui/screens/LoseWindowView.h"

namespace UI::Windows {

void LoseWindowView::Awake() {
  if (auto* b = restartButton.Get()) b->onClick.Join(this, &LoseWindowView::RestartButtonClick);
}

void LoseWindowView::OnDestroy() {
  if (auto* b = restartButton.Get()) b->onClick.Leave(this, &LoseWindowView::RestartButtonClick);
}

void LoseWindowView::RestartButtonClick() { RestartButtonListener(); }

}  // namespace UI::Windows
