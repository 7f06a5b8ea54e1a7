/*
 * Draws the extra-reward box in two looks, claimed and unclaimed, and raises the claim.
 * DrawContainer fills the widgets of both looks and ApplyState then picks which to show, so a
 * claim can switch looks without redrawing.
 */
#include "shared/quest/ExtraRewardContainer.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shared/quest/RowView.h"

namespace QuorlinCommon::Quest {

void ExtraRewardContainer::Awake() {
  if (auto* button = _claimExtraButton.Get()) button->onClick.Join(this, &ExtraRewardContainer::Claim);
}

void ExtraRewardContainer::OnDestroy() {
  if (auto* button = _claimExtraButton.Get()) button->onClick.Leave(this, &ExtraRewardContainer::Claim);
}

void ExtraRewardContainer::DrawContainer(const RewardData& reward, std::int32_t progress, std::int32_t target, bool claimed) {
  using namespace RowView;
  // The reward is kept for Claim, and the progress and target for ApplyState, so they must be
  // stored before ApplyState runs.
  _extraReward = reward;
  _progress = progress;
  _target = target;
  const std::string amount = std::to_string(reward.Amount);
  if (auto* text = _rewardValue.Get()) text->SetText(amount);
  if (auto* text = _rewardDisableValue.Get()) text->SetText(amount);
  const std::string label = ProgressLabel(progress, target);
  DrawBar(_maskableProgress, Fraction(progress, target), label);
  DrawBar(_disableProgress, Fraction(progress, target), label);
  ApplyState(claimed);
}

void ExtraRewardContainer::ApplyState(bool claimed) {
  using RowView::SetShown;
  _claimed = claimed;
  SetShown(_disableBackground, claimed);
  SetShown(_checkMark, claimed);
  SetShown(_disableCoins, claimed);
  SetShown(_disableHeader, claimed);
  SetShown(_disableProgress, claimed);
  SetShown(_rewardDisableValue, claimed);
  SetShown(_enableCoins, !claimed);
  SetShown(_enableHeader, !claimed);
  SetShown(_maskableProgress, !claimed);
  SetShown(_rewardValue, !claimed);
  // While unclaimed, exactly one of these two is chosen: 3 of 5 shows the disabled one, 5 of 5 the
  // claim button. Once claimed, both are hidden.
  SetShown(_claimExtraButton, !claimed && _progress >= _target);
  SetShown(_claimExtraDisableButton, !claimed && _progress < _target);
}

void ExtraRewardContainer::Claim() {
  // Raised with the reward last drawn, before the box changes its look.
  ClaimExtraReward(_extraReward);
  ApplyState(true);
}

}  // namespace QuorlinCommon::Quest
