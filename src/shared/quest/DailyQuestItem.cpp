/*
 * Draws one daily task into a row and claims its reward. Draw keeps a copy of the item, and
 * ClaimReward later takes the task id, progress and target from that copy, so a row has to be
 * drawn before its button can claim.
 */
#include "shared/quest/DailyQuestItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shared/quest/DailyQuestsConfig.h"
#include "shared/quest/IClaimCommand.h"
#include "shared/quest/RowView.h"

namespace QuorlinCommon::Quest {

void DailyQuestItem::Construct(IClaimCommand& claimDailyQuestReward, DailyQuestsConfig& config) {
  _claimDailyQuestReward = &claimDailyQuestReward;
  _config = &config;
}

void DailyQuestItem::Awake() {
  if (auto* button = _claimButton.Get()) button->onClick.Join(this, &DailyQuestItem::ClaimReward);
}

void DailyQuestItem::OnDestroy() {
  if (auto* button = _claimButton.Get()) button->onClick.Leave(this, &DailyQuestItem::ClaimReward);
}

void DailyQuestItem::Draw(const QuestItemData& item) {
  using namespace RowView;
  _questItemData = item;
  if (auto* text = _description.Get()) text->SetText(item.Description);
  if (auto* text = _rewardLabel.Get()) text->SetText(std::to_string(item.Reward.Amount));
  const std::string label = ProgressLabel(item.Progress, item.Target);
  // Both bars get the same fill and label, because ApplyViewState shows one for an unclaimed task
  // and the other for a claimed one.
  DrawBar(_maskableProgress, Fraction(item.Progress, item.Target), label);
  DrawBar(_disableProgress, Fraction(item.Progress, item.Target), label);
  ApplyViewState(item.IsGettingReward);
  // Must follow ApplyViewState, which shows both claim buttons on an unclaimed row. This call
  // keeps one of them: at 3 of 5 the disabled button, at 5 of 5 the active one.
  ApplyButtons(item.IsGettingReward, item.Progress, item.Target);
}

void DailyQuestItem::ApplyViewState(bool disabled) {
  using RowView::SetShown;
  SetShown(_disableBackground, disabled);
  SetShown(_checkRoot, disabled);
  SetShown(_disableCoinIcon, disabled);
  SetShown(_disableProgress, disabled);
  SetShown(_claimButton, !disabled);
  SetShown(_disableClaimButton, !disabled);
  SetShown(_enableCoinIcon, !disabled);
  SetShown(_maskableProgress, !disabled);
}

void DailyQuestItem::ApplyButtons(bool claimed, std::int32_t progress, std::int32_t target) {
  using RowView::SetShown;
  SetShown(_checkRoot, claimed);
  SetShown(_claimButton, !claimed && progress >= target);
  SetShown(_disableClaimButton, !claimed && progress < target);
}

void DailyQuestItem::ClaimReward() {
  if (!_config || !_claimDailyQuestReward) return;
  const TaskData& task = _config->GetTaskById(_questItemData.QuestId);
  Engine::Transform* icon = _enableCoinIcon.Get() ? &_enableCoinIcon.Get()->transform() : nullptr;
  // Runs before the row is marked, so a reward that raises leaves the row unclaimed. Once it
  // returns, the row shows as claimed, even if the command paid nothing because the task had been
  // claimed already.
  _claimDailyQuestReward->Execute(task, icon, icon);
  _questItemData.IsGettingReward = true;
  ApplyViewState(true);
  ApplyButtons(true, _questItemData.Progress, _questItemData.Target);
}

}  // namespace QuorlinCommon::Quest
