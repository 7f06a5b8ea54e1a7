#pragma once
#include <memory>
#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace Analytics {

/// An event's parameter map as it is handed on: the same object reaches every network (and a
/// network's buffer keeps that very object); null when the caller gave none.
using ParametersRef = std::shared_ptr<AnalyticsParameters>;

/// Takes analytics events. Frame thread only.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  /// Tracks `eventName` with `parameters` (which may be null).
  virtual void Track(const std::string& eventName, ParametersRef parameters) = 0;
};

}  // namespace Analytics
