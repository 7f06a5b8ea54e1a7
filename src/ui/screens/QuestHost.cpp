#include "ui/screens/QuestHost.h"

#include "engine/core/Time.h"
#include "game/player/PlayerController.h"
#include "game/player/StickController.h"
#include "game/session/GameController.h"
#include "game/session/LevelController.h"
#include "game/track/LevelReward.h"
#include "shared/quest/IAchievementsService.h"
#include "shared/quest/IDailyQuestService.h"
#include "shared/quest/IEventsLogger.h"

namespace UI::Windows {

using QuorlinCommon::Quest::EventType;
using Game::Enums::PlayerBehaviourType;

QuestHost::QuestHost(QuorlinCommon::Quest::IAchievementsService& achievements, QuorlinCommon::Quest::IDailyQuestService& daily,
                     QuorlinCommon::Quest::IEventsLogger& events, Game::Level::GameController& session,
                     Game::Settings::LevelReward& levelReward)
    : achievements_(achievements), daily_(daily), events_(events), session_(session), levelReward_(levelReward) {}

void QuestHost::Initialize() {
  achievements_.Initialize();
  daily_.Initialize();
  session_.OnStartLevel.Join(this, &QuestHost::OnStartLevel);
  session_.OnVictoryLevel.Join(this, &QuestHost::OnVictoryLevel);
  initialized_ = true;
}

void QuestHost::Dispose() {
  if (!initialized_) return;
  session_.OnStartLevel.Leave(this, &QuestHost::OnStartLevel);
  session_.OnVictoryLevel.Leave(this, &QuestHost::OnVictoryLevel);
  achievements_.Dispose();
  daily_.Dispose();
  *self_ = nullptr;
  initialized_ = false;
}

void QuestHost::Report(EventType type, std::int32_t value) {
  events_.LogEventWithValue(type, value);
  OnReported(type, value);
}

void QuestHost::OnStartLevel() {
  auto* level = session_.levelController();
  auto* player = level ? level->playerController() : nullptr;
  auto* stick = player ? player->Stick() : nullptr;
  lastBehaviour_ = player ? player->CurrentBehaviourType() : PlayerBehaviourType::Idle;
  // The player's view tells one built level from the next: a new level's stick may sit at the
  // address the last one had, but its view is a new object.
  auto* view = player ? player->View() : nullptr;
  if (!stick || (view && watchedView_ == view)) return;
  watchedView_ = view;
  // The stick dies with its level, and its list with it; the host may go first (shutdown).
  stick->OnScaleChanged.Join([self = std::weak_ptr<QuestHost*>(self_)](float change) {
    auto host = self.lock();
    if (host && *host && change < 0.0f) (*host)->OnStickCut();
  });
}

void QuestHost::OnStickCut() {
  // A wall cuts the stick step after step while the stick runs into it: cuts that close
  // together are one wall.
  const float now = Engine::Time::time();
  if (now - lastCut_ >= kOneWallSeconds) Report(EventType::CutWall, 1);
  lastCut_ = now;
}

void QuestHost::OnVictoryLevel() {
  Report(EventType::WinLevel, 1);
  if (levelReward_.RewardData.Count > 0) Report(EventType::CollectCoins, levelReward_.RewardData.Count);
}

void QuestHost::Tick() {
  auto* level = session_.levelController();
  auto* player = level ? level->playerController() : nullptr;
  if (!player) return;
  const PlayerBehaviourType now = player->CurrentBehaviourType();
  if (now == PlayerBehaviourType::JumpUsingStick && lastBehaviour_ != PlayerBehaviourType::JumpUsingStick)
    Report(EventType::VaultWithStick, 1);
  lastBehaviour_ = now;
}

}  // namespace UI::Windows
