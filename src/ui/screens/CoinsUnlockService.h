/*
 * Narrows the currency purchase to items whose CurrencyType is COINS, and leaves the check and the
 * payment to its base classes.
 */
#pragma once
#include "ui/screens/CurrencyUnlockService.h"

namespace UI::Windows {

/// Buys with coins.
class CoinsUnlockService final : public CurrencyUnlockService {
 public:
  using Inject = Engine::Di::Deps<QuorlinCommon::UserProfile::BaseUserProfileModel&>;
  explicit CoinsUnlockService(QuorlinCommon::UserProfile::BaseUserProfileModel& profile)
      : CurrencyUnlockService(profile, QuorlinCommon::UserProfile::Currencies::COINS) {}
};

}  // namespace UI::Windows
