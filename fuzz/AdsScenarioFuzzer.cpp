// Arbitrary bytes as an --ads scenario: either a scenario whose every value lies in its range,
// or a DataError, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/DataError.h"
#include "services/ads/AdsScenario.h"

// Parses the input once, applies the scenario's network part to a default behaviour and checks the
// resulting numbers, then checks each request. A value outside its range traps, a DataError ends
// the run quietly, and any other exception escapes to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Ads::AdsScenario scenario = Ads::AdsScenario::Parse(text, "fuzz.json");
    Ads::AdNetworkBehaviour b;
    scenario.network.ApplyTo(b);
    // NaN fails both comparisons, so a closed range refuses it without a separate test.
    const bool shares = b.interstitialFill >= 0 && b.interstitialFill <= 1 && b.rewardedFill >= 0 &&
                        b.rewardedFill <= 1 && b.bannerFill >= 0 && b.bannerFill <= 1;
    const bool times = b.loadDelay >= 0 && b.rewardLag >= 0 && std::isfinite(b.failWhileShownAfter) &&
                       b.failWhileShownAfter >= -1 && std::isfinite(b.autoCloseAfter) && b.autoCloseAfter >= -1;
    if (!shares || !times) __builtin_trap();
    for (const auto& request : scenario.requests) {
      // A request needs a finite time or a non-empty `on`, which is looked at only when `at` is
      // unset.
      const bool when = request.at ? std::isfinite(*request.at) && *request.at >= 0 : !request.on.empty();
      const bool what = request.kind == Ads::AdsScenario::Request::Kind::Window ? request.window == "NoAds"
                                                                                : !request.placement.empty();
      if (!when || !what) __builtin_trap();
    }
  } catch (const Engine::DataError&) {
  }
  return 0;
}
