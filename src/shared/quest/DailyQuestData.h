#pragma once
#include <cstdint>
#include <tuple>

#include "shared/quest/QuestData.h"
#include "shared/save/Record.h"

namespace QuorlinCommon::Quest {

/// The daily quests' saved state (file DailyQuestData.sav): the current set with its expiry,
/// the set before it, and the extra reward's place in the designers' list.
class DailyQuestData final : public SaveSystem::Record<DailyQuestData> {
 public:
  static constexpr SaveSystem::SerializedType TYPE{"QuorlinCommon.Quest.Scripts.Data.DailyQuestData", SaveSystem::SHARED_MODULE};
  using Quests = SaveSystem::OrderedMap<std::int32_t, QuestData>;

  void InitDefaultData() override {
    GettingExtraReward = false;
    RefreshTime = 0;
    ActiveQuests = Quests{};
    ArchiveQuests = Quests{};
    ExtraRewardStep = 0;
  }

  /// The extra reward of the current set has been claimed.
  bool GettingExtraReward = false;
  /// When the current set expires, in whole seconds since 1970-01-01 UTC (0: no set yet).
  std::int32_t RefreshTime = 0;
  /// The current set: task id → progress, in drawing order.
  Quests ActiveQuests;
  /// The previous set as it stood when it was replaced.
  Quests ArchiveQuests;
  /// Index into the extra rewards of the one offered for the current set.
  std::int32_t ExtraRewardStep = 0;

  static auto Fields() {
    return std::tuple{SaveSystem::Field("GettingExtraReward", &DailyQuestData::GettingExtraReward),
                      SaveSystem::Field("RefreshTime", &DailyQuestData::RefreshTime),
                      SaveSystem::Field("ActiveQuests", &DailyQuestData::ActiveQuests),
                      SaveSystem::Field("ArchiveQuests", &DailyQuestData::ArchiveQuests),
                      SaveSystem::Field("ExtraRewardStep", &DailyQuestData::ExtraRewardStep)};
  }
};

}  // namespace QuorlinCommon::Quest
