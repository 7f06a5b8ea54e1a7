#pragma once
#include "services/analytics/IAnalyticsNetwork.h"

namespace Analytics {

/// The analytics the rest of the game is given: every event goes to all the networks.
class IAnalyticsService : public IAnalyticsNetwork {};

}  // namespace Analytics
