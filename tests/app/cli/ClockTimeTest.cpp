// The --clock value: ISO-8601 times with their zone, and the texts that are refused.
#include <gtest/gtest.h>

#include "app/cli/ClockTime.h"
#include "app/cli/CommandLine.h"

using App::ParseClockTime;

// Four rows spell one instant, 1798275600, so the offset has to be taken away to reach UTC: 10:30
// at +01:30 and 04:00 at -05:00 are both 09:00 UTC.
TEST(ClockTime, ReadsTimesWithTheirZoneAsUnixSeconds) {
  const struct {
    const char* text;
    std::int64_t seconds;
  } cases[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"2026-01-01T00:00:00Z", 1767225600},
      {"2026-12-26T09:00:00Z", 1798275600},
      {"2026-12-26T09:00Z", 1798275600},           // seconds may be left out
      {"2026-12-26 10:30:00+01:30", 1798275600},   // a space for the T, an offset east
      {"2026-12-26T04:00:00-05:00", 1798275600},   // west
      {"2028-02-29T12:00:00z", 1835438400},        // a leap day
      {"2038-01-19T03:14:07Z", 2147483647},        // the last second a record can keep
  };
  // An empty result compares unequal to any number, so a time that is wrongly refused fails its
  // own row and the others still run.
  for (const auto& c : cases) EXPECT_EQ(ParseClockTime(c.text), c.seconds) << c.text;
}

// Most rows are one step away from an accepted text. 2038-01-19T03:14:08Z is 2147483648, one more
// than a signed 32-bit number holds, and 1969-12-31T23:59:59Z would be -1. February 29 is refused
// in 2026 but accepted above in 2028.
TEST(ClockTime, RefusesWhatIsNotATimeOrCannotBeKept) {
  for (const char* text : {"", "2026", "2026-12-26", "2026-12-26T09:00:00", "2026-12-26T09:00:00+0100",
                           "2026-13-01T00:00:00Z", "2026-02-29T00:00:00Z", "2026-04-31T00:00:00Z", "2026-12-26T24:00:00Z",
                           "2026-12-26T09:60:00Z", "2026-12-26T09:00:61Z", "1969-12-31T23:59:59Z",
                           "2038-01-19T03:14:08Z", "2026-12-26T09:00:00Zjunk", "2026-12-26T09:00:00+24:00",
                           "+026-12-26T09:00:00Z", "2026-1-26T09:00:00Z", "2026-12-26X09:00:00Z"})
    EXPECT_FALSE(ParseClockTime(text).has_value()) << text;
}

TEST(ClockTime, TheFlagTakesATimeAndNamesWhatItWants) {
  auto good = App::ParseCommandLine({"--headless", "--clock", "2026-12-28T09:00:00Z", "--scene", "QuestExample"});
  ASSERT_TRUE(good.ok()) << good.error;
  // Two days, 172800 seconds, after the 1798275600 of the table above.
  EXPECT_EQ(good.options.clock, 1798448400);
  EXPECT_EQ(good.options.scene, "QuestExample");
  auto bad = App::ParseCommandLine({"--clock", "tomorrow"});
  EXPECT_NE(bad.error.find("--clock needs an ISO-8601 time"), std::string::npos) << bad.error;
  EXPECT_NE(App::ParseCommandLine({"--scene", ""}).error.find("--scene needs an example scene"), std::string::npos);
}
