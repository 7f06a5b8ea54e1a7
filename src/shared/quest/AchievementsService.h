#pragma once
#include "engine/di/Deps.h"
#include "engine/di/Lazy.h"
#include "shared/quest/IAchievementsService.h"

namespace QuorlinCommon::Quest {

class AchievementsWindow;
struct AchievementsConfig;

/// Opens the achievements window; needs no start-up of its own.
class AchievementsService final : public IAchievementsService {
 public:
  using Inject = Engine::Di::Deps<AchievementsConfig&, Engine::Di::Lazy<AchievementsWindow>>;
  AchievementsService(AchievementsConfig& config, Engine::Di::Lazy<AchievementsWindow> window)
      : _config(config), _window(std::move(window)) {}

  void Initialize() override {}
  void Dispose() override {}
  void ShowWindow() override;

 private:
  AchievementsConfig& _config;
  Engine::Di::Lazy<AchievementsWindow> _window;  // built when first shown
};

}  // namespace QuorlinCommon::Quest
