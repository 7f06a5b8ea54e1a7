// The log: every message carries its area's tag apart from its text, to a replaceable sink.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/core/Log.h"

using namespace Engine;

// A tag is a literal checked when compiling: a text made at run time cannot take its place.
static_assert(std::is_constructible_v<LogTag, const char (&)[5]>);
// Neither type tells the compiler the text or its length, while a literal arrives as an array
// reference, four letters and the closing null in the case above.
static_assert(!std::is_constructible_v<LogTag, std::string>);
static_assert(!std::is_constructible_v<LogTag, const char*>);

TEST(LogTest, TheSinkGetsTheTagApartFromTheUnchangedText) {
  LogCapture log;
  Log::Warning("save", "Save file \"a.json\" is unreadable");
  Log::Error("physics", "boom (in OnTriggerEnter of Wall)");
  const std::vector<LogCapture::Line> lines = log.Lines();
  // Stops the test here on a wrong count, since the indexing below would run past the end of a
  // shorter list.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevel::Warning);
  EXPECT_EQ(lines[0].tag, "save");
  EXPECT_EQ(lines[0].text, "Save file \"a.json\" is unreadable");
  EXPECT_EQ(lines[1].tag, "physics");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "in OnTriggerEnter"));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "physics")) << "the tag is not part of the text";
}

TEST(LogTest, TheDefaultSinkPrintsTheLevelTheTagAndTheText) {
  // With no LogCapture in place the messages go to the default sink, whose output to stderr gtest
  // collects.
  testing::internal::CaptureStderr();
  Log::Info("render", "Screenshot a.png (540x960)");
  Log::Warning("player", "no piece");
  Log::Error("save", "UserData.sav: \"co\xffins\x1b[2J\"");  // a damaged file reaches the terminal escaped
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("[info] [render] Screenshot a.png (540x960)\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("[warning] [player] no piece\n"), std::string::npos) << printed;
  // The doubled backslashes look for four printable characters per escaped byte: 0xff must come
  // out as a backslash, x, f, f, while the quotes stay as they are.
  EXPECT_NE(printed.find("[error] [save] UserData.sav: \"co\\xffins\\x1b[2J\"\n"), std::string::npos) << printed;
}

TEST(LogTest, MessagesBelowTheMinimumLevelAreDropped) {
  LogCapture log;
  // Comes after the capture is made, because a LogCapture lowers the level itself to see Debug
  // lines and would undo this setting.
  Log::SetMinimumLevel(LogLevel::Warning);
  Log::Info("scene", "dropped");
  Log::Warning("scene", "kept");
  // The level outlives the test, so it goes back before the ASSERT, which could leave the test
  // early.
  Log::SetMinimumLevel(LogLevel::Info);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "kept");
}

// Debug lines (what nobody asked to see) are off unless the level is lowered; a capture sees them.
TEST(LogTest, DebugLinesAreDroppedAtTheDefaultLevelButACaptureSeesThemAndThenRestoresTheLevel) {
  ASSERT_EQ(Log::MinimumLevel(), LogLevel::Info) << "the tests run without " << Log::ENVIRONMENT_VARIABLE;
  testing::internal::CaptureStderr();
  Log::Debug("haptics", "Haptic pulse: LightImpact");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  {
    // In a block of its own: the end of the capture's life is what puts the level back, as checked
    // after it.
    LogCapture log;
    Log::Debug("haptics", "Haptic pulse: Success");
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Haptic pulse: Success"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Haptic pulse"));
  }
  EXPECT_EQ(Log::MinimumLevel(), LogLevel::Info);
  Log::SetMinimumLevel(LogLevel::Debug);  // what --verbose does
  testing::internal::CaptureStderr();
  Log::Debug("haptics", "Haptic pulse: Failure");
  const std::string printed = testing::internal::GetCapturedStderr();
  Log::SetMinimumLevel(LogLevel::Info);
  EXPECT_EQ(printed, "[debug] [haptics] Haptic pulse: Failure\n");
}

TEST(LogTest, TheLevelsAreNamedInLowerCaseAndNothingElseNamesOne) {
  const struct {
    const char* name;
    std::optional<LogLevel> level;
  } cases[] = {{"debug", LogLevel::Debug},  {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
               {"error", LogLevel::Error},  {"DEBUG", std::nullopt}, {"verbose", std::nullopt},
               {"", std::nullopt},          {"debug ", std::nullopt}};
  // A name has to match whole and exactly, with no folding of case and no trimming: "debug " with
  // its trailing space gives nullopt.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Log::LevelNamed(c.name), c.level);
  }
}
