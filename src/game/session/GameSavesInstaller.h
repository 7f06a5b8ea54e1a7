#pragma once
#include "engine/di/Installer.h"

namespace Game::Saves {

/// Registers a new LevelProgressData with the save container (loaded from its file, or its
/// default written) and binds one LevelProgressDataDecorator around that record, under its own
/// type and under ILevelProgressSaveable and ILevelInfo. The save container's installer must
/// have run before.
class GameSavesInstaller final : public Engine::Di::Installer {
 public:
  void InstallBindings(Engine::Di::Container& container) override;
};

}  // namespace Game::Saves
