#pragma once
#include "engine/di/Deps.h"
#include "shared/quest/IAchievementsService.h"

namespace QuorlinCommon::Quest {

class AchievementsWindow;
struct AchievementsConfig;

/// Opens the achievements window; needs no start-up of its own.
class AchievementsService final : public IAchievementsService {
 public:
  using Inject = Engine::Di::Deps<AchievementsConfig&, AchievementsWindow&>;
  AchievementsService(AchievementsConfig& config, AchievementsWindow& window) : _config(config), _window(window) {}

  void Initialize() override {}
  void Dispose() override {}
  void ShowWindow() override;

 private:
  AchievementsConfig& _config;
  AchievementsWindow& _window;
};

}  // namespace QuorlinCommon::Quest
