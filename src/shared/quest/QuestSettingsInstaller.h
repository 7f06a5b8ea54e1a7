/*
 * Declares the installer that carries the two quest configurations as designer fields and hands
 * them to the container.
 */
#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "shared/quest/AchievementsConfig.h"
#include "shared/quest/DailyQuestsConfig.h"

namespace QuorlinCommon::Quest {

/// Binds the two quest configurations, each from its field.
struct QuestSettingsInstaller final : Engine::Di::Installer {
  // Both fields are named like their types, so inside this struct the types must be written with
  // their namespace.
  Engine::AssetRef<QuorlinCommon::Quest::AchievementsConfig> AchievementsConfig;
  Engine::AssetRef<QuorlinCommon::Quest::DailyQuestsConfig> DailyQuestsConfig;

  // Throws when either field is unset, before anything is bound.
  void InstallBindings(Engine::Di::Container& c) override;

  static void Describe(Engine::Fields<QuestSettingsInstaller>& f) {
    f.Field("AchievementsConfig", &QuestSettingsInstaller::AchievementsConfig)
        .Field("DailyQuestsConfig", &QuestSettingsInstaller::DailyQuestsConfig);
  }
};

}  // namespace QuorlinCommon::Quest
