#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/scene/Handle.h"
#include "game/player/PlayerView.h"
#include "game/player/PlayerBehaviourType.h"
#include "shared/quest/EventType.h"

namespace Game::Level {
class GameController;
}
namespace Game::Settings {
struct LevelReward;
}
namespace QuorlinCommon::Quest {
class IAchievementsService;
class IDailyQuestService;
class IEventsLogger;
}  // namespace QuorlinCommon::Quest

namespace UI::Windows {

/// The game's side of the quests: it starts and ends the two quest services with the UI scene
/// and reports what happens in play to the quests' entry point: a level won, the coins it
/// earned, every wall that cuts the stick and every vault. Frame thread.
class QuestHost final : public Engine::Di::IInitializable, public Engine::Di::IDisposable, public Engine::Di::ITickable {
 public:
  using Inject = Engine::Di::Deps<QuorlinCommon::Quest::IAchievementsService&, QuorlinCommon::Quest::IDailyQuestService&,
                                  QuorlinCommon::Quest::IEventsLogger&, Game::Level::GameController&,
                                  Game::Settings::LevelReward&>;
  QuestHost(QuorlinCommon::Quest::IAchievementsService& achievements, QuorlinCommon::Quest::IDailyQuestService& daily,
            QuorlinCommon::Quest::IEventsLogger& events, Game::Level::GameController& session,
            Game::Settings::LevelReward& levelReward);

  void Initialize() override;
  void Dispose() override;
  /// Watches the runner's state for the start of a vault.
  void Tick() override;

  /// Every report made, after it was made (the run's report lists them). Starts empty.
  Engine::Event<QuorlinCommon::Quest::EventType, std::int32_t> OnReported;

 private:
  void Report(QuorlinCommon::Quest::EventType type, std::int32_t value);
  void OnStartLevel();
  void OnVictoryLevel();
  void OnStickCut();

  /// Cuts closer together than this (game seconds) come from one wall.
  static constexpr float kOneWallSeconds = 0.3f;

  QuorlinCommon::Quest::IAchievementsService& achievements_;
  QuorlinCommon::Quest::IDailyQuestService& daily_;
  QuorlinCommon::Quest::IEventsLogger& events_;
  Game::Level::GameController& session_;
  Game::Settings::LevelReward& levelReward_;
  // Lets the stick's callback of a level that outlives this host find it gone.
  std::shared_ptr<QuestHost*> self_ = std::make_shared<QuestHost*>(this);
  Engine::Handle<Game::Player::Views::PlayerView> watchedView_;  // the level whose stick is watched
  float lastCut_ = -1000.0f;
  Game::Enums::PlayerBehaviourType lastBehaviour_ = Game::Enums::PlayerBehaviourType::Idle;
  bool initialized_ = false;
};

}  // namespace UI::Windows
