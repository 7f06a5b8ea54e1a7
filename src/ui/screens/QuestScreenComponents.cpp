/*
 * Makes the quest button component and the quest host installer known to the engine under string
 * names, with one function for each of the two registries.
 */
#include "ui/screens/QuestScreenComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"
#include "game/session/GameController.h"  // the injected types of what is registered
#include "game/track/LevelReward.h"
#include "shared/quest/IAchievementsService.h"
#include "shared/quest/IDailyQuestService.h"
#include "shared/quest/IEventsLogger.h"
#include "ui/screens/QuestHostInstaller.h"
#include "ui/screens/QuestsButton.h"

namespace UI::Windows {

// The name is a separate argument from the type, so renaming the class leaves the registered name
// as it is.
void RegisterQuestScreenComponents(Engine::ComponentRegistry& registry) { registry.Register<QuestsButton>("QuestsButton"); }

void RegisterQuestScreenInstallers(Engine::InstallerRegistry& registry) {
  registry.Register<QuestHostInstaller>("QuestHostInstaller");
}

}  // namespace UI::Windows
