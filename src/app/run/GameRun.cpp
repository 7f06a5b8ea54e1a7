#include "app/run/GameRun.h"

#include "ui/screens/QuestHost.h"
#include "ui/screens/ShopHost.h"

#include <string>
#include <system_error>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Context.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/session/GameController.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "game/track/LevelReward.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/save/DataContainer.h"

namespace App {
namespace {

using Game::Saves::Coins::LevelProgressDataDecorator;

// The engine's first scene; the flow names the others itself.
constexpr const char* kSplashScene = "Splash";
constexpr const char* kGameScene = "Game";
constexpr const char* kUiScene = "Ui";
constexpr const char* kLoadingScene = "Loading";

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

// Without its scenes there is nothing to play: say where they were looked for. Returns `root`.
const std::filesystem::path& RequireScenes(const std::filesystem::path& root) {
  const char* hint = "set STICKSTRIDE_ASSETS or run from the source tree";
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec))
    throw Engine::Error("no game scene: the assets folder \"" + root.string() + "\" does not exist (" + hint + ")");
  for (const char* name : {kGameScene, kSplashScene, kLoadingScene, kUiScene}) {
    const std::filesystem::path scene = root / "scenes" / (std::string(name) + ".json");
    if (!std::filesystem::is_regular_file(scene, ec))
      throw Engine::Error("no " + std::string(name == kGameScene ? "game" : name) + " scene: \"" + scene.string() +
                          "\" does not exist (assets folder \"" + root.string() + "\"; " + hint + ")");
  }
  return root;
}

}  // namespace

GameRun::GameRun(Engine::Runtime& runtime, const std::filesystem::path& assetsRoot, std::optional<int> level,
                 std::optional<std::string> scene)
    : runtime_(runtime), assets_(RequireScenes(assetsRoot), runtime.scenes()), exampleScene_(std::move(scene)) {
  LockDataFolder(dataFolderLock_);  // before the project's installers read the saves
  project_ = &assets_.loader().StartProject().GetContainer();
  saves_ = project_->ResolveShared<QuorlinCommon::SaveSystem::DataContainer>();
  auto& progress = project_->Resolve<LevelProgressDataDecorator>();
  if (level) SetLevelNumber(progress, *level);
  report_ = std::make_unique<SessionReport>(runtime.scenes(), assets_.loader(), *project_, progress.LevelNumber());
  levelNumberId_ = progress.SubscribeLevelNumberUpdate([this] { levelChanged_ = true; });
  if (const Ads::AdsScenario* ads = Ads::AdsScenario::ForRun()) adsPilot_ = std::make_unique<AdsScenarioPilot>(*ads);

  loadedId_ = runtime.scenes().OnSceneLoaded.Join([this](Engine::Scene& scene) { OnSceneLoaded(scene); });
  runtime.scenes().LoadScene(exampleScene_ ? *exampleScene_ : std::string(kSplashScene));
}

GameRun::~GameRun() {
  runtime_.scenes().OnSceneLoaded.Leave(loadedId_);
  if (finished_) return;
  // Stopped by an error: the scenes go now, while the contexts their objects were made in live.
  try {
    UnloadScenes();
  } catch (const std::exception& e) {
    Engine::Log::Error("app", e.what());
  }
}

void GameRun::OnSceneLoaded(Engine::Scene& scene) {
  if (scene.name() == kUiScene) {
    Engine::Di::Container& ui = assets_.loader().ContextOf(scene)->GetContainer();
    if (auto* host = ui.TryResolve<UI::Windows::QuestHost>()) report_->AttachQuests(*host);
    if (auto* host = ui.TryResolve<UI::Windows::ShopHost>()) report_->AttachShop(*host);
    return;
  }
  if (session_ || scene.name() != kGameScene) return;
  Engine::Di::Container& container = assets_.loader().ContextOf(scene)->GetContainer();
  session_ = &container.Resolve<Game::Level::GameController>();
  report_->AttachSession(*session_, container.Resolve<Game::Settings::LevelReward>());
  levelChanged_ = false;
  OnSessionReady(*session_);
}

Game::Levels::LevelController* GameRun::levelController() const {
  return session_ ? session_->levelController() : nullptr;
}

Engine::Scene* GameRun::scene(const std::string& name) const { return runtime_.scenes().GetSceneByName(name); }

Engine::Di::Container* GameRun::sceneContainer(const std::string& name) const {
  Engine::Scene* found = scene(name);
  Engine::Di::Context* context = found ? assets_.loader().ContextOf(*found) : nullptr;
  return context ? &context->GetContainer() : nullptr;
}

void GameRun::Poll() {
  // Continue moves the saved number, then builds the next level: the report looks after the frame.
  if (levelChanged_) report_->LevelRebuilt();
  levelChanged_ = false;
  report_->Poll();
  if (adsPilot_) adsPilot_->Poll(*this);
}

bool GameRun::Save() { return saves_->Save(); }

bool GameRun::lastSaveFailed() const { return finished_ ? lastSaveFailed_ : saves_->LastSaveFailed(); }

// The UI scene sees the game scene's bindings, so it goes first.
void GameRun::UnloadScenes() {
  if (exampleScene_)
    if (Engine::Scene* loaded = scene(*exampleScene_)) runtime_.scenes().UnloadScene(*loaded);
  for (const char* name : {kUiScene, kGameScene, kLoadingScene, kSplashScene})
    if (Engine::Scene* loaded = scene(name)) runtime_.scenes().UnloadScene(*loaded);
}

// The balance in the reward's currency; before the game scene came the report shows none.
double GameRun::Wallet() const {
  if (!report_->hasSession()) return 0.0;
  auto& levelReward = project_->Resolve<Game::Settings::LevelReward>();
  return project_->Resolve<QuorlinCommon::UserProfile::BaseUserProfileModel>().GetCurrencyCount(
      levelReward.RewardData.ItemId);
}

std::string GameRun::ReportSoFar() const { return report_->SoFar(Wallet()); }

std::string GameRun::Finish(bool withPlayerX) {
  const double wallet = Wallet();
  finished_ = true;
  UnloadScenes();
  project_->Resolve<LevelProgressDataDecorator>().UnSubscribeLevelNumberUpdate(levelNumberId_);
  // The shutdown save, as when the application quits: the application controller saves when the
  // project context ends. It never raises for the disk, so the report is returned all the same.
  assets_.loader().project()->Dispose();
  lastSaveFailed_ = saves_->LastSaveFailed();
  return report_->Close(wallet, withPlayerX);  // after the shutdown save, which it reports
}

}  // namespace App
