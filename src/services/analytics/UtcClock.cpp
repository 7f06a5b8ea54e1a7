/*
 * Gives analytics its UTC time by trying sources in a set order: a start fixed through FixStart,
 * the started wall clock, a simulated real-time clock, and last the system's clock. The fixed
 * start is kept per runtime context and is shared by the three methods. IsFixed walks the same
 * order as Now, so a source added or moved in one must change in the other too.
 */
#include "services/analytics/UtcClock.h"

#include "engine/core/Clock.h"
#include "engine/core/RuntimeContext.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace Analytics {
namespace {

struct FixedStart {
  std::optional<DateTimeExtensions::DateTime> start;
  double realAtStart = 0.0;  // the real-time clock's reading when the start was fixed
};

FixedStart& State() { return Engine::RuntimeContext::Current().Get<FixedStart>(); }

bool Simulated() { return dynamic_cast<const Engine::SimulatedClock*>(&Engine::Time::RealClock()) != nullptr; }

DateTimeExtensions::DateTime After(DateTimeExtensions::DateTime start, double seconds) {
  return start + std::chrono::duration_cast<DateTimeExtensions::DateTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

DateTimeExtensions::DateTime UtcClock::Now() {
  const FixedStart& fixed = State();
  // With the real-time clock at 12.0 when the start was fixed and at 15.5 now, the result is the
  // start plus 3.5 seconds.
  if (fixed.start) return After(*fixed.start, Engine::Time::realtimeSinceStartup() - fixed.realAtStart);
  if (Engine::WallClock::Started())
    return std::chrono::time_point_cast<DateTimeExtensions::DateTime::duration>(Engine::WallClock::Now());
  if (Simulated())
    return After(DateTimeExtensions::DateTime(std::chrono::milliseconds(SIMULATED_START_UNIX_MS)),
                 Engine::Time::realtimeSinceStartup());
  return std::chrono::system_clock::now();
}

void UtcClock::FixStart(std::optional<DateTimeExtensions::DateTime> start) {
  FixedStart& fixed = State();
  fixed.start = start;
  fixed.realAtStart = start ? Engine::Time::realtimeSinceStartup() : 0.0;
}

bool UtcClock::IsFixed() {
  if (State().start) return true;
  if (Engine::WallClock::Started()) return Engine::WallClock::Repeatable();
  return Simulated();
}

}  // namespace Analytics
