#include "app/headless/HeadlessGame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/composition/GameRegistry.h"
#include "app/headless/GameReport.h"
#include "engine/core/SimulatedRealTime.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Context.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/scales/ScalesController.h"
#include "game/session/GameController.h"
#include "game/session/LevelContainer.h"
#include "game/session/LevelController.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "game/session/LevelReward.h"
#include "game/session/LevelView.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/save/DataContainer.h"

namespace App {
namespace {

constexpr double kFrameTime = 1.0 / 60.0;


std::string StateName(Game::Enums::PlayerBehaviourType type) {
  for (const auto& entry : EnumNames(type))
    if (entry.value == type) return std::string(entry.name);
  return "?";
}

void SetLevelNumber(Game::Saves::Coins::LevelProgressDataDecorator& progress, int wanted) {
  int current = progress.LevelNumber();
  if (wanted > current) progress.AddLevelNumber(wanted - current);
  if (wanted < current) progress.RemoveLevelNumber(current - wanted);
}

// Watches the character each frame and writes every change of state and stick length.
class CharacterWatch {
 public:
  explicit CharacterWatch(GameReport& report) : report_(report) {}

  void Poll(Game::Levels::LevelController* level) {
    auto* player = level ? level->playerController() : nullptr;
    if (!player) return;
    auto state = player->CurrentBehaviourType();
    if (player != player_ || state != state_) report_.Add(Engine::Time::time(), "state", StateName(state));
    if (auto* view = player->View()) {
      float length = view->StickScale().x;
      if (player != player_ || length != length_) report_.Add(Engine::Time::time(), "stick", length);
      length_ = length;
    }
    player_ = player;
    state_ = state;
  }

 private:
  GameReport& report_;
  const void* player_ = nullptr;
  Game::Enums::PlayerBehaviourType state_ = Game::Enums::PlayerBehaviourType::Idle;
  float length_ = 0.0f;
};

}  // namespace

HeadlessResult RunHeadless(const HeadlessOptions& options) {
  Engine::Runtime runtime;
  Engine::SimulatedRealTime realTime;
  runtime.loop().SetSimulatedClock(realTime.clock);

  // Nobody watches a headless run: no frame is built for drawing.
  runtime.Module<Engine::RenderSystem>().SetFramesBuilt(false);
  auto& input = runtime.Module<Engine::InputSystem>();
  Engine::ReplayFile replay = options.replay.value_or(Engine::ReplayFile{});
  Engine::Screen::SetSize(replay.screenWidth, replay.screenHeight);
  if (options.pointer)
    input.SetSource(options.pointer);
  else
    input.SetSource(std::make_shared<Engine::ReplayPointerSource>(replay));

  Engine::ComponentRegistry components;
  Game::Installers::RegisterGameComponents(components);
  Engine::InstallerRegistry installers;
  Game::Installers::RegisterGameInstallers(installers);
  Engine::ResourceStore store(components);
  store.SetRoot(options.assetsRoot);
  store.SetInstallers(installers);
  Engine::SceneLoader loader(store, runtime.scenes());
  Engine::Di::Container& project = loader.StartProject().GetContainer();

  auto& progress = project.Resolve<Game::Saves::Coins::LevelProgressDataDecorator>();
  if (options.level) SetLevelNumber(progress, *options.level);

  Engine::Scene& game = runtime.scenes().LoadScene("Game");
  Engine::Di::Container& scene = loader.ContextOf(game)->GetContainer();
  auto& session = scene.Resolve<Game::Level::GameController>();
  auto& levelReward = scene.Resolve<Game::Settings::LevelReward>();
  auto& levels = scene.Resolve<Game::Data::LevelContainer>();
  auto& profile = project.Resolve<QuorlinCommon::UserProfile::BaseUserProfileModel>();

  GameReport report;
  int count = static_cast<int>(levels.Levels.size());
  report.level = std::clamp(progress.LevelNumber(), 0, std::max(0, count - 1));
  bool ended = false;
  session.OnStartLevel.Join([&] { report.Add(Engine::Time::time(), "OnStartLevel"); });
  session.OnVictoryLevel.Join([&] {
    report.Add(Engine::Time::time(), "OnVictoryLevel");
    report.result = "victory";
    report.coinsCount = levelReward.RewardData.Count;
    ended = true;
  });
  session.OnLoseLevel.Join([&] {
    report.Add(Engine::Time::time(), "OnLoseLevel");
    report.result = "loss";
    ended = true;
  });
  if (auto* level = session.levelController()) {
    level->OnFail.Join([&](Game::Level::LevelFinishData data) {
      if (!report.coinsCount) report.coinsCount = data.CoinsCount;
    });
    if (auto* view = level->levelView())
      if (auto* scales = view->ScalesController.Get())
        scales->OnEnd.Join([&, scales] { report.Add(Engine::Time::time(), "scales", scales->CoinsCount()); });
  }

  CharacterWatch watch(report);
  double limit = options.quitAfter.value_or(kDefaultTimeLimit);
  watch.Poll(session.levelController());
  while (!ended && Engine::Time::time() + kFrameTime / 2 < limit) {
    runtime.loop().Frame(kFrameTime);
    watch.Poll(session.levelController());
    if (options.afterFrame) options.afterFrame(session.levelController());
  }

  report.multiplier = levelReward.Multiplier;
  report.wallet = profile.GetCurrencyCount(levelReward.RewardData.ItemId);
  report.gameTime = Engine::Time::time();
  report.frames = Engine::Time::frameCount();

  // The shutdown save, as when the application quits.
  project.Resolve<QuorlinCommon::SaveSystem::DataContainer>().Save();
  runtime.scenes().UnloadScene(game);
  return {report.ToJson(), ended};
}

}  // namespace App
