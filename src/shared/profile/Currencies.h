#pragma once
#include <string_view>

namespace QuorlinCommon::UserProfile {

/// Names of the wallet's currencies (entries of the inventory whose count is the balance).
struct Currencies {
  static constexpr std::string_view COINS = "coins";
  static constexpr std::string_view KEYS = "keys";
  /// Not a balance: the currency type the shop gives to items unlocked by a rewarded ad.
  static constexpr std::string_view REWARD = "reward";
};

}  // namespace QuorlinCommon::UserProfile
