#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/run/AdsWatch.h"
#include "app/run/CharacterWatch.h"
#include "app/run/AnalyticsWatch.h"
#include "app/run/FlowWatch.h"
#include "app/run/GameReport.h"

namespace Engine {
class SceneLoader;
class SceneManager;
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
namespace Game::Settings {
struct LevelReward;
}

namespace UI::Windows {
class QuestHost;
class ShopHost;
}

namespace App {

/// Writes a run's report: what happens around the level from the start of the run (FlowWatch),
/// and, once the game session is there, its start, victory and loss events, the scales' count,
/// a lost level's coins, and a look at the character after every frame. A level built after an
/// end (the end window's button) starts the per-level members over, until the run's
/// number of levels has ended: from then on they keep describing the last level that ended.
/// Frame thread only; the session, the reward record and what FlowWatch needs must outlive it.
class SessionReport {
 public:
  /// Starts watching the flow; the session comes later (AttachSession). Until then the report
  /// names `savedLevel`.
  SessionReport(Engine::SceneManager& scenes, Engine::SceneLoader& loader, Engine::Di::Container& project,
                int savedLevel);
  SessionReport(const SessionReport&) = delete;
  SessionReport& operator=(const SessionReport&) = delete;

  /// The game session is there (its scene has loaded): joins its events. Once.
  void AttachSession(Game::Level::GameController& session, Game::Settings::LevelReward& levelReward);
  /// The quests' host is there (the UI scene has loaded): every quest event it reports goes
  /// into the report as "quest" {"event": type name, "value": n}. Once.
  void AttachQuests(UI::Windows::QuestHost& host);
  /// The shop's host is there (the UI scene has loaded): every open, close, unlock and equip
  /// goes into the report as "shop" {"event", "inventory", "item", "coins", "keys"}. Once.
  void AttachShop(UI::Windows::ShopHost& host);
  /// After `levels` level ends, a new level no longer starts the report over (unset: never).
  void SetLevels(int levels) { levels_ = levels; }

  /// After every frame: what changed about the character and the HUD, and whether a new level
  /// was built.
  void Poll();
  /// The session built a level (the run saw the saved level move): the next Poll takes it.
  void LevelRebuilt() { rebuilt_ = true; }
  /// A new level is on the track (built after an end): the report starts over for it.
  void StartLevel(int level);
  /// The report's final members, from the wallet's balance in the reward's currency.
  std::string Close(double wallet, bool withPlayerX);
  /// The report as Close would give it now, with "playerX" once the runner was seen, while the
  /// run goes on.
  std::string SoFar(double wallet) const;

  bool hasSession() const { return session_ != nullptr; }
  /// The current level ended (no level was built since).
  bool ended() const { return ended_; }
  double endedAt() const { return endedAt_; }
  /// Level ends (victories and losses) since the run began.
  int ends() const { return ends_; }
  /// A level was built after the run's last counted end (its end window was left).
  bool leftLastEnd() const { return leftLastEnd_; }
  /// The run's levels have been played: that many ended and the last one's end window was
  /// left, or `inputLeft` is false (nobody will press it).
  bool PlayedAll(bool inputLeft) const { return ends_ >= levels_ && (leftLastEnd_ || !inputLeft); }
  bool won() const { return report_.result == "victory"; }
  /// The main screen has been shown (from the end of the frame that first showed it).
  bool mainScreenShown() const { return flow_.mainScreenShown(); }
  const GameReport& report() const { return report_; }

 private:
  Game::Levels::LevelController* levelController() const;
  void WatchLevel();
  void End(const char* event, const char* result);
  void LevelBuilt();
  void FillFinal(GameReport& report, double wallet) const;

  Game::Level::GameController* session_ = nullptr;
  Game::Settings::LevelReward* levelReward_ = nullptr;
  GameReport report_;
  FlowWatch flow_;
  AnalyticsWatch analytics_;
  CharacterWatch watch_{report_};
  AdsWatch ads_;
  const Game::Levels::LevelController* watched_ = nullptr;  // the level whose events are joined
  bool rebuilt_ = false;  // the session restarted its level since the last look
  bool ended_ = false;
  double endedAt_ = 0.0;
  int ends_ = 0;
  int levels_ = std::numeric_limits<int>::max();
  bool leftLastEnd_ = false;
};

}  // namespace App
