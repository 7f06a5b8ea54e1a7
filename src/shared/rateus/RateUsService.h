#pragma once
#include "engine/di/Deps.h"
#include "shared/rateus/IRateUs.h"
#include "shared/rateus/RateUsModel.h"

namespace QuorlinCommon::RateUs {

/// The game's one entry point: ShowRateWindow runs the prompt when it may show. It records
/// the rating when the prompt reports one.
class RateUsService {
 public:
  using Inject = Engine::Di::Deps<RateUsModel&, IRateUs&>;
  RateUsService(RateUsModel& model, IRateUs& rateUs);
  ~RateUsService();
  RateUsService(const RateUsService&) = delete;
  RateUsService& operator=(const RateUsService&) = delete;

  /// Runs the prompt unless the player rated already or the game's value is below the minimum.
  void ShowRateWindow();
  /// Records the rating.
  void MarkRated();

 private:
  RateUsModel& model;
  IRateUs& rateUs;
};

}  // namespace QuorlinCommon::RateUs
