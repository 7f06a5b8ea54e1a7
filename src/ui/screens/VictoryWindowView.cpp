/*
 * Fills the victory labels and relays the continue button's click as the view's own event, so
 * listeners need not know the button. Awake joins the button and OnDestroy leaves it with the same
 * object and method pair.
 */
#include "ui/screens/VictoryWindowView.h"

#include <string>

namespace UI::Windows {

VictoryWindowView::VictoryWindowView() {
  for (Engine::Event<>* e : {&ClaimButtonClick, &WindowClick, &ContinueClick}) e->Join([] {});
}

void VictoryWindowView::Awake() {
  if (auto* b = continueBtn.Get()) b->onClick.Join(this, &VictoryWindowView::OnContinueClick);
}

void VictoryWindowView::OnDestroy() {
  if (auto* b = continueBtn.Get()) b->onClick.Leave(this, &VictoryWindowView::OnContinueClick);
}

void VictoryWindowView::OnContinueClick() { ContinueClick(); }

// Each label is optional and skipped when its handle is empty; Reward 120 with RewardMultiplier 3
// gives "120" and "X3".
void VictoryWindowView::SetWindowData(const VictoryWindowData& data) {
  if (auto* text = coinsText.Get()) text->SetText(std::to_string(data.Reward));
  if (auto* text = multiplierText.Get()) {
    std::string label = "X";  // appended rather than "X" + ..., which g++ 12 warns about wrongly
    label += std::to_string(data.RewardMultiplier);
    text->SetText(std::move(label));
  }
}

void VictoryWindowView::ChangeButtonActivity(bool isEnabled) {
  // Acts on the button alone; the labels and the join made in Awake stay as they are.
  if (auto* b = continueBtn.Get()) b->SetEnabled(isEnabled);
}

void VictoryWindowView::OnPointerClick(Engine::Ui::PointerEventData&) {}

}  // namespace UI::Windows
