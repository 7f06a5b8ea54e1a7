#include "app/run/SessionReport.h"

#include "engine/core/Time.h"
#include "game/scales/ScalesController.h"
#include "game/session/GameController.h"
#include "game/session/LevelController.h"
#include "game/session/LevelView.h"
#include "game/track/LevelReward.h"

namespace App {

SessionReport::SessionReport(Game::Level::GameController& session, Game::Settings::LevelReward& levelReward,
                             int level)
    : session_(session), levelReward_(levelReward) {
  report_.level = level;
  session_.OnStartLevel.Join([this] { report_.Add(Engine::Time::time(), "OnStartLevel"); });
  session_.OnVictoryLevel.Join([this] {
    End("OnVictoryLevel", "victory");
    report_.coinsCount = levelReward_.RewardData.Count;
  });
  session_.OnLoseLevel.Join([this] { End("OnLoseLevel", "loss"); });
  WatchLevel();
  watch_.Poll(levelController());
}

Game::Levels::LevelController* SessionReport::levelController() const { return session_.levelController(); }

void SessionReport::End(const char* event, const char* result) {
  report_.Add(Engine::Time::time(), event);
  report_.result = result;
  ended_ = true;
  endedAt_ = Engine::Time::time();
}

void SessionReport::WatchLevel() {
  auto* controller = levelController();
  if (!controller) return;
  controller->OnFail.Join([this](Game::Level::LevelFinishData data) {
    if (!report_.coinsCount) report_.coinsCount = data.CoinsCount;
  });
  if (auto* view = controller->levelView())
    if (auto* scales = view->ScalesController.Get())
      scales->OnEnd.Join([this, scales] { report_.Add(Engine::Time::time(), "scales", scales->CoinsCount()); });
}

void SessionReport::Poll() { watch_.Poll(levelController()); }

void SessionReport::StartLevel(int levelIndex) {
  ended_ = false;
  report_.level = levelIndex;
  report_.result = "running";
  report_.coinsCount.reset();
  report_.Add(Engine::Time::time(), "level", report_.level);
  WatchLevel();
  watch_.Poll(levelController());
}

std::string SessionReport::Close(double wallet, bool withPlayerX) {
  report_.multiplier = levelReward_.Multiplier;
  report_.wallet = wallet;
  report_.gameTime = Engine::Time::time();
  report_.frames = Engine::Time::frameCount();
  if (withPlayerX) report_.playerX = watch_.lastX();
  return report_.ToJson();
}

}  // namespace App
