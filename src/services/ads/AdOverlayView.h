#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/IronSourceBannerSize.h"

namespace Ads {

/// What the simulated ad network puts on screen: a full-screen card over everything for an
/// interstitial or a rewarded advertisement (it says it is one, counts down, and has a close
/// button), or a strip for a banner. Clicks on its own area are caught and dropped, so nothing
/// under a card can be pressed. Its object is made from a template by the network and destroyed
/// when the show ends. Frame thread only.
class AdOverlayView final : public Engine::Component, public Engine::Ui::IPointerClickHandler {
 public:
  AdOverlayView() { Close.Join([] {}); }

  void OnPointerClick(Engine::Ui::PointerEventData&) override {}

  /// The close button was clicked. Starts with one observer that does nothing.
  Engine::Event<> Close;

  /// The countdown's text ("Ends in 4").
  void SetCountdown(const std::string& text);
  /// The message under the title ("Watch to the end for your reward", "Reward earned!").
  void SetMessage(const std::string& text);
  /// Pins a banner strip to the top or the bottom of the screen, keeping its height.
  void PlaceAt(IronSourceBannerPosition position);

  static void Describe(Engine::Fields<AdOverlayView>& f) {
    f.Field("countdownLabel", &AdOverlayView::countdownLabel);
    f.Field("messageLabel", &AdOverlayView::messageLabel);
    f.Field("closeButton", &AdOverlayView::closeButton);
    f.Field("strip", &AdOverlayView::strip);
  }

  // Designer fields (each may be left out: a banner has no countdown).
  Engine::Handle<Engine::Ui::Text> countdownLabel;
  Engine::Handle<Engine::Ui::Text> messageLabel;
  Engine::Handle<Engine::Ui::Button> closeButton;
  Engine::Handle<Engine::Ui::RectTransform> strip;  // a banner's strip, below the overlay's canvas

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CloseButtonListener() { Close(); }
};

}  // namespace Ads
