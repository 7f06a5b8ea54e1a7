#pragma once
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "shared/rateus/RateUsService.h"

namespace Game::Installers {

/// The moment the game offers the rate-us prompt: the victory window's continue, which is what
/// moves the saved level number on while the UI scene lives (a restart builds the same number
/// again). The service itself decides whether the prompt shows (not rated yet, the condition
/// met); the popup lies over the main screen that continue opens.
class RateUsOnContinue final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
 public:
  using Inject = Engine::Di::Deps<Saves::Coins::LevelProgressDataDecorator&, QuorlinCommon::RateUs::RateUsService&>;
  RateUsOnContinue(Saves::Coins::LevelProgressDataDecorator& levelProgress, QuorlinCommon::RateUs::RateUsService& rateUs)
      : levelProgress(levelProgress), rateUs(rateUs) {}

  void Initialize() override { joined = levelProgress.SubscribeLevelNumberUpdate([this] { rateUs.ShowRateWindow(); }); }
  void Dispose() override { levelProgress.UnSubscribeLevelNumberUpdate(joined); }

 private:
  Saves::Coins::LevelProgressDataDecorator& levelProgress;
  QuorlinCommon::RateUs::RateUsService& rateUs;
  Engine::EventId joined = 0;
};

}  // namespace Game::Installers
