/*
 * Looks up and inserts achievement entries directly in the saved record, so writing through a
 * returned pointer or reference changes the data that gets saved.
 */
#include "shared/quest/AchievementDataProvider.h"

#include <string>

#include "engine/core/Error.h"

namespace QuorlinCommon::Quest {

bool AchievementDataProvider::TryGetAchievement(std::int32_t achievementId, AchievementData*& data) const {
  AchievementData* found = Data().Achievements.Find(achievementId);
  if (!found) return false;
  data = found;
  return true;
}

AchievementData& AchievementDataProvider::AddAchievement(std::int32_t achievementId, AchievementData data) const {
  AchievementsData::Entries& entries = Data().Achievements;
  if (entries.Contains(achievementId)) throw Engine::Error("Achievement : " + std::to_string(achievementId) + " already exist");
  entries.Set(achievementId, data);
  // Looked up again so that the caller gets the stored entry, not the local parameter.
  return *entries.Find(achievementId);
}

}  // namespace QuorlinCommon::Quest
