/*
 * Counts the coins lying in a box above a scale and turns the result into a multiplier and two
 * animated targets. Constructor must run before StartScales, which throws without settings.
 * StartScales schedules CalculateMultiplier, which pays for each coin through CountCoin, sets the
 * targets and schedules End. Meanwhile Update eases the arrow and the platform toward those
 * targets. The flags started and ended keep the run and its OnEnd event to a single pass.
 */
#include "game/scales/ScalesController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTimeline.h"
#include "game/scales/ScalesSettings.h"
#include "game/track/LevelReward.h"
#include "game/track/PhysicsCoinObject.h"
#include "shared/profile/BaseUserProfileModel.h"

namespace Game::Scales {

namespace {
// The platform is set exactly onto its target once this close.
constexpr float kPlatformSnapDistance = 0.01f;
// The arrow is set exactly onto its target once this close, in degrees.
constexpr float kArrowSnapDegrees = 0.01f;
}  // namespace

ScalesController::ScalesController() { OnEnd.Join([] {}); }

void ScalesController::Describe(Engine::Fields<ScalesController>& f) {
  f.Field("platform", &ScalesController::platform)
      .Field("arrow", &ScalesController::arrow)
      .Field("coins", &ScalesController::coins)
      .Field("boxCollider", &ScalesController::boxCollider);
}

void ScalesController::Constructor(Settings::ScalesSettings& scalesSettings,
                                   QuorlinCommon::UserProfile::BaseUserProfileModel& profile,
                                   Settings::LevelReward& reward) {
  settings = &scalesSettings;
  userProfileModel = &profile;
  levelReward = &reward;
  // Comes last because it reads the settings pointer stored above.
  Initialize();
}

void ScalesController::Initialize() {
  if (arrow) arrow->SetLocalEulerAngles({0.0f, 0.0f, settings->MinMaxArrowAngle.x});
  if (platform) platform->SetLocalPosition({0.0f, settings->MinMaxPlatformHeight.x, 0.0f});
  // Taken before any coin is counted: the count removes entries from the list, and the share needs
  // the full number.
  coinsOnLevel = static_cast<std::int32_t>(coins.size());

  // The notch arithmetic needs a maximum of 1..5: 0 would divide by zero (read as "no
  // multiplier"), more than 5 is beyond what the victory window shows.
  std::int32_t maxMultiplier = settings->MaxMultiplier;
  if (maxMultiplier < 1 || maxMultiplier > 5) {
    // A setting of 0 is used as 1 and a setting of 9 as 5; the settings object itself stays
    // unchanged.
    const std::int32_t used = std::clamp(maxMultiplier, 1, 5);
    Engine::Log::Warning("scales", "ScalesSettings.MaxMultiplier is " + std::to_string(maxMultiplier) +
                         ", expected 1 to 5; the scales of \"" + gameObject().name() + "\" use " +
                         std::to_string(used));
    maxMultiplier = used;
  }
  // Rounded up so that the multiplier cannot pass the maximum: 10 coins with a maximum of 3 give 4
  // per notch, and 4 * 3 already covers all 10.
  coinsPerNotch = static_cast<std::int32_t>(std::ceil(static_cast<float>(coinsOnLevel) / static_cast<float>(maxMultiplier)));
}

void ScalesController::StartScales() {
  if (started) return;
  if (!settings) throw Engine::Error("The scales \"" + gameObject().name() + "\" were started before being injected");
  started = true;
  Engine::TweenTimeline::Current().DelayedCall(COUNT_DELAY, [this] { CalculateMultiplier(); }).SetTarget(*this);
}

void ScalesController::CalculateMultiplier() {
  Engine::BoxCollider* box = boxCollider.Get();
  if (!box) {
    Engine::Log::Error("scales", "The scales \"" + gameObject().name() + "\" have no boxCollider; no coin is counted");
  } else {
    const Engine::Vector3 center = transform().position() + Engine::Vector3(0.0f, boxYOffset, 0.0f);
    // OverlapBox measures from the centre, so a box 4 wide reaches 2 to each side.
    const Engine::Vector3 halfExtents = box->bounds().size() * 0.5f;
    for (Engine::Collider* collider : Engine::Physics::OverlapBox(center, halfExtents)) {
      auto* coin = collider->GetComponent<Level::Objects::PhysicsCoinObject>();
      // The test for a null coin keeps a collider without a coin component from matching a list
      // entry whose handle is empty.
      auto listed = std::find_if(coins.begin(), coins.end(), [coin](const auto& c) { return coin && c.Get() == coin; });
      if (listed == coins.end()) continue;  // not one of this scale's coins, or counted already
      // Removed before it is paid, so a coin with several colliders in the box is found only once.
      coins.erase(listed);
      CountCoin(*coin);
    }
  }

  const float share = CountedShare();
  const Engine::Vector2 angles = settings->MinMaxArrowAngle;
  const Engine::Vector2 heights = settings->MinMaxPlatformHeight;
  // With angles from 10 to 50 and 3 of 4 coins counted, the target is 10 + 40 * 0.75 = 40 degrees.
  targetArrowRot = {0.0f, 0.0f, angles.x + (angles.y - angles.x) * share};
  targetPlatformPos = {0.0f, heights.x + (heights.y - heights.x) * share, 0.0f};

  Engine::TweenTimeline::Current().DelayedCall(settings->DelayBeforeEnd, [this] { End(); }).SetTarget(*this);
}

void ScalesController::CountCoin(Level::Objects::PhysicsCoinObject& coin) {
  ++coinsCount;
  // A refused payment still counts for the multiplier.
  userProfileModel->TryUpdateWallet(levelReward->RewardData.ItemId, static_cast<double>(coin.Reward()));
  // The step comes with the first coin past a full notch: at 4 per notch, coin 5 gives 2 and coin
  // 9 gives 3. One step per coin is enough, since the count grows by one.
  if (coinsPerNotch * multiplier < coinsCount) ++multiplier;
}

float ScalesController::CountedShare() const {
  if (coinsOnLevel <= 0) return 0.0f;
  return static_cast<float>(coinsCount) / static_cast<float>(coinsOnLevel);
}

void ScalesController::End() {
  if (ended) return;
  // Set before the event is raised, so a call to End from an observer returns at once.
  ended = true;
  OnEnd();
}

void ScalesController::Update() {
  if (!started) return;
  const float dt = Engine::Time::deltaTime();
  MoveArrow(dt);
  MovePlatform(dt);
}

void ScalesController::MoveArrow(float dt) {
  Engine::Transform* pointer = arrow.Get();
  if (!pointer) return;
  const Engine::Quaternion goal = Engine::Quaternion::Euler(targetArrowRot);
  const Engine::Quaternion next = Engine::Quaternion::Lerp(pointer->localRotation(), goal, settings->RotationSmothness * dt);
  // Each frame covers only a part of the angle left, so the snap is what brings the arrow exactly
  // onto its goal.
  pointer->SetLocalRotation(Engine::Quaternion::Angle(next, goal) <= kArrowSnapDegrees ? goal : next);
}

void ScalesController::MovePlatform(float dt) {
  Engine::Transform* moving = platform.Get();
  if (!moving) return;
  // At a MoveSmothness of 4 and a frame of 0.05 s, the platform covers a fifth of the remaining
  // distance.
  const Engine::Vector3 next = Engine::Vector3::Lerp(moving->localPosition(), targetPlatformPos, settings->MoveSmothness * dt);
  moving->SetLocalPosition(Engine::Vector3::Distance(next, targetPlatformPos) <= kPlatformSnapDistance ? targetPlatformPos : next);
}

}  // namespace Game::Scales
