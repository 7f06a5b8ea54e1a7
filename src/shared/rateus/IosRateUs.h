#pragma once
#include "engine/core/Event.h"
#include "shared/rateus/IRateUs.h"

namespace QuorlinCommon::RateUs {

/// The prompt left to the system (no popup): MarkRated counts the player as rated at once. Not
/// bound by RateUsInstaller.
class IosRateUs final : public IRateUs {
 public:
  IosRateUs() { onRateApp.Join([] {}); }

  Engine::Event<>& OnRateApp() override { return onRateApp; }
  /// Raises OnRateApp.
  void MarkRated() override { onRateApp(); }

 private:
  Engine::Event<> onRateApp;
};

}  // namespace QuorlinCommon::RateUs
