#pragma once
#include <string>

namespace Ads {

/// A banner's size as the ad network names it: one of its standard sizes, or a custom width and
/// height in pixels.
struct IronSourceBannerSize {
  std::string description = "BANNER";  // "BANNER", "LARGE", "RECTANGLE", "SMART" or "CUSTOM"
  int width = 320;
  int height = 50;

  static IronSourceBannerSize BANNER() { return {"BANNER", 320, 50}; }
  static IronSourceBannerSize LARGE() { return {"LARGE", 320, 90}; }
  static IronSourceBannerSize RECTANGLE() { return {"RECTANGLE", 300, 250}; }
  /// As wide as the screen, the standard banner's height.
  static IronSourceBannerSize SMART() { return {"SMART", 0, 50}; }
  static IronSourceBannerSize Custom(int width, int height) { return {"CUSTOM", width, height}; }
};

/// Where the ad network puts a banner.
enum class IronSourceBannerPosition { TOP = 1, BOTTOM = 2 };

}  // namespace Ads
