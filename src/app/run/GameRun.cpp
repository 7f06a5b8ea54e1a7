#include "app/run/GameRun.h"

#include "app/composition/GameRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Context.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/scales/ScalesController.h"
#include "game/session/GameController.h"
#include "game/session/LevelController.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "game/track/LevelReward.h"
#include "game/session/LevelView.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/save/DataContainer.h"

namespace App {
namespace {

using Game::Saves::Coins::LevelProgressDataDecorator;

void SetLevelNumber(LevelProgressDataDecorator& progress, int wanted) {
  int current = progress.LevelNumber();
  if (wanted > current) progress.AddLevelNumber(wanted - current);
  if (wanted < current) progress.RemoveLevelNumber(current - wanted);
}

}  // namespace

GameRun::GameRun(Engine::Runtime& runtime, const std::filesystem::path& assetsRoot, std::optional<int> level)
    : runtime_(runtime),
      components_(std::make_unique<Engine::ComponentRegistry>()),
      installers_(std::make_unique<Engine::InstallerRegistry>()) {
  Game::Installers::RegisterGameComponents(*components_);
  Game::Installers::RegisterGameInstallers(*installers_);
  store_ = std::make_unique<Engine::ResourceStore>(*components_);
  store_->SetRoot(assetsRoot);
  store_->SetInstallers(*installers_);
  loader_ = std::make_unique<Engine::SceneLoader>(*store_, runtime.scenes());
  project_ = &loader_->StartProject().GetContainer();

  auto& progress = project_->Resolve<LevelProgressDataDecorator>();
  if (level) SetLevelNumber(progress, *level);

  game_ = &runtime.scenes().LoadScene("Game");
  Engine::Di::Container& scene = loader_->ContextOf(*game_)->GetContainer();
  session_ = &scene.Resolve<Game::Level::GameController>();
  auto& levelReward = scene.Resolve<Game::Settings::LevelReward>();

  report_.level = session_->levelIndex();
  session_->OnStartLevel.Join([this] { report_.Add(Engine::Time::time(), "OnStartLevel"); });
  session_->OnVictoryLevel.Join([this, &levelReward] {
    report_.Add(Engine::Time::time(), "OnVictoryLevel");
    report_.result = "victory";
    report_.coinsCount = levelReward.RewardData.Count;
    ended_ = true;
    endedAt_ = Engine::Time::time();
  });
  session_->OnLoseLevel.Join([this] {
    report_.Add(Engine::Time::time(), "OnLoseLevel");
    report_.result = "loss";
    ended_ = true;
    endedAt_ = Engine::Time::time();
  });
  WatchLevel();
  watch_.Poll(levelController());
}

GameRun::~GameRun() {
  if (finished_ || !game_) return;
  // Stopped by an error: the scene goes now, while the contexts its objects were made in live.
  try {
    runtime_.scenes().UnloadScene(*game_);
  } catch (const std::exception& e) {
    Engine::Log::Error("app", e.what());
  }
}

void GameRun::WatchLevel() {
  auto* level = levelController();
  if (!level) return;
  level->OnFail.Join([this](Game::Level::LevelFinishData data) {
    if (!report_.coinsCount) report_.coinsCount = data.CoinsCount;
  });
  if (auto* view = level->levelView())
    if (auto* scales = view->ScalesController.Get())
      scales->OnEnd.Join([this, scales] { report_.Add(Engine::Time::time(), "scales", scales->CoinsCount()); });
}

Game::Levels::LevelController* GameRun::levelController() const { return session_->levelController(); }

void GameRun::Poll() { watch_.Poll(levelController()); }

void GameRun::PlayOn() {
  if (!ended_) return;
  if (report_.result == "victory")
    session_->NextLevel();
  else
    session_->RestartLevel();
  ended_ = false;
  report_.level = session_->levelIndex();
  report_.result = "running";
  report_.coinsCount.reset();
  report_.Add(Engine::Time::time(), "level", report_.level);
  WatchLevel();
  watch_.Poll(levelController());
}

void GameRun::Save() { project_->Resolve<QuorlinCommon::SaveSystem::DataContainer>().Save(); }

std::string GameRun::Finish(bool withPlayerX) {
  Engine::Di::Container& scene = loader_->ContextOf(*game_)->GetContainer();
  auto& levelReward = scene.Resolve<Game::Settings::LevelReward>();
  auto& profile = project_->Resolve<QuorlinCommon::UserProfile::BaseUserProfileModel>();
  report_.multiplier = levelReward.Multiplier;
  report_.wallet = profile.GetCurrencyCount(levelReward.RewardData.ItemId);
  report_.gameTime = Engine::Time::time();
  report_.frames = Engine::Time::frameCount();
  if (withPlayerX) report_.playerX = watch_.lastX();

  // The shutdown save, as when the application quits.
  Save();
  finished_ = true;
  runtime_.scenes().UnloadScene(*game_);
  return report_.ToJson();
}

}  // namespace App
