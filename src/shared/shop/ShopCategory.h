#pragma once
#include <array>
#include <cstdint>

#include "engine/data/ValueTraits.h"

namespace QuorlinCommon::Shop {

/// How an item is unlocked; an item's numeric CategoryId is this value.
enum class ShopCategory : std::int32_t {
  UnlockForCoins = 0,  // bought with coins
  UnlockAsReward = 1,  // unlocked through a reward from the reward manager
  UnlockWithKeys = 2,  // bought with keys
};

/// The names designer files write.
constexpr auto EnumNames(ShopCategory) {
  return std::to_array<Engine::EnumName<ShopCategory>>({
      {ShopCategory::UnlockForCoins, "UnlockForCoins"},
      {ShopCategory::UnlockAsReward, "UnlockAsReward"},
      {ShopCategory::UnlockWithKeys, "UnlockWithKeys"},
  });
}

}  // namespace QuorlinCommon::Shop
