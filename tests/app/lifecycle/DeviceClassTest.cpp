// The device class from the system's description, and the frame rate it leads to.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/lifecycle/IsDeviceWeakChecker.h"
#include "app/lifecycle/QualityController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Runtime.h"

using Core::Lifecycle::IsDeviceWeakChecker;
using Core::Lifecycle::QualityController;

namespace {

// Both table tests walk the same rows, so a new description is checked for its parsed level as
// well as for the frame rate, weakness and log line it leads to.
struct Description {
  const char* text;
  std::optional<int> apiLevel;  // nothing: the text cannot be read
  // Also carries the expected device class: the test below takes 30 to mean weak and any other
  // rate to mean not weak.
  int frameRate;
};

// The limit lies between the first two rows: level 26 gets 30 frames, level 27 gets 60. A text
// without a readable level gets 60 as well, so unknown systems count as not weak.
const Description kDescriptions[] = {
    {"Android OS 8.0.0 / API-26 (OPR6.170623.013/V9.6.1.0.OCFMIFD)", 26, 30},
    {"Android OS 8.1.0 / API-27 (OPM1.171019.026/V10.0.2.0.OCGMIFH)", 27, 60},
    {"Android OS 13 / API-33 (TP1A.220624.014/S911BXXU1AWBD)", 33, 60},
    {"API-26 ", 26, 30},
    {"API-3 ", 3, 30},  // fewer than three characters left: read what there is
    {"API-100", 100, 60},
    {"Linux 6.1.0-18-amd64", std::nullopt, 60},
    {"Linux 5.15.0-91-generic", std::nullopt, 60},
    {"Linux 6.5.0-1-rt", std::nullopt, 60},
    {"Windows 11  (10.0.22631) 64bit", std::nullopt, 60},
    {"Mac OS X 14.2.1", std::nullopt, 60},
    {"API-", std::nullopt, 60},
    {"API-x26", std::nullopt, 60},
    {"", std::nullopt, 60},
};

}  // namespace

TEST(IsDeviceWeakChecker, ReadsTheApiLevelOfAndroidDescriptionsAndNothingFromOthers) {
  for (const Description& d : kDescriptions)
    EXPECT_EQ(IsDeviceWeakChecker::ReadAndroidApiLevel(d.text), d.apiLevel) << '"' << d.text << '"';
}

TEST(QualityController, AsksForThirtyFramesBelowApiLevel27AndSixtyOtherwiseWithOneLogLine) {
  for (const Description& d : kDescriptions) {
    Engine::Runtime runtime;
    Engine::SystemInfo::SetOperatingSystemOverride(d.text);
    // The checker keeps its first answer in static state, so it is cleared once the row's text is
    // in place; otherwise each later row would get the first row's answer.
    IsDeviceWeakChecker::ResetForTests();
    // Opened before Initialize, which may already write the line, and anew for each row so that
    // the count below starts at zero.
    Engine::LogCapture log;
    QualityController quality;
    quality.Initialize();
    EXPECT_EQ(Engine::Application::targetFrameRate(), d.frameRate) << '"' << d.text << '"';
    EXPECT_EQ(IsDeviceWeakChecker::IsDeviceWeak(), d.frameRate == 30) << '"' << d.text << '"';
    // An unreadable text reports level 0 yet is not weak, so a level below 27 does not by itself
    // mean a weak device.
    EXPECT_EQ(IsDeviceWeakChecker::androidAPILevel(), d.apiLevel.value_or(0)) << '"' << d.text << '"';
    ASSERT_EQ(log.Lines().size(), 1u) << '"' << d.text << '"';  // worked out once, however often asked
    if (d.apiLevel)
      EXPECT_EQ(log.Lines()[0].text, "Android API level - " + std::to_string(*d.apiLevel));
    else
      EXPECT_NE(log.Lines()[0].text.find("not weak"), std::string::npos) << log.Lines()[0].text;
  }
  // Drops the answer kept for the last row, so that tests run later in this process work out their
  // own.
  IsDeviceWeakChecker::ResetForTests();
}

TEST(IsDeviceWeakChecker, TheDesktopThisRunsOnIsNotWeak) {
  Engine::Runtime runtime;  // no override: the machine's own description
  IsDeviceWeakChecker::ResetForTests();
  QualityController quality;
  quality.Initialize();
  EXPECT_FALSE(IsDeviceWeakChecker::IsDeviceWeak());
  EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
  EXPECT_NE(Engine::SystemInfo::operatingSystem(), "");
  IsDeviceWeakChecker::ResetForTests();
}
