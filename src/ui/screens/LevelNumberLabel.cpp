/*
 * Writes the player's level number into a text label, at injection and again on each enable.
 */
#include "ui/screens/LevelNumberLabel.h"

#include "game/session/LevelProgressDataDecorator.h"

namespace UI::Windows {

void LevelNumberLabel::Construct(Game::Saves::Coins::LevelProgressDataDecorator& levelProgress) {
  this->levelProgress = &levelProgress;
  // An enable that comes before injection finds no progress and returns early, so the text is also
  // written here.
  Refresh();
}

void LevelNumberLabel::Refresh() {
  Engine::Ui::Text* text = label.Get();
  if (!text || !levelProgress) return;
  std::string shown = format;
  const std::string number = std::to_string(levelProgress->LevelNumber() + 1);
  // Only the first {0} is replaced, and a format without one is shown as it stands. A
  // LevelNumber() of 8 gives "LEVEL 9".
  if (auto at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, number);
  text->SetText(shown);
}

}  // namespace UI::Windows
