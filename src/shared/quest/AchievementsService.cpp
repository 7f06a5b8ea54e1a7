/*
 * Passes the configured task list to the window at each opening, so the rows are rebuilt every
 * time.
 */
#include "shared/quest/AchievementsService.h"

#include "shared/quest/AchievementsConfig.h"
#include "shared/quest/AchievementsWindow.h"

namespace QuorlinCommon::Quest {

void AchievementsService::ShowWindow() { _window.Get().ShowWithData(_config.TasksData); }

}  // namespace QuorlinCommon::Quest
