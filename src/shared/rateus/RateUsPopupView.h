#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiValueTraits.h"  // how the sprite fields are read

namespace QuorlinCommon::RateUs {

/// The rate-us popup on its scene object: a row of star buttons (tapping star i fills the
/// stars up to it), a rate button raising OnRateButtonClick with the stars tapped (0 for none)
/// and a later button raising OnLaterButtonClick. Show and Hide switch the object on and off
/// and keep the stars as they were.
class RateUsPopupView final : public Engine::Component {
 public:
  RateUsPopupView();

  /// Fills the stars below index + 1 and empties the others; the rate is then index + 1.
  void ChangeStar(int index);
  void Show();
  void Hide();
  std::int32_t CurrentRate() const { return currentRate; }

  static void Describe(Engine::Fields<RateUsPopupView>& f) {
    f.Field("laterButton", &RateUsPopupView::laterButton)
        .Field("rateButton", &RateUsPopupView::rateButton)
        .Field("starsButton", &RateUsPopupView::starsButton)
        .Field("starsImage", &RateUsPopupView::starsImage)
        .Field("fullStarSprite", &RateUsPopupView::fullStarSprite)
        .Field("unfullStarSprite", &RateUsPopupView::unfullStarSprite);
  }

  /// Each starts with one observer that does nothing.
  Engine::Event<> OnLaterButtonClick;
  Engine::Event<int> OnRateButtonClick;

  // Designer fields.
  Engine::Handle<Engine::Ui::Button> laterButton;
  Engine::Handle<Engine::Ui::Button> rateButton;
  std::vector<Engine::Handle<Engine::Ui::Button>> starsButton;  // left to right
  std::vector<Engine::Handle<Engine::Ui::Image>> starsImage;    // the stars' pictures, same order
  Engine::Ui::Sprite fullStarSprite;
  Engine::Ui::Sprite unfullStarSprite;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRateClick() { OnRateButtonClick(currentRate); }
  void OnLaterClick() { OnLaterButtonClick(); }

  std::int32_t currentRate = 0;
  std::vector<Engine::EventId> starClicks_;  // parallel to starsButton
};

}  // namespace QuorlinCommon::RateUs
