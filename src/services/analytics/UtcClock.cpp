#include "services/analytics/UtcClock.h"

#include "engine/core/RuntimeContext.h"
#include "engine/core/Time.h"

namespace Analytics {
namespace {
struct FixedStart {
  std::optional<DateTimeExtensions::DateTime> start;
  double realAtStart = 0.0;  // the real-time clock's reading when the start was fixed
};
FixedStart& State() { return Engine::RuntimeContext::Current().Get<FixedStart>(); }
}  // namespace

DateTimeExtensions::DateTime UtcClock::Now() {
  const FixedStart& fixed = State();
  if (!fixed.start) return std::chrono::system_clock::now();
  const double elapsed = Engine::Time::realtimeSinceStartup() - fixed.realAtStart;
  return *fixed.start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(elapsed));
}

void UtcClock::FixStart(std::optional<DateTimeExtensions::DateTime> start) {
  FixedStart& fixed = State();
  fixed.start = start;
  fixed.realAtStart = start ? Engine::Time::realtimeSinceStartup() : 0.0;
}

bool UtcClock::IsFixed() { return State().start.has_value(); }

}  // namespace Analytics
