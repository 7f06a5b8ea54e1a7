#pragma once
#include "engine/di/Deps.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "shared/rateus/IRateConditionalProvider.h"

namespace Game::Installers {

/// The game's engagement value for the rate-us prompt: the saved level number, which after a
/// won level's continue is the number of levels won in a row from the first (it wraps to 0 after
/// the last level).
class LevelRateConditionalProvider final : public QuorlinCommon::RateUs::IRateConditionalProvider {
 public:
  using Inject = Engine::Di::Deps<Saves::Coins::LevelProgressDataDecorator&>;
  explicit LevelRateConditionalProvider(Saves::Coins::LevelProgressDataDecorator& levelProgress)
      : levelProgress(levelProgress) {}

  std::int32_t GetConditionalValue() override { return levelProgress.LevelNumber(); }

 private:
  Saves::Coins::LevelProgressDataDecorator& levelProgress;
};

}  // namespace Game::Installers
