#pragma once
#include <cstddef>

#include "engine/data/Fields.h"
#include "engine/data/TemplateSlot.h"
#include "engine/di/Installer.h"

namespace QuorlinCommon::Quest {

/// The quest module of a scene: achievements, daily quests, the currency payers and the common
/// parts (events entry point, frame events, notifications, the windows and the notification
/// view), then the two saved records. Each of the two windows and the notification view comes
/// from its slot when one is given, built on first use (a run that never opens the daily window
/// never builds it); without a slot it is found in the scene, which must then hold it. The quest
/// settings, the save container and the user profile must be bound before.
class QuestModuleInstaller final : public Engine::Di::Installer {
 public:
  static constexpr const char* ACHIEVEMENT_ITEM = "AchievementItem";
  static constexpr const char* DAILY_ITEM = "DailyItem";
  static constexpr const char* OBJECT_POOL = "ObjectPool";
  static constexpr std::size_t ACHIEVEMENT_POOL_SIZE = 15;
  static constexpr std::size_t DAILY_POOL_SIZE = 10;

  // Designer fields: the slots (may be null) and the rows each pool makes when it is made.
  Engine::TemplateSlot* achievementsWindow = nullptr;
  Engine::TemplateSlot* dailyQuestWindow = nullptr;
  Engine::TemplateSlot* notificationView = nullptr;
  std::size_t achievementPoolSize = ACHIEVEMENT_POOL_SIZE;
  std::size_t dailyPoolSize = DAILY_POOL_SIZE;

  void InstallBindings(Engine::Di::Container& container) override;

  static void Describe(Engine::Fields<QuestModuleInstaller>& f) {
    f.Field("achievementsWindow", &QuestModuleInstaller::achievementsWindow)
        .Field("dailyQuestWindow", &QuestModuleInstaller::dailyQuestWindow)
        .Field("notificationView", &QuestModuleInstaller::notificationView)
        .Field("achievementPoolSize", &QuestModuleInstaller::achievementPoolSize)
        .Field("dailyPoolSize", &QuestModuleInstaller::dailyPoolSize);
  }
};

}  // namespace QuorlinCommon::Quest
