/*
 * Raises the clicks of three buttons as the view's own events. Awake joins the buttons and
 * OnDestroy leaves them, and each click passes through a private listener method that raises the
 * matching event. A button that is not set is skipped, so its event is not raised from here.
 */
#include "ui/screens/GameScreenWindowView.h"

namespace UI::Windows {

GameScreenWindowView::GameScreenWindowView() {
  for (Engine::Event<>* e : {&VictoryButtonClick, &LooseButtonClick, &InterstitialButtonClick}) e->Join([] {});
}

void GameScreenWindowView::Awake() {
  if (auto* b = victoryButton.Get()) b->onClick.Join(this, &GameScreenWindowView::VictoryButtonClickListener);
  if (auto* b = looseButton.Get()) b->onClick.Join(this, &GameScreenWindowView::LooseButtonClickListener);
  if (auto* b = interstitialButton.Get()) b->onClick.Join(this, &GameScreenWindowView::InterstitialButtonListener);
}

void GameScreenWindowView::OnDestroy() {
  // Each button is looked up again, as it may be gone by now, and Leave names the same method that
  // Awake joined.
  if (auto* b = victoryButton.Get()) b->onClick.Leave(this, &GameScreenWindowView::VictoryButtonClickListener);
  if (auto* b = looseButton.Get()) b->onClick.Leave(this, &GameScreenWindowView::LooseButtonClickListener);
  if (auto* b = interstitialButton.Get()) b->onClick.Leave(this, &GameScreenWindowView::InterstitialButtonListener);
}

void GameScreenWindowView::VictoryButtonClickListener() { VictoryButtonClick(); }
void GameScreenWindowView::LooseButtonClickListener() { LooseButtonClick(); }
void GameScreenWindowView::InterstitialButtonListener() { InterstitialButtonClick(); }

}  // namespace UI::Windows
