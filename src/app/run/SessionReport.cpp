/*
 * Joins the events of the session, its level, the quests and the shop, and turns them into report
 * entries stamped with the game time. AttachSession joins the session and its first level. Poll
 * then notices when another level stands on the track and either resets the per-level values for
 * it or, once the wanted number of ends is reached, stops following levels. Close and SoFar fill
 * in the closing values and return the JSON.
 */
#include "app/run/SessionReport.h"

#include "ui/screens/QuestHost.h"
#include "ui/screens/ShopHost.h"

#include "engine/core/Time.h"
#include "game/scales/ScalesController.h"
#include "game/session/GameController.h"
#include "game/session/LevelController.h"
#include "game/session/LevelView.h"
#include "game/track/LevelReward.h"
#include "shared/profile/Currencies.h"

namespace App {

SessionReport::SessionReport(Engine::SceneManager& scenes, Engine::SceneLoader& loader, Engine::Di::Container& project,
                             int savedLevel)
    : flow_(report_, scenes, loader, project), analytics_(report_, project), ads_(report_, project) {
  report_.level = savedLevel;
}

void SessionReport::AttachSession(Game::Level::GameController& session, Game::Settings::LevelReward& levelReward) {
  session_ = &session;
  levelReward_ = &levelReward;
  // Replaces the saved level number given at construction with the index the session reports.
  report_.level = session.levelIndex();
  session.OnStartLevel.Join([this] { report_.Add(Engine::Time::time(), "OnStartLevel"); });
  session.OnVictoryLevel.Join([this] {
    End("OnVictoryLevel", "victory");
    // End leaves coinsCount alone, so a victory takes the reward's count here, even over one that
    // OnFail stored earlier.
    report_.coinsCount = levelReward_->RewardData.Count;
  });
  session.OnLoseLevel.Join([this] { End("OnLoseLevel", "loss"); });
  // A restart may build the new level where the old one was: the address alone cannot tell.
  session.OnRestartLevel.Join([this] { rebuilt_ = true; });
  WatchLevel();
  watch_.Poll(levelController());
}

Game::Levels::LevelController* SessionReport::levelController() const {
  return session_ ? session_->levelController() : nullptr;
}

void SessionReport::AttachQuests(UI::Windows::QuestHost& host) {
  host.OnReported.Join([this](QuorlinCommon::Quest::EventType type, std::int32_t value) {
    report_.Add(Engine::Time::time(), "quest", {{"event", QuorlinCommon::Quest::EventTypeName(type)}, {"value", value}});
  });
}

void SessionReport::AttachShop(UI::Windows::ShopHost& host) {
  host.OnReported.Join([this, &host](UI::Windows::ShopHost::Event event, const std::string& inventory, const std::string& item) {
    using QuorlinCommon::UserProfile::Currencies;
    report_.Add(Engine::Time::time(), "shop",
                {{"event", UI::Windows::ShopHost::EventName(event)}, {"inventory", inventory}, {"item", item},
                 {"coins", host.profile().GetCurrencyCount(Currencies::COINS)},
                 {"keys", host.profile().GetCurrencyCount(Currencies::KEYS)}});
  });
}

void SessionReport::End(const char* event, const char* result) {
  report_.Add(Engine::Time::time(), event);
  report_.result = result;
  ended_ = true;
  endedAt_ = Engine::Time::time();
  ++ends_;
}

void SessionReport::WatchLevel() {
  auto* controller = levelController();
  watched_ = controller;
  rebuilt_ = false;
  if (!controller) return;
  controller->OnFail.Join([this](Game::Level::LevelFinishData data) {
    // Keeps the first count since the level began: after 12, a later 15 is ignored until
    // StartLevel clears the value.
    if (!report_.coinsCount) report_.coinsCount = data.CoinsCount;
  });
  if (auto* view = controller->levelView())
    if (auto* scales = view->ScalesController.Get())
      scales->OnEnd.Join([this, scales] { report_.Add(Engine::Time::time(), "scales", scales->CoinsCount()); });
}

void SessionReport::LevelBuilt() {
  // With levels_ at 2, the level built after the first end (1 < 2) is started and followed; the
  // one after the second (2 >= 2) only sets leftLastEnd_, so the result and coins stay those of
  // the second.
  if (ends_ >= levels_) {
    // The run has played its levels: the report keeps the last one; the new one is not watched.
    leftLastEnd_ = true;
    watched_ = levelController();
    rebuilt_ = false;
    return;
  }
  StartLevel(session_->levelIndex());
}

void SessionReport::Poll() {
  // Either a different address or rebuilt_ means a new level. LevelBuilt uses session_ without a
  // check, so it is tested first.
  if (session_ && (rebuilt_ || levelController() != watched_) && !leftLastEnd_) LevelBuilt();
  if (!leftLastEnd_) watch_.Poll(levelController());
  flow_.Poll();
  ads_.Poll();
}

void SessionReport::StartLevel(int levelIndex) {
  ended_ = false;
  report_.level = levelIndex;
  report_.result = "running";
  report_.coinsCount.reset();
  report_.Add(Engine::Time::time(), "level", report_.level);
  WatchLevel();
  watch_.Poll(levelController());
}

// Writes into the report it is given, so Close fills the run's own and SoFar a copy. The
// multiplier keeps its default of 1 until AttachSession has set levelReward_.
void SessionReport::FillFinal(GameReport& report, double wallet) const {
  if (levelReward_) report.multiplier = levelReward_->Multiplier;
  report.wallet = wallet;
  report.gameTime = Engine::Time::time();
  report.frames = Engine::Time::frameCount();
}

std::string SessionReport::Close(double wallet, bool withPlayerX) {
  FillFinal(report_, wallet);
  if (withPlayerX) report_.playerX = watch_.lastX();
  return report_.ToJson();
}

std::string SessionReport::SoFar(double wallet) const {
  GameReport copy = report_;
  FillFinal(copy, wallet);
  copy.playerX = watch_.lastX();
  return copy.ToJson();
}

}  // namespace App
