/*
 * Turns star taps into a rate and reports it when the rate button is clicked. Awake joins the
 * buttons and empties the stars, ChangeStar keeps the rate and pictures in step, and OnDestroy
 * leaves the buttons again. Hiding the popup does not reset the rate.
 */
#include "shared/rateus/RateUsPopupView.h"

#include "engine/scene/GameObject.h"

namespace QuorlinCommon::RateUs {

RateUsPopupView::RateUsPopupView() {
  OnLaterButtonClick.Join([] {});
  OnRateButtonClick.Join([](int) {});
}

void RateUsPopupView::Awake() {
  for (std::size_t i = 0; i < starsButton.size(); ++i) {
    Engine::Ui::Button* star = starsButton[i].Get();
    const int index = static_cast<int>(i);
    // A missing star still gets an empty id, so that starClicks_[i] keeps belonging to
    // starsButton[i].
    starClicks_.push_back(star ? star->onClick.Join([this, index] { ChangeStar(index); }) : Engine::EventId{});
    if (i < starsImage.size())
      if (Engine::Ui::Image* image = starsImage[i].Get()) image->SetSprite(unfullStarSprite);
  }
  if (auto* b = rateButton.Get()) b->onClick.Join(this, &RateUsPopupView::OnRateClick);
  if (auto* b = laterButton.Get()) b->onClick.Join(this, &RateUsPopupView::OnLaterClick);
}

void RateUsPopupView::OnDestroy() {
  // Counts the joined ids, so nothing is left here if Awake never ran.
  for (std::size_t i = 0; i < starClicks_.size(); ++i)
    if (Engine::Ui::Button* star = starsButton[i].Get()) star->onClick.Leave(starClicks_[i]);
  if (auto* b = rateButton.Get()) b->onClick.Leave(this, &RateUsPopupView::OnRateClick);
  if (auto* b = laterButton.Get()) b->onClick.Leave(this, &RateUsPopupView::OnLaterClick);
}

void RateUsPopupView::ChangeStar(int index) {
  // Tapping the third star passes index 2: the rate becomes 3 and pictures 0, 1 and 2 are filled.
  currentRate = index + 1;
  for (std::size_t i = 0; i < starsImage.size(); ++i)
    if (Engine::Ui::Image* image = starsImage[i].Get())
      image->SetSprite(static_cast<std::int32_t>(i) < currentRate ? fullStarSprite : unfullStarSprite);
}

void RateUsPopupView::Show() { gameObject().SetActive(true); }

void RateUsPopupView::Hide() { gameObject().SetActive(false); }

}  // namespace QuorlinCommon::RateUs
