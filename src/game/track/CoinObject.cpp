/*
 * Carries a coin from touch to payment. OnTriggerEnter turns the collider off, gives the instant
 * feedback and hands CoinWidgetProvider a callback; payment and removal of the coin wait for that
 * callback. Constructor must run first, as it supplies the services used.
 */
#include "game/track/CoinObject.h"

#include <charconv>

#include "shared/common/VibrationDecorator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "shared/common/CameraLinker.h"
#include "game/track/LevelReward.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "ui/widgets/CoinWidgetProvider.h"
#include "ui/widgets/FloatingTextGenerator.h"

namespace Game::Level::Objects {

namespace {
// Seconds of game time between the payment and the coin's removal.
constexpr float kRemoveDelay = 1.0f;
}  // namespace

void CoinObject::Describe(Engine::Fields<CoinObject>& f) {
  DescribeBase(f);
  f.Field("yOffsetFT", &CoinObject::yOffsetFT).Field("reward", &CoinObject::reward).Field("animator", &CoinObject::animator);
}

// Stores plain pointers and owns none of them. The wallet and reward record must outlive even the
// coin, since a flying icon's callback still uses them.
void CoinObject::Constructor(QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel_,
                             Settings::LevelReward& levelReward_, UI::Widgets::FloatingTextGenerator& floatingTextGenerator_,
                             UI::Widgets::CoinWidgetProvider& coinWidgetProvider_, ::Common::CameraLinker& cameraLinker_) {
  userProfileModel = &userProfileModel_;
  levelReward = &levelReward_;
  floatingTextGenerator = &floatingTextGenerator_;
  coinWidgetProvider = &coinWidgetProvider_;
  cameraLinker = &cameraLinker_;
}

std::string CoinObject::RewardText(float reward) {
  char digits[32];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, reward);  // shortest form that reads back
  // Appended, not "+" + std::string(...): g++ 12 warns falsely (-Wrestrict) on that form.
  std::string text(1, '+');
  // If the conversion fails the appended range is empty and the text is a bare "+".
  text.append(digits, ec == std::errc() ? end : digits);
  return text;
}

void CoinObject::OnTriggerEnter(Engine::Collider&) {
  // One pointer stands for all five, as Constructor sets them together.
  if (!userProfileModel) throw Engine::Error("CoinObject was not injected: build the level through the container");
  if (selfCollider) selfCollider->SetEnabled(false);  // taken once
  if (animator) animator->SetTrigger("Take");
  ShowFT(RewardText(reward));
  ::Common::VibrationDecorator::Haptic(Engine::HapticTypes::LightImpact);

  const Engine::Vector3 screenPoint = cameraLinker->WorldToScreenPoint(transform().position());
  // The payment outlives the level: it holds the wallet and the reward record, not the coin.
  auto* wallet = userProfileModel;
  // Copied to locals because the callback may run after the coin is destroyed, when reading
  // members through this would be invalid.
  auto* record = levelReward;
  const float amount = reward;
  // A handle, so the callback can find the object gone; it then pays and skips the removal.
  Engine::Handle<Engine::GameObject> coin(gameObject());
  coinWidgetProvider->SpawnAndMove(screenPoint, [wallet, record, amount, coin] {
    wallet->TryUpdateWallet(record->RewardData.ItemId, amount);
    if (Engine::GameObject* object = coin.Get()) Engine::Destroy(object, kRemoveDelay);
  });
}

void CoinObject::ShowFT(const std::string& text) {
  // Checked again because ShowFT is public and can be called without OnTriggerEnter.
  if (!floatingTextGenerator) throw Engine::Error("CoinObject was not injected: build the level through the container");
  floatingTextGenerator->SpawnFTWith(transform(), yOffsetFT, text);
}

}  // namespace Game::Level::Objects
