/*
 * Keeps the event names in one place as compile-time strings. The advertising names follow one
 * pattern, "ad-", the ad format, an underscore and the stage, as in "ad-rewarded_show"; the
 * install name stands apart.
 */
#pragma once

namespace Analytics {

/// Names of the game's analytics events.
struct Events {
  static constexpr const char* Install = "bi_install";
  static constexpr const char* InterstitialStart = "ad-interstitial_start";
  static constexpr const char* InterstitialFail = "ad-interstitial_fail";
  static constexpr const char* InterstitialShow = "ad-interstitial_show";
  static constexpr const char* RewardedStart = "ad-rewarded_start";
  static constexpr const char* RewardedFail = "ad-rewarded_fail";
  static constexpr const char* RewardedShow = "ad-rewarded_show";
};

}  // namespace Analytics
