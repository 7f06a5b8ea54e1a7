#include "ui/screens/ResourceWidgetView.h"

#include <cmath>
#include <cstdio>

namespace UI::Hud {

namespace {

/// The count as the format "{0:0}" writes it: rounded half away from zero, no decimals, no
/// separators, and never "-0".
std::string WholeNumber(double count) {
  const double rounded = std::round(count) + 0.0;  // + 0.0 turns -0 into 0
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", rounded);
  return text;
}

}  // namespace

void ResourceWidgetView::Draw(const ResourceWidgetData& widgetData) {
  if (Engine::Ui::Image* image = icon.Get()) image->SetSprite(widgetData.Icon);
  UpdateView(widgetData.Count);
}

void ResourceWidgetView::UpdateView(double count) {
  if (Engine::Ui::Text* text = label.Get()) text->SetText(WholeNumber(count));
}

}  // namespace UI::Hud
