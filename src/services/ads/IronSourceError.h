#pragma once
#include <string>

namespace Ads {

/// An error the ad network reports: its code and its description.
struct IronSourceError {
  int code = 0;
  std::string description;
};

}  // namespace Ads
