#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"
#include "game/session/LevelFinishData.h"

namespace Engine::Di {
class Container;
class TickLists;
}  // namespace Engine::Di
namespace QuorlinCommon::UserProfile {
class BaseUserProfileModel;
}
namespace Game::Settings {
struct LevelReward;
}
namespace Game::Player {
class CameraFollower;
}
namespace Game::Player::Controllers {
class PlayerController;
}

namespace Game::Levels {

class LevelView;

/// One built level: it spawns the character at the level's spawn point when it is made, starts
/// it when the session says so, measures what the wallet gained during the level, tops the
/// wallet up by the scales' multiplier at the finish, and reports the end once, with the coins
/// gained (OnComplete 1 s of game time after the scales end, or OnFail). A runner that falls
/// 20 m below the top of the level's lowest solid collider is lost as a fall. It also tears the
/// level down. Made by the LevelGenerator, never reused; frame thread only.
class LevelController {
 public:
  using Inject = Engine::Di::Deps<LevelView&, Engine::Di::Container&, Engine::Di::TickLists&,
                                  QuorlinCommon::UserProfile::BaseUserProfileModel&, Settings::LevelReward&,
                                  Player::CameraFollower&>;
  /// Creates the character (on the three tick lists), standing at the spawn point, and joins
  /// the scales' end.
  LevelController(LevelView& levelView, Engine::Di::Container& container, Engine::Di::TickLists& ticks,
                  QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel,
                  Settings::LevelReward& levelReward, Player::CameraFollower& cameraFollower);
  ~LevelController();
  LevelController(const LevelController&) = delete;
  LevelController& operator=(const LevelController&) = delete;

  /// Records the wallet's whole-coin balance, sets the character running and joins its end
  /// reports.
  void StartLevel();
  /// Removes the character (off the tick lists) and destroys the level's objects.
  void DestroyLevel();

  /// The level was lost (raised once). Starts with one observer that does nothing.
  Engine::Event<Game::Level::LevelFinishData> OnFail;
  /// The level was won (raised once). Starts with one observer that does nothing.
  Engine::Event<Game::Level::LevelFinishData> OnComplete;

  /// The character of this level, or null after DestroyLevel (tests and tools).
  Player::Controllers::PlayerController* playerController() const { return playerController_.get(); }
  /// The live level, or null once destroyed.
  LevelView* levelView() const { return levelView_.Get(); }

 private:
  void Initialize();
  void GeneratePlayer();
  float LowestFloor() const;
  void Fail();
  Game::Level::LevelFinishData GetFinishData();
  void OnScalesEnd();
  void OnScalesEndDelayed();
  void OnPlayerComplete();
  std::int32_t WholeCoins() const;

  Engine::Handle<LevelView> levelView_;
  Engine::Di::Container& container;
  Engine::Di::TickLists& ticks;
  QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel;
  Settings::LevelReward& levelReward;
  std::unique_ptr<Player::Controllers::PlayerController> playerController_;
  Player::CameraFollower& cameraFollower;
  std::int32_t startedCoins = 0;

  // The delayed finish report checks this token: it runs only while the controller lives.
  std::shared_ptr<LevelController*> alive_;
  Engine::EventId scalesEndId_ = 0;
};

}  // namespace Game::Levels
