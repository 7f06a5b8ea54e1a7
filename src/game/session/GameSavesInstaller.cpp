/*
 * Shares one progress record between the save container and the decorator, so that what the
 * decorator works on is the registered object itself.
 */
#include "game/session/GameSavesInstaller.h"

#include "engine/di/Container.h"
#include "game/session/LevelProgressData.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "shared/save/DataContainer.h"

namespace Game::Saves {

void GameSavesInstaller::InstallBindings(Engine::Di::Container& container) {
  auto record = std::make_shared<Coins::LevelProgressData>();
  container.Resolve<QuorlinCommon::SaveSystem::DataContainer>().RegisterSaveable(record);
  // The factory's captured pointer keeps the record alive after this method returns.
  container.Bind<Coins::LevelProgressDataDecorator, Coins::ILevelProgressSaveable, Coins::ILevelInfo>()
      .FromMethod([record] { return std::make_shared<Coins::LevelProgressDataDecorator>(record); })
      .AsSingle();
}

}  // namespace Game::Saves
