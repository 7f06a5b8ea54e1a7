/*
 * Rebuilds the level on show after a key press, in stages that go from harmless to final. The key
 * handler only sets a flag; Apply clears it and calls Reload, which loads the file into a separate
 * store, empties the run's own store, generates and destroys a trial level, and only then restarts
 * the session and brings back the main screen. A failure in either trial is logged and ends the
 * reload there; other standard exceptions are caught and logged by Apply.
 */
#include "app/windowed/LevelReload.h"

#include <exception>
#include <string>
#include <string_view>

#include "app/run/GameRun.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/window/Window.h"
#include "game/session/GameController.h"
#include "game/session/LevelContainer.h"
#include "game/session/LevelController.h"
#include "game/session/LevelGenerator.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "game/session/LevelView.h"
#include "ui/screens/MainScreenWindowController.h"
#include "ui/windows/WindowsController.h"

namespace App {
namespace {

constexpr std::string_view kReloadKey = "F5";

// Counts the transform itself and everything below it: a root with two childless children gives 1
// + 1 + 1 = 3.
int CountObjects(const Engine::Transform& t) {
  int count = 1;
  for (const Engine::Transform* child : t.children()) count += CountObjects(*child);
  return count;
}

// Back to the main screen, as the lose window's restart leaves it.
void ShowMainScreen(GameRun& run) {
  Engine::Di::Container* ui = run.sceneContainer("Ui");
  auto* windows = ui ? ui->TryResolve<UI::Windows::WindowsController>() : nullptr;
  if (!windows) return;
  const auto& open = windows->OpenedWindows();
  // When the last opened window is already the main screen, it is left alone rather than hidden
  // and shown again.
  if (!open.empty() && dynamic_cast<UI::Windows::MainScreenWindowController*>(open.back())) return;
  windows->HideWindow();
  windows->ShowModalWindow<UI::Windows::MainScreenWindowController>();
}

}  // namespace

LevelReload::LevelReload(Engine::Window& window)
    : window_(window), keyId_(window.OnKeyPressed.Join([this](const std::string& key) {
        // Once set, the request survives other keys, and several presses before the next Apply
        // make a single rebuild.
        requested_ = requested_ || std::string_view(key) == kReloadKey;
      })) {}

LevelReload::~LevelReload() { window_.OnKeyPressed.Leave(keyId_); }

void LevelReload::Apply(GameRun& run) {
  if (!requested_) return;
  // Cleared before the work starts, so a rebuild that throws is not tried again on the next frame
  // without a new press.
  requested_ = false;
  try {
    Reload(run);
  } catch (const std::exception& e) {  // whatever it was, the game plays on
    Engine::Log::Error("app", std::string("F5: the level was not rebuilt: ") + e.what());
  }
}

void LevelReload::Reload(GameRun& run) {
  Game::Level::GameController* session = run.session();
  Engine::Di::Container* game = run.sceneContainer("Game");
  if (!session || !game) {
    Engine::Log::Warning("app", "F5: no level is on show yet");
    return;
  }
  const auto& levels = game->Resolve<Game::Data::LevelContainer>().Levels;
  const std::string path = levels.at(static_cast<std::size_t>(session->levelIndex())).path();
  Engine::ResourceStore& store = run.project().Resolve<Engine::ResourceStore>();

  // Read aside first: a fault leaves the store, and the level on show, as they were.
  {
    // The separate store gets the same components, shared files and installers as the run's own,
    // so that the level is checked under the same conditions.
    Engine::ResourceStore aside(store.components(), store.sharedFiles());
    if (store.installers()) aside.SetInstallers(*store.installers());
    try {
      aside.LoadTemplate(path);
    } catch (const std::exception& e) {
      Engine::Log::Error("app", "F5: the level \"" + path + "\" does not validate; the one on show stays: " + e.what());
      return;
    }
  }
  // Built once aside too: what only a build shows (a spawn point off the ground) is refused here.
  store.Clear();
  const int number = run.project().Resolve<Game::Saves::Coins::LevelProgressDataDecorator>().LevelNumber();
  try {
    // Only the act of building matters, so the result is destroyed straight away. A throw leaves
    // before RestartLevel, and the session keeps its level.
    game->Resolve<Game::Levels::Generator::LevelGenerator>().Generate(number)->DestroyLevel();
  } catch (const std::exception& e) {
    Engine::Log::Error("app", "F5: the level \"" + path + "\" cannot be built; the one on show stays: " + e.what());
    return;
  }
  Engine::Runtime::Current().scenes().ProcessDestroys(Engine::Time::time());  // the trial goes at once
  // The session's level is replaced only here, once both trials have passed.
  session->RestartLevel();
  ShowMainScreen(run);
  const Game::Levels::LevelController* level = session->levelController();
  // Counted after the restart, so the number describes the new level; it is 0 when there is no
  // level or no view.
  const int objects = level && level->levelView() ? CountObjects(level->levelView()->gameObject().transform()) : 0;
  Engine::Log::Info("app", "F5: level \"" + path + "\" rebuilt from its file (" + std::to_string(objects) + " objects)");
}

}  // namespace App
