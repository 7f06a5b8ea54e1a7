#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Fields.h"

namespace Game::Settings {

/// The reward record of the level just played, shared by the session, the level controller,
/// the level objects, the scales and the victory window. `RewardData.ItemId` is designer data;
/// `RewardData.Count` and `Multiplier` are written at run time and stay in memory.
struct LevelReward {
  /// A currency and an amount of it.
  struct Reward {
    /// The wallet currency in which level rewards are paid ("coins").
    std::string ItemId;
    /// Coins gained in the level just won, written at the victory.
    std::int32_t Count = 0;

    static void Describe(Engine::Fields<Reward>& f) { f.Field("ItemId", &Reward::ItemId).Field("Count", &Reward::Count); }
  };

  Reward RewardData;
  /// The scales' multiplier of the level just ended (1 after a loss), written at every level end.
  std::int32_t Multiplier = 1;

  static void Describe(Engine::Fields<LevelReward>& f) {
    f.Field("RewardData", &LevelReward::RewardData).Field("Multiplier", &LevelReward::Multiplier);
  }
};

}  // namespace Game::Settings
