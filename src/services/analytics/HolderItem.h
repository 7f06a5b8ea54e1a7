#pragma once
#include <string>

#include "services/analytics/IAnalytics.h"

namespace Analytics {

/// An event waiting in a network's buffer: its name and the very map it was tracked with.
struct HolderItem {
  std::string EventName;
  ParametersRef Parameters;
};

}  // namespace Analytics
