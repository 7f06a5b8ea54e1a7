#pragma once
#include <memory>

#include "engine/core/Event.h"

namespace Engine::Di {
class Container;
}
namespace Analytics::Sdk {
class AnalyticsSdks;
}

namespace App {

class GameReport;

/// Writes every event an analytics service's SDK took into the report, as "analytics"
/// {"network", "event", "parameters"}, when the project context has the SDKs. Frame thread only;
/// it keeps the SDKs alive itself.
class AnalyticsWatch {
 public:
  AnalyticsWatch(GameReport& report, Engine::Di::Container& project);
  ~AnalyticsWatch();
  AnalyticsWatch(const AnalyticsWatch&) = delete;
  AnalyticsWatch& operator=(const AnalyticsWatch&) = delete;

 private:
  std::shared_ptr<Analytics::Sdk::AnalyticsSdks> sdks_;
  Engine::EventId sentId_ = 0;
};

}  // namespace App
