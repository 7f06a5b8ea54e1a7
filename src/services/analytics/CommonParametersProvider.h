#pragma once
#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace Analytics {

/// The parameters every event carries.
class CommonParametersProvider {
 public:
  /// A new map with one entry, "event_timestamp" = now in UTC milliseconds since 1970 (a 64-bit
  /// integer). The event's name does not change it.
  AnalyticsParameters GetCommonParameters(const std::string& eventName) const;
};

}  // namespace Analytics
