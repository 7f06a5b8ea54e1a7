// The log: every message carries its area's tag apart from its text, to a replaceable sink.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/core/Log.h"

using namespace Engine;

// A tag is a literal checked when compiling: a text made at run time cannot take its place.
static_assert(std::is_constructible_v<LogTag, const char (&)[5]>);
static_assert(!std::is_constructible_v<LogTag, std::string>);
static_assert(!std::is_constructible_v<LogTag, const char*>);

TEST(LogTest, TheSinkGetsTheTagApartFromTheUnchangedText) {
  LogCapture log;
  Log::Warning("save", "Save file \"a.json\" is unreadable");
  Log::Error("physics", "boom (in OnTriggerEnter of Wall)");
  const std::vector<LogCapture::Line> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevel::Warning);
  EXPECT_EQ(lines[0].tag, "save");
  EXPECT_EQ(lines[0].text, "Save file \"a.json\" is unreadable");
  EXPECT_EQ(lines[1].tag, "physics");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "in OnTriggerEnter"));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "physics")) << "the tag is not part of the text";
}

TEST(LogTest, TheDefaultSinkPrintsTheLevelTheTagAndTheText) {
  testing::internal::CaptureStderr();
  Log::Info("render", "Screenshot a.png (540x960)");
  Log::Warning("player", "no piece");
  Log::Error("save", "UserData.sav: \"co\xffins\x1b[2J\"");  // a damaged file reaches the terminal escaped
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("[info] [render] Screenshot a.png (540x960)\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("[warning] [player] no piece\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("[error] [save] UserData.sav: \"co\\xffins\\x1b[2J\"\n"), std::string::npos) << printed;
}

TEST(LogTest, MessagesBelowTheMinimumLevelAreDropped) {
  LogCapture log;
  Log::SetMinimumLevel(LogLevel::Warning);
  Log::Info("scene", "dropped");
  Log::Warning("scene", "kept");
  Log::SetMinimumLevel(LogLevel::Info);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "kept");
}
