/*
 * Links the popup's clicks to the rating event and the store page. The view may exist from the
 * start or be built on the first show, so both Initialize and ShowWindow lead to JoinView, which
 * joins the clicks once. Later access goes through the handle, which is empty once the view is
 * gone.
 */
#include "shared/rateus/RateUsPopupController.h"

#include <utility>

#include "engine/platform/UrlOpener.h"

namespace QuorlinCommon::RateUs {

RateUsPopupController::RateUsPopupController(RateUsPopupModel& model, Engine::Di::Lazy<RateUsPopupView> view)
    : model(model), lazyView(std::move(view)) {
  OnRateApp.Join([] {});
}

void RateUsPopupController::Initialize() {
  // IfMade does not build the view, so a popup that is never shown is never made.
  if (RateUsPopupView* v = lazyView.IfMade()) JoinView(*v);
}

void RateUsPopupController::JoinView(RateUsPopupView& shown) {
  if (joined) return;
  joined = true;
  view = &shown;
  shown.OnLaterButtonClick.Join(this, &RateUsPopupController::OnLaterButtonClick);
  shown.OnRateButtonClick.Join(this, &RateUsPopupController::OnRateButtonClick);
}

void RateUsPopupController::Dispose() {
  if (RateUsPopupView* v = view.Get()) {
    v->OnLaterButtonClick.Leave(this, &RateUsPopupController::OnLaterButtonClick);
    v->OnRateButtonClick.Leave(this, &RateUsPopupController::OnRateButtonClick);
  }
}

void RateUsPopupController::ShowWindow() {
  if (!joined) JoinView(lazyView.Get());  // once joined, a view gone with its scene stays gone
  if (RateUsPopupView* v = view.Get()) v->Show();
}

void RateUsPopupController::OnRateButtonClick(int rate) {
  // A rate of 3, or 0 when no star was tapped, skips this block and only hides the popup.
  if (rate >= MinRateValue) {
    OnRateApp();  // recorded before the page opens: its outcome is never known
    Engine::UrlOpener::OpenURL(model.RateUrl());
  }
  if (RateUsPopupView* v = view.Get()) v->Hide();
}

void RateUsPopupController::OnLaterButtonClick() {
  if (RateUsPopupView* v = view.Get()) v->Hide();
}

}  // namespace QuorlinCommon::RateUs
