#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "game/session/LevelFinishData.h"

namespace Analytics {
class IGameAnalytics;
}
namespace Game::Common {
class InputHandler;
}
namespace Game::Data {
struct LevelContainer;
}
namespace Game::Levels {
class LevelController;
}
namespace Game::Levels::Generator {
class LevelGenerator;
}
namespace Game::Saves::Coins {
class LevelProgressDataDecorator;
}
namespace Game::Settings {
struct LevelReward;
}

namespace Game::Level {

/// The game session: it builds the level of the saved number as soon as it is made, waits for
/// a press on the play field, starts the level, turns the level's end reports into the session
/// events the screens listen to, and rebuilds the level for a restart or the next level. The
/// states (waiting, playing, won, lost) follow from what is joined: while waiting exactly one
/// StartLevel is joined to the input handler's OnMouseDown. One per game scene; frame thread.
class GameController {
 public:
  using Inject = Engine::Di::Deps<Analytics::IGameAnalytics&, Levels::Generator::LevelGenerator&,
                                  Common::InputHandler&, Settings::LevelReward&,
                                  Saves::Coins::LevelProgressDataDecorator&, Data::LevelContainer&>;
  /// Raises OnGameStart, builds the saved level and waits for a press.
  GameController(Analytics::IGameAnalytics& gameAnalytics, Levels::Generator::LevelGenerator& levelGenerator,
                 Common::InputHandler& inputHandler, Settings::LevelReward& levelReward,
                 Saves::Coins::LevelProgressDataDecorator& levelProgressDataDecorator,
                 Data::LevelContainer& levelContainer);
  ~GameController();
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;

  /// Starts the level on the track (the press on the play field; not for screens).
  void StartLevel();
  /// The level's OnComplete: stores the coin total in the reward record, raises OnVictoryLevel.
  void VictoryLevel(LevelFinishData data);
  /// The level's OnFail: raises OnLoseLevel.
  void LoseLevel(LevelFinishData finishData);
  /// The lose window's restart: the same level again from its template, waiting for a press.
  void RestartLevel();
  /// The victory window's continue: the next level (the first after the last), waiting for a press.
  void NextLevel();

  /// The level now on the track, or null (tests and tools).
  Levels::LevelController* levelController() const { return levelController_.get(); }
  /// The index in the level list of the level last built (the saved number clamped into it).
  int levelIndex() const { return levelIndex_; }

  // Session events; each starts with one observer that does nothing.
  Engine::Event<> OnGameStart;     // raised in the constructor
  Engine::Event<> OnStartLevel;    // after the character started running
  Engine::Event<> OnLoseLevel;
  Engine::Event<> OnVictoryLevel;  // the reward record is filled by then
  Engine::Event<> OnRestartLevel;

 private:
  void ReGenerateLevel();
  void SubscribeInput();
  void UnSubscribeInput();

  Analytics::IGameAnalytics& gameAnalytics;
  Levels::Generator::LevelGenerator& levelGenerator;
  Common::InputHandler& inputHandler;
  Settings::LevelReward& levelReward;
  Saves::Coins::LevelProgressDataDecorator& levelProgressDataDecorator;
  Data::LevelContainer& levelContainer;
  std::unique_ptr<Levels::LevelController> levelController_;
  int levelIndex_ = 0;
};

}  // namespace Game::Level
