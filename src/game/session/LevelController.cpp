/*
 * Runs one level from spawn to end report, measuring earnings as the difference between two wallet
 * readings. A finished run goes from the character's OnComplete to the scales, from their OnEnd to
 * the wallet top-up, and after a delay to this class's OnComplete; a failed run goes straight to
 * OnFail. StartLevel must come before either ending, since it takes the first reading and joins
 * the character's reports.
 */
#include "game/session/LevelController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/di/TickLists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenTimeline.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerBehaviourFactory.h"
#include "game/player/camera/CameraFollower.h"
#include "game/scales/ScalesController.h"
#include "game/track/LevelReward.h"
#include "game/session/LevelView.h"
#include "shared/profile/BaseUserProfileModel.h"

namespace Game::Levels {

namespace {
// Seconds of game time between the scales' end and the victory report.
constexpr float kCompleteDelay = 1.0f;
// Metres under the level's lowest floor at which a falling runner is given up for lost.
constexpr float kFallMargin = 20.0f;
}  // namespace

LevelController::LevelController(LevelView& levelView, Engine::Di::Container& container, Engine::Di::TickLists& ticks,
                                 QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel,
                                 Settings::LevelReward& levelReward, Player::CameraFollower& cameraFollower)
    : levelView_(levelView),
      container(container),
      ticks(ticks),
      userProfileModel(userProfileModel),
      levelReward(levelReward),
      cameraFollower(cameraFollower),
      alive_(std::make_shared<LevelController*>(this)) {
  OnFail.Join([](Game::Level::LevelFinishData) {});
  OnComplete.Join([](Game::Level::LevelFinishData) {});
  Initialize();
}

LevelController::~LevelController() {
  // A level dropped without DestroyLevel (its context ending) still leaves the tick lists.
  if (playerController_) ticks.Remove(*playerController_);
  // The joined callback captures this controller, so it must leave scales that are still alive.
  if (Scales::ScalesController* scales = levelView_ ? levelView_->ScalesController.Get() : nullptr)
    scales->OnEnd.Leave(scalesEndId_);
}

void LevelController::Initialize() {
  // A throw here leaves the constructor, and the destructor then never runs. This check and the
  // one for the spawn point therefore both come before the character joins the tick lists.
  if (!levelView_->ScalesController)
    throw Engine::Error("The level \"" + levelView_->gameObject().name() + "\" has no ScalesController in its LevelView");
  GeneratePlayer();
  scalesEndId_ = levelView_->ScalesController->OnEnd.Join([this] { OnScalesEnd(); });
}

void LevelController::GeneratePlayer() {
  if (!levelView_->PlayerSpawnPoint)
    throw Engine::Error("The level \"" + levelView_->gameObject().name() + "\" has no PlayerSpawnPoint in its LevelView");
  playerController_ = container.Instantiate<Player::Controllers::PlayerController>();
  ticks.Add(*playerController_);
  playerController_->SpawnPlayer(*levelView_->PlayerSpawnPoint);
  // With the lowest floor top at height 2, the limit is 2 - 20 = -18.
  playerController_->SetFallLimit(LowestFloor() - kFallMargin);
}

// The top of the level's lowest solid, unmoving collider (the spawn's height when it has none).
float LevelController::LowestFloor() const {
  Engine::Physics::SyncTransforms();  // the level was just built: its boxes are not in place yet
  float lowest = std::numeric_limits<float>::infinity();
  // Triggers are no floor, and a collider with a rigidbody may move, so neither counts. Tops at 5
  // and -3 give -3; with no match the value stays infinite and the spawn height is used below.
  for (const Engine::Collider* collider : levelView_->gameObject().GetComponentsInChildren<Engine::Collider>())
    if (!collider->isTrigger() && !collider->attachedRigidbody()) lowest = std::min(lowest, collider->bounds().max.y);
  return std::isfinite(lowest) ? lowest : levelView_->PlayerSpawnPoint->position().y;
}

std::int32_t LevelController::WholeCoins() const {
  // The cast drops any fraction, so gains are differences of whole balances: from 10.6 to 15.2
  // counts as 15 - 10 = 5.
  return static_cast<std::int32_t>(userProfileModel.GetCurrencyCount(levelReward.RewardData.ItemId));
}

void LevelController::StartLevel() {
  // Read before the character runs, so that coins picked up from the first step on count as
  // earned.
  startedCoins = WholeCoins();
  playerController_->StartPlayer();
  playerController_->OnComplete.Join([this] { OnPlayerComplete(); });
  playerController_->OnFail.Join(this, &LevelController::Fail);
}

void LevelController::OnPlayerComplete() {
  Scales::ScalesController& scales = *levelView_->ScalesController;
  playerController_->StopPlayer();
  cameraFollower.StartFollow(scales.transform());
  cameraFollower.SetScalesState();
  scales.StartScales();
}

void LevelController::OnScalesEnd() {
  const std::int32_t earned = WholeCoins() - startedCoins;
  const std::int32_t multiplier = levelView_->ScalesController->Multiplier();
  // The wallet already holds the coins earned, so only the rest is added: 12 earned at multiplier
  // 3 adds 36 - 12 = 24, and the later report then counts 36. Multiplier 1 adds 0.
  userProfileModel.TryUpdateWallet(levelReward.RewardData.ItemId, static_cast<double>(earned * multiplier - earned));

  // The timeline may hold this call longer than the controller lives. A weak pointer does not
  // prolong the token's life, so lock() fails once the controller and its alive_ are gone.
  std::weak_ptr<LevelController*> alive = alive_;
  Engine::TweenTimeline::Current().DelayedCall(kCompleteDelay, [alive] {
    if (auto self = alive.lock()) (*self)->OnScalesEndDelayed();
  });
}

void LevelController::OnScalesEndDelayed() {
  if (!levelView_ || levelView_->gameObject().isDestroyed()) return;  // the level was destroyed meanwhile
  OnComplete(GetFinishData());
  cameraFollower.StopFollow();
}

void LevelController::Fail() {
  OnFail(GetFinishData());
  // Leaving keeps a later failure of the same character from being reported again.
  playerController_->OnFail.Leave(this, &LevelController::Fail);
}

Game::Level::LevelFinishData LevelController::GetFinishData() {
  // Besides building the report, this stores the multiplier in the shared reward record, on a loss
  // as well as on a win.
  levelReward.Multiplier = levelView_->ScalesController->Multiplier();
  return Game::Level::LevelFinishData{WholeCoins() - startedCoins};
}

void LevelController::DestroyLevel() {
  if (playerController_) {
    playerController_->DestroyPlayer();
    ticks.Remove(*playerController_);
  }
  if (levelView_) Engine::Destroy(&levelView_->gameObject());
}

}  // namespace Game::Levels
