#include "app/run/GameRun.h"

#include <string>
#include <system_error>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Context.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/session/GameController.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "game/track/LevelReward.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/save/DataContainer.h"

namespace App {
namespace {

using Game::Saves::Coins::LevelProgressDataDecorator;

// Two games on one data folder would overwrite each other's progress: the second one stops.
void LockDataFolder(Engine::DataFolderLock& lock) {
  using Outcome = Engine::DataFolderLock::Outcome;
  const Outcome outcome = lock.Take(Engine::PersistentDataPath::Get());
  if (outcome == Outcome::InUse)
    throw Engine::Error(lock.message() + "; quit that one first, or give this one another data folder (--data-dir)");
  if (outcome == Outcome::Unavailable) Engine::Log::Info("app", lock.message() + "; the game runs without the lock");
}

void SetLevelNumber(LevelProgressDataDecorator& progress, int wanted) {
  int current = progress.LevelNumber();
  if (wanted > current) progress.AddLevelNumber(wanted - current);
  if (wanted < current) progress.RemoveLevelNumber(current - wanted);
}

// Without its game scene there is nothing to play: say where it was looked for. Returns `root`.
const std::filesystem::path& RequireGameScene(const std::filesystem::path& root) {
  const std::filesystem::path scene = root / "scenes" / "Game.json";
  std::error_code ec;
  if (std::filesystem::is_regular_file(scene, ec)) return root;
  const char* hint = "set STICKSTRIDE_ASSETS or run from the source tree";
  if (!std::filesystem::is_directory(root, ec))
    throw Engine::Error("no game scene: the assets folder \"" + root.string() + "\" does not exist (" + hint + ")");
  throw Engine::Error("no game scene: \"" + scene.string() + "\" does not exist (assets folder \"" + root.string() +
                      "\"; " + hint + ")");
}

}  // namespace

GameRun::GameRun(Engine::Runtime& runtime, const std::filesystem::path& assetsRoot, std::optional<int> level)
    : runtime_(runtime), assets_(RequireGameScene(assetsRoot), runtime.scenes()) {
  LockDataFolder(dataFolderLock_);  // before the project's installers read the saves
  project_ = &assets_.loader().StartProject().GetContainer();
  report_ = std::make_unique<SessionReport>(runtime.scenes(), assets_.loader(), *project_);
  auto& progress = project_->Resolve<LevelProgressDataDecorator>();
  if (level) SetLevelNumber(progress, *level);

  game_ = &runtime.scenes().LoadScene("Game");
  Engine::Di::Container& scene = assets_.loader().ContextOf(*game_)->GetContainer();
  session_ = &scene.Resolve<Game::Level::GameController>();
  report_->AttachSession(*session_, scene.Resolve<Game::Settings::LevelReward>());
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

Game::Levels::LevelController* GameRun::levelController() const { return session_->levelController(); }

void GameRun::Poll() { report_->Poll(); }

void GameRun::PlayOn() {
  if (!report_->ended()) return;
  if (report_->won())
    session_->NextLevel();
  else
    session_->RestartLevel();
  report_->StartLevel(session_->levelIndex());
}

bool GameRun::Save() { return project_->Resolve<QuorlinCommon::SaveSystem::DataContainer>().Save(); }

bool GameRun::lastSaveFailed() const {
  return project_->Resolve<QuorlinCommon::SaveSystem::DataContainer>().LastSaveFailed();
}

std::string GameRun::Finish(bool withPlayerX) {
  Engine::Di::Container& scene = assets_.loader().ContextOf(*game_)->GetContainer();
  auto& levelReward = scene.Resolve<Game::Settings::LevelReward>();
  auto& profile = project_->Resolve<QuorlinCommon::UserProfile::BaseUserProfileModel>();
  std::string report = report_->Close(profile.GetCurrencyCount(levelReward.RewardData.ItemId), withPlayerX);

  // The shutdown save, as when the application quits. It never raises for the disk, so the report
  // is returned even when a record could not be written (lastSaveFailed tells).
  Save();
  finished_ = true;
  runtime_.scenes().UnloadScene(*game_);
  return report;
}

}  // namespace App
