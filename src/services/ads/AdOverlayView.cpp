/*
 * Drives the overlay's optional widgets: a widget whose handle gives nothing is skipped.
 */
#include "services/ads/AdOverlayView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Ads {

void AdOverlayView::Awake() {
  if (auto* b = closeButton.Get()) b->onClick.Join(this, &AdOverlayView::CloseButtonListener);
}

// Undoes the join made in Awake, so the button keeps no listener to a destroyed view.
void AdOverlayView::OnDestroy() {
  if (auto* b = closeButton.Get()) b->onClick.Leave(this, &AdOverlayView::CloseButtonListener);
}

void AdOverlayView::SetCountdown(const std::string& text) {
  if (auto* label = countdownLabel.Get()) label->SetText(text);
}

void AdOverlayView::SetMessage(const std::string& text) {
  if (auto* label = messageLabel.Get()) label->SetText(text);
}

void AdOverlayView::PlaceAt(IronSourceBannerPosition position) {
  Engine::Ui::RectTransform* rect = strip.Get();
  if (!rect) return;
  // Anchors and pivot share this value, so a zero offset lays the strip's own edge on the screen's
  // edge: 1 for top, 0 for bottom.
  const float y = position == IronSourceBannerPosition::TOP ? 1.0f : 0.0f;
  const float height = rect->sizeDelta().y;
  rect->SetAnchors({0.0f, y}, {1.0f, y});
  rect->SetPivot({0.5f, y});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  rect->SetSizeDelta({0.0f, height});
}

}  // namespace Ads
