/*
 * Draws one achievement row and handles its claim button. Draw keeps a copy of the entry but only
 * a pointer to the task, so the task must stay alive while the row can still be clicked. A claim
 * runs the command, reads the entry back from the provider and redraws, so the row shows what the
 * command left behind.
 */
#include "shared/quest/AchievementItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shared/quest/AchievementDataProvider.h"
#include "shared/quest/IClaimCommand.h"
#include "shared/quest/IEventsLogger.h"
#include "shared/quest/RowView.h"

namespace QuorlinCommon::Quest {

void AchievementItem::Construct(IClaimCommand& claimAchievementCommand, IEventsLogger& eventsLogger,
                                AchievementDataProvider& dataProvider) {
  _claimAchievementCommand = &claimAchievementCommand;
  _eventsLogger = &eventsLogger;
  _dataProvider = &dataProvider;
}

void AchievementItem::Awake() {
  if (auto* button = _claimButton.Get()) button->onClick.Join(this, &AchievementItem::ClaimReward);
}

void AchievementItem::OnDestroy() {
  if (auto* button = _claimButton.Get()) button->onClick.Leave(this, &AchievementItem::ClaimReward);
}

void AchievementItem::Draw(const AchievementData& data, const TaskData& cfg) {
  using namespace RowView;
  _savedData = data;
  _cfgData = &cfg;
  const auto stages = static_cast<std::int32_t>(cfg.ConditionData.size());
  const std::int32_t target = cfg.Target(data.Stage);
  // Stages count from 0: with three stages, stage 2 is the last one to claim and stage 3 means
  // complete.
  const bool complete = data.Stage >= stages;

  SetShown(_disabledBackground, complete);
  SetShown(_disabledProgress, complete);
  SetShown(_disabledClaimButton, complete);
  SetShown(_disabledCoinIcon, complete);
  SetShown(_claimButton, !complete);
  SetShown(_coinIcon, !complete);
  SetShown(_maskableProgress, !complete);

  if (auto* text = _description.Get()) text->SetText(complete ? std::string("Completed") : cfg.DescriptionFor(target));

  if (complete) {
    // The saved value is ignored here: a completed row gets a full bar and the target as both
    // numbers of its label.
    DrawBar(_disabledProgress, 1.0f, ProgressLabel(target, target));
  } else {
    const std::string label = ProgressLabel(data.Value, target);
    DrawBar(_maskableProgress, Fraction(data.Value, target), label);
    DrawBar(_disabledProgress, Fraction(data.Value, target), label);
  }

  const std::size_t rewardAt = cfg.ClampedStage(data.Stage);
  // A task with fewer rewards than stages shows "0" for a stage that has none.
  if (auto* text = _rewardLabel.Get())
    text->SetText(rewardAt < cfg.RewardData.size() ? std::to_string(cfg.RewardData[rewardAt].Amount) : std::string("0"));

  // Settles the buttons after the general switches above, which showed the claim button for any
  // incomplete row. With a target of 10, a value of 7 swaps it for the disabled button, while 10
  // keeps it.
  if (complete) {
    SetShown(_completeAchievementRoot, true);
    SetShown(_claimButton, false);
    SetShown(_disabledClaimButton, false);
  } else if (data.Value >= target) {
    SetShown(_claimButton, true);
    SetShown(_completeAchievementRoot, false);
  } else {
    SetShown(_claimButton, false);
    SetShown(_completeAchievementRoot, false);
    SetShown(_disabledClaimButton, true);
  }
}

void AchievementItem::ClaimReward() {
  // A click before the first Draw or before injection does nothing.
  if (!_cfgData || !_claimAchievementCommand) return;
  const TaskData& cfg = *_cfgData;
  const auto stages = static_cast<std::int32_t>(cfg.ConditionData.size());
  // Taken before the command runs, because _savedData is replaced below and the old stage would be
  // lost.
  const bool wasComplete = _savedData.Stage >= stages;
  Engine::Transform* icon = _coinIcon.Get() ? &_coinIcon.Get()->transform() : nullptr;
  _claimAchievementCommand->Execute(cfg, icon, icon);
  AchievementData* entry = nullptr;
  if (_dataProvider && _dataProvider->TryGetAchievement(cfg.Id, entry)) _savedData = *entry;
  Draw(_savedData, cfg);
  // Only the claim that took the last stage completes the achievement.
  if (!wasComplete && _savedData.Stage >= stages && _eventsLogger) _eventsLogger->LogEvent(EventType::CompleteAchievement);
}

}  // namespace QuorlinCommon::Quest
