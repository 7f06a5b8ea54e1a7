/*
 * Looks up quests in the saved daily record and flips its claim flags. Each claim tests its flag
 * before setting it, so a repeated claim returns false and changes nothing.
 */
#include "shared/quest/DailyQuestsDataProvider.h"

namespace QuorlinCommon::Quest {

bool DailyQuestsDataProvider::TryGetDailyQuest(std::int32_t questId, QuestData*& questData) const {
  QuestData* found = Data().ActiveQuests.Find(questId);
  if (!found) return false;
  questData = found;
  return true;
}

bool DailyQuestsDataProvider::TryGetReward(std::int32_t questId) const {
  QuestData* quest = nullptr;
  if (!TryGetDailyQuest(questId, quest) || quest->GettingReward) return false;
  quest->GettingReward = true;
  return true;
}

bool DailyQuestsDataProvider::TryGetExtraReward() const {
  DailyQuestData& data = Data();
  if (data.GettingExtraReward) return false;
  data.GettingExtraReward = true;
  // With three rewards the step goes 0, 1, 2, 0. The size is cast to signed before subtracting, so
  // an empty list gives -1 and the step returns to 0.
  data.ExtraRewardStep += 1;
  if (data.ExtraRewardStep > static_cast<std::int32_t>(_config.ExtraReward.size()) - 1) data.ExtraRewardStep = 0;
  return true;
}

}  // namespace QuorlinCommon::Quest
