#pragma once
#include "services/analytics/IAnalytics.h"

namespace Analytics {

/// One outside analytics service. Init is called once at start, before the first Track.
class IAnalyticsNetwork : public IAnalytics {
 public:
  virtual void Init() = 0;
};

}  // namespace Analytics
