// The level checker's command line: what each flag sets, what a replay's name or "=" suffix
// expects, and the messages for every kind of bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckOptions.h"

namespace {

using Tools::CheckOptions;
using Tools::UsageError;

// Four replays cover the ways an expectation is formed: from the name, from a suffix on a neutral
// name, from a suffix that contradicts the name, and not at all.
TEST(CheckOptions, ReadsEveryFlagAndTheReplaysExpectations) {
  const CheckOptions o = CheckOptions::Parse({"levels/Level3.json", "--assets", "/tmp/a", "--time-limit", "30.5",
                                              "--replay", "r/level3-win.json", "--replay", "r/odd.json=win:3",
                                              "--replay", "r/x-win.json=lose", "--replay", "r/other.json"});
  EXPECT_EQ(o.level, "levels/Level3.json");
  EXPECT_EQ(o.assets, "/tmp/a");
  EXPECT_DOUBLE_EQ(o.timeLimit, 30.5);
  ASSERT_EQ(o.replays.size(), 4u);
  EXPECT_EQ(o.replays[0].file, "r/level3-win.json");
  EXPECT_EQ(o.replays[0].result, "victory");
  EXPECT_FALSE(o.replays[0].multiplier) << "the scales' top multiplier, found later";
  // The suffix is cut off the path: "r/odd.json=win:3" gives the file "r/odd.json", a victory and
  // multiplier 3.
  EXPECT_EQ(o.replays[1].file, "r/odd.json");
  EXPECT_EQ(o.replays[1].result, "victory");
  EXPECT_EQ(o.replays[1].multiplier, 3);
  EXPECT_EQ(o.replays[2].result, "loss") << "what follows \"=\" wins over the name";
  EXPECT_FALSE(o.replays[3].result) << "a name without -win or -lose expects only an end";
}

TEST(CheckOptions, DefaultsToTheGamesAssetsAndItsOwnReplays) {
  const CheckOptions o = CheckOptions::Parse({"Level1.json"});
  EXPECT_FALSE(o.assets);
  EXPECT_TRUE(o.replays.empty());
  // No replays listed and noReplays false is a state of its own, distinct from --no-replays, which
  // asks for none to be played.
  EXPECT_FALSE(o.noReplays);
  EXPECT_DOUBLE_EQ(o.timeLimit, CheckOptions::kDefaultTimeLimit);
  EXPECT_EQ(CheckOptions::FromName("a/level2-lose.json").result, "loss");
}

// Each row pairs a command line with a part of the message it must bring. Limits are probed from
// both sides: time limits of 0 and 1e9 lie outside the range, multipliers 0 and 6 sit just beyond
// 1 to 5, and "10s" and "2x" show that trailing characters after a number are refused.
TEST(CheckOptions, RefusesBadInputSayingWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{}, "no level file"},
      {{"--no-replays"}, "no level file"},
      {{"a.json", "b.json"}, "one level file at a time (a.json and b.json)"},
      {{"a.json", "--assets"}, "--assets needs a value"},
      {{"a.json", "--replay"}, "--replay needs a value"},
      {{"a.json", "--frobnicate"}, "unknown option --frobnicate"},
      {{"a.json", "--time-limit", "0"}, "--time-limit wants game seconds above 0 and at most 86400, not \"0\""},
      {{"a.json", "--time-limit", "-5"}, "not \"-5\""},
      {{"a.json", "--time-limit", "10s"}, "not \"10s\""},
      {{"a.json", "--time-limit", "nan"}, "not \"nan\""},
      {{"a.json", "--time-limit", "1e9"}, "not \"1e9\""},
      {{"a.json", "--replay", ""}, "--replay wants a replay file"},
      {{"a.json", "--replay", "=win"}, "no replay file before \"=\""},
      {{"a.json", "--replay", "r.json=draw"}, "after \"=\" comes win, win:M or lose, not \"draw\""},
      {{"a.json", "--replay", "r.json=win:6"}, "a multiplier is a whole number from 1 to 5, not \"6\""},
      {{"a.json", "--replay", "r.json=win:0"}, "not \"0\""},
      {{"a.json", "--replay", "r.json=win:2x"}, "not \"2x\""},
      {{"a.json", "--no-replays", "--replay", "r.json"}, "--no-replays and --replay together"},
  };
  for (const Case& c : cases) {
    std::string joined;
    // The brackets keep an empty argument visible in a failure message, as "[]".
    for (const auto& a : c.args) joined += "[" + a + "] ";
    try {
      CheckOptions::Parse(c.args);
      // Records the failure without leaving the test, so the remaining rows are still tried.
      ADD_FAILURE() << joined << "was taken";
    } catch (const UsageError& e) {
      // Looks for the text anywhere in the message, so a row may give just the telling part, such
      // as the quoted bad value.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << joined << "said: " << e.what();
    }
  }
}

}  // namespace
