/*
 * Fixes the currency of the shared CurrencyUnlockService to KEYS through its constructor; the
 * class adds no behaviour of its own.
 */
#pragma once
#include "ui/screens/CurrencyUnlockService.h"

namespace UI::Windows {

/// Buys with keys.
class KeysUnlockService final : public CurrencyUnlockService {
 public:
  using Inject = Engine::Di::Deps<QuorlinCommon::UserProfile::BaseUserProfileModel&>;
  explicit KeysUnlockService(QuorlinCommon::UserProfile::BaseUserProfileModel& profile)
      : CurrencyUnlockService(profile, QuorlinCommon::UserProfile::Currencies::KEYS) {}
};

}  // namespace UI::Windows
