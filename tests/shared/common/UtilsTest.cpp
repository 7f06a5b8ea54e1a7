// Numbers, angles, time texts and the cancellable real-time delay.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "shared/common/DateTimeExtensions.h"
#include "shared/common/Extentions.h"
#include "shared/common/Utils.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

using Common::Extentions;
using Common::Utils;
using QuorlinCommon::Common::Extensions::DateTimeExtensions;

namespace {

struct AngleCase {
  float angle;
  float normalized;
};

}  // namespace

TEST(Extentions, NormalizeAngleBringsAnglesIntoZeroTo360ByWholeTurns) {
  // Turns are taken off only while the angle is above 360 and added only while it is below 0, so
  // both ends of the range are possible results: 360 stays 360 and 720 becomes 360, but -360
  // becomes 0. -725 needs three turns: -725 + 1080 = 355.
  const AngleCase cases[] = {
      {-30.0f, 330.0f}, {725.0f, 5.0f},  {360.0f, 360.0f}, {0.0f, 0.0f},     {720.0f, 360.0f},
      {-360.0f, 0.0f},  {-725.0f, 355.0f}, {359.5f, 359.5f}, {360.5f, 0.5f}, {-0.5f, 359.5f},
  };
  for (const AngleCase& c : cases) EXPECT_FLOAT_EQ(Extentions::NormalizeAngle(c.angle), c.normalized) << c.angle;
}

// Near 3e38 neighbouring floats lie so much further apart than 360 that subtracting one turn
// changes nothing, and a loop that takes off turn after turn would never end. Only the range is
// checked, because a float that large has no meaningful remainder. NaN and infinity come back as
// they are.
TEST(Extentions, NormalizeAngleOfHugeAndNonFiniteAnglesEnds) {
  const float huge = Extentions::NormalizeAngle(3.0e38f);
  EXPECT_GE(huge, 0.0f);
  EXPECT_LE(huge, 360.0f);
  const float hugeNegative = Extentions::NormalizeAngle(-1.0e30f);
  EXPECT_GE(hugeNegative, 0.0f);
  EXPECT_LE(hugeNegative, 360.0f);
  EXPECT_TRUE(std::isnan(Extentions::NormalizeAngle(NAN)));
  EXPECT_TRUE(std::isinf(Extentions::NormalizeAngle(INFINITY)));
}

TEST(Extentions, NormalizeAnglesWorksOnEachComponent) {
  EXPECT_EQ(Extentions::NormalizeAngles({-90.0f, 450.0f, 360.0f}), Engine::Vector3(270.0f, 90.0f, 360.0f));
}

TEST(Utils, MapIsLinearAndUnclamped) {
  struct Case {
    float value, oldMin, oldMax, newMin, newMax, mapped;
  };
  // In the first range one unit becomes ten, so 15 maps to 100 + 15 × 10 = 250. In the falling one
  // 2 maps to 200 - 2 × 10 = 180.
  const Case cases[] = {
      {5, 0, 10, 100, 200, 150},   {0, 0, 10, 100, 200, 100},  {10, 0, 10, 100, 200, 200},
      {-5, 0, 10, 100, 200, 50},   {15, 0, 10, 100, 200, 250},  // outside the old range: outside the new one
      {5, 0, 10, 200, 100, 150},   {2, 0, 10, 200, 100, 180},   // a falling new range
      {0.5f, -1, 1, 0, 1, 0.75f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Utils::Map(c.value, c.oldMin, c.oldMax, c.newMin, c.newMax), c.mapped) << c.value;
  // An old range of zero width divides by zero without an error: 2 / 0 is infinite and 0 / 0 is
  // NaN. Callers have to rule this out themselves.
  EXPECT_TRUE(std::isinf(Utils::Map(5, 3, 3, 0, 1)));
  EXPECT_TRUE(std::isnan(Utils::Map(3, 3, 3, 0, 1)));
}

TEST(DateTimeExtensions, ToHhMmSsShowsHoursMinutesAndSecondsAndDropsWholeDays) {
  // 90000 s is one day and 3600 s, so it shows one hour. The sign is dropped, and the smallest
  // 32-bit number is listed because its positive counterpart doesn't fit in 32 bits: 2147483648 s
  // is 24855 days and 11648 s, which is 3 h 14 min 8 s.
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:00"},    {59, "00:00:59"},   {60, "00:01:00"},   {3600, "01:00:00"}, {3661, "01:01:01"},
      {86399, "23:59:59"}, {86400, "00:00:00"}, {90000, "01:00:00"}, {-59, "00:00:59"},
      {std::numeric_limits<std::int32_t>::min(), "03:14:08"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DateTimeExtensions::ToHhMmSs(seconds), text) << seconds;
}

TEST(DateTimeExtensions, UnixTimeCountsWholeSecondsFrom1970TruncatingTowardZero) {
  using namespace std::chrono;
  const DateTimeExtensions::DateTime newYear = sys_days{year{2024} / January / 1};
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(newYear), 1704067200);
  EXPECT_EQ(DateTimeExtensions::FromUnixTime(1704067200), newYear);
  EXPECT_EQ(DateTimeExtensions::FromUnixTime(0), DateTimeExtensions::DateTime{});
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(newYear + milliseconds(1999)), 1704067201);
  // 1.5 s before 1970 gives -1, where rounding down would give -2.
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTimeExtensions::DateTime{} - milliseconds(1500)), -1);
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTimeExtensions::FromUnixTime(-86400)), -86400);
}

namespace {

// Real time that moves only with the frames, as in headless runs.
class DelayTaskTest : public ::testing::Test {
 protected:
  DelayTaskTest() { runtime.loop().SetSimulatedClock(clock); }
  void Seconds(float s) { runtime.loop().RunFrames(static_cast<int>(std::lround(s * 60.0f)), 1.0 / 60.0); }

  std::shared_ptr<Engine::SimulatedClock> clock = std::make_shared<Engine::SimulatedClock>();
  Engine::Runtime runtime;
  std::atomic<int> calls{0};
};

}  // namespace

TEST_F(DelayTaskTest, TheTaskRunsOnceTheDelayHasPassed) {
  // The returned source is thrown away and the task still runs, so letting go of it does not
  // cancel the delay.
  Utils::DelayTask(0.5f, [this] { ++calls; });
  // 27 frames, or 0.45 s; the 6 after the check make 0.55 s, just past the delay.
  Seconds(0.45f);
  EXPECT_EQ(calls, 0);
  Seconds(0.1f);
  EXPECT_EQ(calls, 1);
  Seconds(1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayTaskTest, ATaskCancelledBeforeItsDelayEndsNeverRuns) {
  Engine::CancellationSource source = Utils::DelayTask(0.5f, [this] { ++calls; });
  // Adds 10 where the cancelled task adds 1, so the total tells which of them ran: 10 is this one
  // alone, 11 would be both.
  Utils::DelayTask(0.5f, [this] { calls += 10; });  // a neighbour that is not cancelled
  Seconds(0.2f);
  source.Cancel();
  Seconds(1.0f);
  EXPECT_EQ(calls, 10);
}

TEST_F(DelayTaskTest, CancellingAfterTheTaskRanChangesNothing) {
  Engine::CancellationSource source = Utils::DelayTask(0.1f, [this] { ++calls; });
  Seconds(0.2f);
  source.Cancel();
  EXPECT_EQ(calls, 1);
  // Cancelling marks the source as cancelled even when there is nothing left to stop.
  EXPECT_TRUE(source.IsCancellationRequested());
}
