#pragma once
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "shared/rateus/IRateUs.h"
#include "shared/rateus/RateUsPopupController.h"

namespace QuorlinCommon::RateUs {

/// The prompt as the game's own popup (bound on every platform): MarkRated shows the popup, and
/// the popup's rating is raised again as OnRateApp.
class AndroidRateUs final : public IRateUs {
 public:
  using Inject = Engine::Di::Deps<RateUsPopupController&>;
  explicit AndroidRateUs(RateUsPopupController& popupController);
  ~AndroidRateUs() override;
  AndroidRateUs(const AndroidRateUs&) = delete;
  AndroidRateUs& operator=(const AndroidRateUs&) = delete;

  Engine::Event<>& OnRateApp() override { return onRateApp; }
  /// Shows the popup.
  void MarkRated() override;

 private:
  void RateApp() { onRateApp(); }

  RateUsPopupController& popupController;
  Engine::Event<> onRateApp;  // starts with one observer that does nothing
};

}  // namespace QuorlinCommon::RateUs
