/*
 * Turns a score into decimal text for the linked label; without a label, drawing does nothing.
 */
#include "ui/widgets/NumberedPanel.h"

#include <string>

#include "engine/ui/Text.h"

namespace UI::Widgets {

void NumberedPanel::Draw(int score) {
  if (_scoreLabel) _scoreLabel->SetText(std::to_string(score));
}

void NumberedPanel::Describe(Engine::Fields<NumberedPanel>& f) { f.Field("_scoreLabel", &NumberedPanel::_scoreLabel); }

}  // namespace UI::Widgets
