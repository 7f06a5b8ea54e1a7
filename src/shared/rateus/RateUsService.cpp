/*
 * Puts the model's check in front of the prompt; running the prompt records nothing by itself, as
 * the rating is saved only when OnRateApp is raised.
 */
#include "shared/rateus/RateUsService.h"

namespace QuorlinCommon::RateUs {

RateUsService::RateUsService(RateUsModel& model, IRateUs& rateUs) : model(model), rateUs(rateUs) {
  rateUs.OnRateApp().Join(this, &RateUsService::MarkRated);
}

RateUsService::~RateUsService() { rateUs.OnRateApp().Leave(this, &RateUsService::MarkRated); }

void RateUsService::ShowRateWindow() {
  if (model.CanShowRateWindow()) rateUs.MarkRated();
}

void RateUsService::MarkRated() { model.MarkRated(); }

}  // namespace QuorlinCommon::RateUs
