/*
 * Ties text names to the quest module's types in two separate registries, one for scene components
 * and one for installers. The two functions share no state and do not depend on each other's
 * order. Each one only fills the registry it is given; no component is created and no binding is
 * made here.
 */
#include "shared/quest/QuestComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ResourceStore.h"  // how the installers' asset fields are loaded
#include "engine/data/InstallerRegistry.h"
#include "engine/ui/UiComponents.h"  // how installer fields load their assets
#include "shared/profile/BaseUserProfileModel.h"  // the injected types of the components below
#include "shared/quest/AchievementDataProvider.h"
#include "shared/quest/AchievementItem.h"
#include "shared/quest/AchievementItemMemoryPool.h"
#include "shared/quest/AchievementsWindow.h"
#include "shared/quest/DailyQuestItem.h"
#include "shared/quest/DailyQuestItemMemoryPool.h"
#include "shared/quest/DailyQuestWindow.h"
#include "shared/quest/DailyQuestsConfig.h"
#include "shared/quest/ExampleQuestContoller.h"
#include "shared/quest/ExtraRewardContainer.h"
#include "shared/quest/IAchievementsService.h"
#include "shared/quest/IClaimCommand.h"
#include "shared/quest/IClaimExtraRewardCommand.h"
#include "shared/quest/IDailyQuestService.h"
#include "shared/quest/IEventsLogger.h"
#include "shared/quest/QuestModuleInstaller.h"
#include "shared/quest/QuestNotificationView.h"
#include "shared/quest/QuestSettingsInstaller.h"
#include "shared/common/FrameEventsBroadcaster.h"

namespace QuorlinCommon::Quest {

// The names are literals, not derived from the types, so renaming a class leaves its registered
// name as it was. Each string is the lookup key exactly as spelled, including
// "ExampleQuestContoller".
void RegisterQuestComponents(Engine::ComponentRegistry& registry) {
  registry.Register<AchievementsWindow>("AchievementsWindow");
  registry.Register<AchievementItem>("AchievementItem");
  registry.Register<DailyQuestWindow>("DailyQuestWindow");
  registry.Register<DailyQuestItem>("DailyQuestItem");
  registry.Register<ExtraRewardContainer>("ExtraRewardContainer");
  registry.Register<QuestNotificationView>("QuestNotificationView");
  registry.Register<ExampleQuestContoller>("ExampleQuestContoller");
}

// Registering makes the installers known by name only; their bindings are made later, when
// InstallBindings runs on an instance.
void RegisterQuestInstallers(Engine::InstallerRegistry& registry) {
  registry.Register<QuestSettingsInstaller>("QuestSettingsInstaller");
  registry.Register<QuestModuleInstaller>("QuestModuleInstaller");
}

}  // namespace QuorlinCommon::Quest
