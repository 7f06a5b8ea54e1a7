/*
 * Drives one scene's session around a single level at a time: a press starts it, its end report
 * becomes a session event, and a restart or advance throws it away and builds another.
 * ReGenerateLevel is the shared path for the constructor, RestartLevel and NextLevel, and each
 * follows it with SubscribeInput so that the new level waits for a press. The saved number is read
 * afresh on each build, so NextLevel must change it before rebuilding.
 */
#include "game/session/GameController.h"

#include "game/session/IGameAnalytics.h"
#include "game/track/InputHandler.h"
#include "game/session/LevelContainer.h"
#include "game/session/LevelController.h"
#include "game/session/LevelGenerator.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "game/track/LevelReward.h"

namespace Game::Level {

GameController::GameController(Analytics::IGameAnalytics& gameAnalytics,
                               Levels::Generator::LevelGenerator& levelGenerator, Common::InputHandler& inputHandler,
                               Settings::LevelReward& levelReward,
                               Saves::Coins::LevelProgressDataDecorator& levelProgressDataDecorator,
                               Data::LevelContainer& levelContainer)
    : gameAnalytics(gameAnalytics),
      levelGenerator(levelGenerator),
      inputHandler(inputHandler),
      levelReward(levelReward),
      levelProgressDataDecorator(levelProgressDataDecorator),
      levelContainer(levelContainer) {
  for (Engine::Event<>* e : {&OnGameStart, &OnStartLevel, &OnLoseLevel, &OnVictoryLevel, &OnRestartLevel})
    e->Join([] {});
  OnGameStart();
  ReGenerateLevel();
  SubscribeInput();
}

// The input handler is held by reference and may still have StartLevel joined, so the entry must
// go before this object does.
GameController::~GameController() { inputHandler.OnMouseDown.LeaveAll(this); }

void GameController::ReGenerateLevel() {
  if (levelController_) {
    // Destroying the controller alone would leave the level's objects in the scene, so
    // DestroyLevel has to come first.
    levelController_->DestroyLevel();
    levelController_.reset();  // its reports go nowhere from now on
  }
  const int levelNumber = levelProgressDataDecorator.LevelNumber();
  levelController_ = levelGenerator.Generate(levelNumber);
  levelIndex_ = levelGenerator.LevelIndex(levelNumber);
  levelController_->OnComplete.Join(this, &GameController::VictoryLevel);
  levelController_->OnFail.Join(this, &GameController::LoseLevel);
}

void GameController::SubscribeInput() {
  // Leaving first keeps the one entry of the waiting state even if a screen asks twice.
  UnSubscribeInput();
  inputHandler.OnMouseDown.Join(this, &GameController::StartLevel);
}

void GameController::UnSubscribeInput() { inputHandler.OnMouseDown.Leave(this, &GameController::StartLevel); }

void GameController::StartLevel() {
  gameAnalytics.StartLevel();
  // Without this a second press would start the running level again, resetting its coin baseline
  // and joining its end reports twice.
  UnSubscribeInput();
  if (levelController_) levelController_->StartLevel();
  OnStartLevel();
}

void GameController::VictoryLevel(LevelFinishData data) {
  levelReward.RewardData.Count = data.CoinsCount;
  OnVictoryLevel();
}

void GameController::LoseLevel(LevelFinishData) { OnLoseLevel(); }

void GameController::RestartLevel() {
  ReGenerateLevel();
  SubscribeInput();
  OnRestartLevel();
}

// Advances from the level that was built: a saved number outside the list (a damaged or
// hand-edited save) built the nearest end of it, and the next one follows that.
void GameController::NextLevel() {
  // The saved number moves by a difference measured from the clamped index. With five levels, a
  // saved -3 built index 0, so 0 + 1 + 3 = 4 is added and gives 1; a saved 9 built index 4, the
  // last, so 9 is subtracted and gives 0.
  const int n = levelProgressDataDecorator.LevelNumber();
  const int count = static_cast<int>(levelContainer.Levels.size());
  if (levelIndex_ < count - 1)
    levelProgressDataDecorator.AddLevelNumber(levelIndex_ + 1 - n);
  else
    levelProgressDataDecorator.RemoveLevelNumber(n);
  ReGenerateLevel();
  SubscribeInput();
}

}  // namespace Game::Level
