#pragma once
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Lazy.h"
#include "shared/rateus/RateUsPopupModel.h"
#include "shared/rateus/RateUsPopupView.h"

namespace QuorlinCommon::RateUs {

/// Runs the popup: a rate of MinRateValue or more raises OnRateApp, then opens the store page
/// through the platform's address opener; every rate click and the later button hide it.
class RateUsPopupController final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
 public:
  /// A rating from which the player counts as having rated (3 does not).
  static constexpr int MinRateValue = 4;

  using Inject = Engine::Di::Deps<RateUsPopupModel&, Engine::Di::Lazy<RateUsPopupView>>;
  RateUsPopupController(RateUsPopupModel& model, Engine::Di::Lazy<RateUsPopupView> view);

  /// Joins the view's rate and later clicks when the view exists already.
  void Initialize() override;
  /// Leaves them.
  void Dispose() override;
  /// Shows the popup, built (and its clicks joined) on the first show.
  void ShowWindow();

  /// Raised before the store page opens, after a rate of MinRateValue or more. Starts with one
  /// observer that does nothing.
  Engine::Event<> OnRateApp;

 private:
  void OnRateButtonClick(int rate);
  void OnLaterButtonClick();
  void JoinView(RateUsPopupView& shown);

  RateUsPopupModel& model;
  Engine::Di::Lazy<RateUsPopupView> lazyView;  // built on the first show
  Engine::Handle<RateUsPopupView> view;  // a scene object: gone with its scene; empty until joined
  bool joined = false;
};

}  // namespace QuorlinCommon::RateUs
