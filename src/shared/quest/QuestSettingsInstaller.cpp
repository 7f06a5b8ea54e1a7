/*
 * Validates and binds the two quest configurations for the rest of the module.
 */
#include "shared/quest/QuestSettingsInstaller.h"

#include "engine/core/Error.h"
#include "shared/quest/QuestConfigCheck.h"

namespace QuorlinCommon::Quest {

void QuestSettingsInstaller::InstallBindings(Engine::Di::Container& c) {
  if (!AchievementsConfig || !DailyQuestsConfig) throw Engine::Error("QuestSettingsInstaller: both configurations must be set");
  // Broken rules are only logged; the configurations are bound all the same.
  QuestConfigCheck::Report(*AchievementsConfig, *DailyQuestsConfig);
  // The full name is needed because the field of the same name hides the type here.
  c.Bind<QuorlinCommon::Quest::AchievementsConfig>().FromInstance(AchievementsConfig.shared());
  c.Bind<QuorlinCommon::Quest::DailyQuestsConfig>().FromInstance(DailyQuestsConfig.shared());
}

}  // namespace QuorlinCommon::Quest
