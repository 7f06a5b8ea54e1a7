#pragma once
#include "engine/data/Fields.h"
#include "engine/di/Installer.h"

namespace QuorlinCommon::Quest {

/// The quest module of a scene: achievements, daily quests, the currency payers and the common
/// parts (events entry point, frame events, notifications, the windows and the notification
/// view found in the scene), then the two saved records. The scene must hold an
/// AchievementsWindow, a DailyQuestWindow and a QuestNotificationView; the quest settings and
/// the save container and the user profile must be bound before.
class QuestModuleInstaller final : public Engine::Di::Installer {
 public:
  static constexpr const char* ACHIEVEMENT_ITEM = "AchievementItem";
  static constexpr const char* DAILY_ITEM = "DailyItem";
  static constexpr const char* OBJECT_POOL = "ObjectPool";
  static constexpr std::size_t ACHIEVEMENT_POOL_SIZE = 15;
  static constexpr std::size_t DAILY_POOL_SIZE = 10;

  void InstallBindings(Engine::Di::Container& container) override;

  static void Describe(Engine::Fields<QuestModuleInstaller>&) {}
};

}  // namespace QuorlinCommon::Quest
