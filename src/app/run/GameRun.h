#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/run/RunAssets.h"
#include "app/run/SessionReport.h"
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

/// The game as a run plays it, with a window or without: the project context and the game scene
/// loaded from their files (RunAssets) on the caller's runtime, the saved level built, the
/// report written as the session plays (SessionReport), the saves, and the teardown. The caller
/// drives the frames. Frame thread only; the runtime must outlive it.
class GameRun {
 public:
  /// Locks the data folder for the run, loads the project context and the game scene; `level`
  /// first sets the saved level number. Designer-data faults are raised as Engine::DataError; an
  /// assets folder without the game scene as an Engine::Error naming where it was looked for; a
  /// data folder another program is using is refused with an Engine::Error.
  GameRun(Engine::Runtime& runtime, const std::filesystem::path& assetsRoot, std::optional<int> level);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  /// After every frame: reports what changed about the character.
  void Poll();
  /// True from the level's victory or loss until PlayOn.
  bool ended() const { return report_->ended(); }
  /// Game time of the last victory or loss.
  double endedAt() const { return report_->endedAt(); }
  /// After an end: builds the same level again after a loss, the next one after a victory, and
  /// waits for a press; the report starts over for that level (its events go on, after "level").
  void PlayOn();
  /// Fills in the report's final members (with "playerX" when `withPlayerX`), saves every record
  /// as the application does when it quits, unloads the game scene and returns the report. A
  /// failed save is logged by the save system (lastSaveFailed) and the report is returned all
  /// the same.
  /// Once; nothing else may be called after it.
  std::string Finish(bool withPlayerX = false);

  Game::Level::GameController& session() { return *session_; }
  Game::Levels::LevelController* levelController() const;
  /// Saves every registered record (the window's focus loss and pause do this). Never raises for
  /// the disk: false when a record could not be written (the save system logged why).
  bool Save();
  /// True when the last save (the shutdown save after Finish) left a record unwritten.
  bool lastSaveFailed() const;
  const GameReport& report() const { return report_->report(); }
  /// The report's side of the run (the front ends ask it how many levels ended).
  SessionReport& sessionReport() { return *report_; }
  const SessionReport& sessionReport() const { return *report_; }

 private:
  Engine::Runtime& runtime_;
  Engine::DataFolderLock dataFolderLock_;
  RunAssets assets_;
  Engine::Di::Container* project_ = nullptr;
  Engine::Scene* game_ = nullptr;
  Game::Level::GameController* session_ = nullptr;
  std::unique_ptr<SessionReport> report_;
  bool finished_ = false;
};

}  // namespace App
