#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/run/RunAssets.h"
#include "app/run/SessionReport.h"
#include "engine/core/Event.h"
#include "engine/platform/DataFolderLock.h"

namespace Engine {
class Runtime;
class Scene;
namespace Di {
class Container;
}
}  // namespace Engine
namespace Game::Level {
class GameController;
}
namespace Game::Levels {
class LevelController;
}
namespace QuorlinCommon::SaveSystem {
class DataContainer;
}

namespace App {

/// The game as a run plays it, with a window or without, on the caller's runtime: the project
/// context from its file (RunAssets), then the game's own flow — the splash scene, the loading
/// scene, which brings in the game and UI scenes and leaves — the report written as the session
/// plays (SessionReport), and the teardown. The windows' buttons move the session on (continue,
/// restart); the caller only drives the frames. Frame thread only; the runtime must outlive it.
class GameRun {
 public:
  /// Locks the data folder for the run, starts the project context (`level` first sets the
  /// saved level number) and loads the splash scene; the game scene comes some frames later
  /// (OnSessionReady). Designer-data faults are raised as Engine::DataError; an assets folder
  /// without the scenes as an Engine::Error naming where they were looked for; a data folder
  /// another program is using is refused with an Engine::Error.
  /// `firstScene` (an example scene) is loaded in place of the game's splash when given.
  GameRun(Engine::Runtime& runtime, const std::filesystem::path& assetsRoot, std::optional<int> level,
          const std::string& firstScene = {});
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  /// Raised once, in the frame the game scene is loaded, with its session: the level is built
  /// and waits for a press; the UI scene follows in the same frame. The run's own report joined
  /// the session just before. Join it before the first frame to see every session event.
  Engine::Event<Game::Level::GameController&> OnSessionReady;

  /// After every frame: reports what changed about the character, and a new level on the track.
  void Poll();
  /// True from the level's victory or loss until the next level (or the same one again) is built.
  bool ended() const { return report_->ended(); }
  /// Game time of the last victory or loss.
  double endedAt() const { return report_->endedAt(); }
  /// Unloads the UI and game scenes and ends the project context, whose application controller
  /// saves every record as the application does when it quits, then fills in the report's final
  /// members (with "playerX" when `withPlayerX`; its events end with that save) and returns it. A failed save is logged
  /// by the save system (lastSaveFailed) and the report is returned all the same. Before the
  /// game scene came the report holds only the saved level and the time.
  /// Once; nothing else may be called after it.
  std::string Finish(bool withPlayerX = false);
  /// The report as Finish(true) would give it if the run ended now, before the shutdown's own
  /// events; the run goes on.
  std::string ReportSoFar() const;

  /// The session, or null until OnSessionReady.
  Game::Level::GameController* session() { return session_; }
  Game::Levels::LevelController* levelController() const;
  /// A loaded scene of the flow ("Splash", "Loading", "Game", "Ui"), or null.
  Engine::Scene* scene(const std::string& name) const;
  /// The context of a loaded scene of the flow, or null.
  Engine::Di::Container* sceneContainer(const std::string& name) const;
  Engine::Di::Container& project() { return *project_; }
  /// Saves every registered record (the window's focus loss and pause do this). Never raises for
  /// the disk: false when a record could not be written (the save system logged why).
  bool Save();
  /// True when the last save (after Finish: the shutdown save) left a record unwritten.
  bool lastSaveFailed() const;
  const GameReport& report() const { return report_->report(); }
  /// The report's side of the run (the front ends ask it how many levels ended).
  SessionReport& sessionReport() { return *report_; }
  const SessionReport& sessionReport() const { return *report_; }

 private:
  void OnSceneLoaded(Engine::Scene& scene);
  void UnloadScenes();
  double Wallet() const;

  Engine::Runtime& runtime_;
  Engine::DataFolderLock dataFolderLock_;
  RunAssets assets_;
  Engine::Di::Container* project_ = nullptr;
  std::shared_ptr<QuorlinCommon::SaveSystem::DataContainer> saves_;  // read after the project ends
  Engine::EventId loadedId_ = 0;
  Engine::EventId levelNumberId_ = 0;
  Game::Level::GameController* session_ = nullptr;
  std::unique_ptr<SessionReport> report_;
  bool levelChanged_ = false;  // the saved level number moved: continue builds the next level
  bool lastSaveFailed_ = false;
  bool finished_ = false;
  std::string firstScene_;  // an example scene run in place of the game, or empty
};

}  // namespace App
