#include "shared/rateus/RateUsPopupController.h"

#include "engine/platform/UrlOpener.h"

namespace QuorlinCommon::RateUs {

RateUsPopupController::RateUsPopupController(RateUsPopupModel& model, RateUsPopupView& view) : model(model), view(view) {
  OnRateApp.Join([] {});
}

void RateUsPopupController::Initialize() {
  if (RateUsPopupView* v = view.Get()) {
    v->OnLaterButtonClick.Join(this, &RateUsPopupController::OnLaterButtonClick);
    v->OnRateButtonClick.Join(this, &RateUsPopupController::OnRateButtonClick);
  }
}

void RateUsPopupController::Dispose() {
  if (RateUsPopupView* v = view.Get()) {
    v->OnLaterButtonClick.Leave(this, &RateUsPopupController::OnLaterButtonClick);
    v->OnRateButtonClick.Leave(this, &RateUsPopupController::OnRateButtonClick);
  }
}

void RateUsPopupController::ShowWindow() {
  if (RateUsPopupView* v = view.Get()) v->Show();
}

void RateUsPopupController::OnRateButtonClick(int rate) {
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
