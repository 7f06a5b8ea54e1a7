#pragma once

namespace Engine {
class ComponentRegistry;
class InstallerRegistry;
}  // namespace Engine

namespace QuorlinCommon::Quest {

/// Registers the quest module's components under their class names ("AchievementsWindow",
/// "AchievementItem", "DailyQuestWindow", "DailyQuestItem", "ExtraRewardContainer",
/// "QuestNotificationView", "ExampleQuestContoller").
void RegisterQuestComponents(Engine::ComponentRegistry& registry);
/// Registers "QuestSettingsInstaller" and "QuestModuleInstaller".
void RegisterQuestInstallers(Engine::InstallerRegistry& registry);

}  // namespace QuorlinCommon::Quest
