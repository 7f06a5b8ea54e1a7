/*
 * Passes the popup's rating on to its own observers from construction to destruction; the
 * controller must outlive it, as the destructor still uses it.
 */
#include "shared/rateus/AndroidRateUs.h"

namespace QuorlinCommon::RateUs {

AndroidRateUs::AndroidRateUs(RateUsPopupController& popupController) : popupController(popupController) {
  onRateApp.Join([] {});
  popupController.OnRateApp.Join(this, &AndroidRateUs::RateApp);
}

AndroidRateUs::~AndroidRateUs() { popupController.OnRateApp.Leave(this, &AndroidRateUs::RateApp); }

void AndroidRateUs::MarkRated() { popupController.ShowWindow(); }

}  // namespace QuorlinCommon::RateUs
