#pragma once
#include <optional>
#include <string>

#include "app/run/CharacterWatch.h"
#include "app/run/GameReport.h"

namespace Game::Level {
class GameController;
}
namespace Game::Levels {
class LevelController;
}
namespace Game::Settings {
struct LevelReward;
}

namespace App {

/// Writes a run's report from what the game session tells: its start, victory and loss events,
/// the scales' count, a lost level's coins, and a look at the character after every frame.
/// Frame thread only; the session and the reward record must outlive it.
class SessionReport {
 public:
  /// Joins the session's events; `level` is the index of the level on the track.
  SessionReport(Game::Level::GameController& session, Game::Settings::LevelReward& levelReward, int level);
  SessionReport(const SessionReport&) = delete;
  SessionReport& operator=(const SessionReport&) = delete;

  /// After every frame: what changed about the character.
  void Poll();
  /// A new level is on the track (built after an end): the report starts over for it.
  void StartLevel(int level);
  /// The report's final members, from the wallet's balance in the reward's currency.
  std::string Close(double wallet, bool withPlayerX);

  bool ended() const { return ended_; }
  double endedAt() const { return endedAt_; }
  bool won() const { return report_.result == "victory"; }
  const GameReport& report() const { return report_; }

 private:
  Game::Levels::LevelController* levelController() const;
  void WatchLevel();
  void End(const char* event, const char* result);

  Game::Level::GameController& session_;
  Game::Settings::LevelReward& levelReward_;
  GameReport report_;
  CharacterWatch watch_{report_};
  bool ended_ = false;
  double endedAt_ = 0.0;
};

}  // namespace App
