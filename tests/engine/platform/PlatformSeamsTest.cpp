// The haptics, open-address and reachability back ends: the desktop ones and switching them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/platform/CountingHaptics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/UrlOpener.h"

using namespace Engine;

TEST(Haptics, TheDesktopBackEndLogsEachPulseUntilAnotherIsInstalled) {
  RuntimeContext runtime;
  LogCapture log;
  Haptics::Play(HapticTypes::LightImpact);
  EXPECT_TRUE(log.Contains(LogLevel::Debug, "Haptic pulse: LightImpact"));

  // The test keeps its own reference, so the counts can still be read after the back end has been
  // replaced.
  auto counting = std::make_shared<CountingHaptics>();
  Haptics::SetBackEnd(counting);
  Haptics::Play(HapticTypes::HeavyImpact);
  Haptics::Play(HapticTypes::HeavyImpact);
  EXPECT_EQ(counting->Count(HapticTypes::HeavyImpact), 2);
  // Still the one line from LightImpact: the two heavy pulses went to the counter and not to the
  // log.
  EXPECT_EQ(log.Count(LogLevel::Debug), 1);

  Haptics::SetBackEnd(nullptr);  // back to the desktop default
  Haptics::Play(HapticTypes::Success);
  EXPECT_TRUE(log.Contains(LogLevel::Debug, "Haptic pulse: Success"));
  // Success was logged by the restored default and did not reach the counter, which stays at two.
  EXPECT_EQ(counting->Count(), 2);
}

TEST(UrlOpener, TheInstalledBackEndReceivesTheAddress) {
  RuntimeContext runtime;
  auto recording = std::make_shared<RecordingUrlOpener>();
  UrlOpener::SetBackEnd(recording);
  UrlOpener::OpenURL("mailto:support@example.org");
  EXPECT_EQ(recording->Opened(), std::vector<std::string>{"mailto:support@example.org"});
}

namespace {

// A stand-in "xdg-open" first on PATH that writes the address it was given to a file.
class FakeDesktopHandler : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/stickstride-url-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    const std::filesystem::path script = folder_ / "xdg-open";
    // The script writes to "opened.part" and then renames it. A rename within one folder is
    // atomic, so a test that sees "opened.txt" finds the whole address in it. printf '%s' adds no
    // newline, which keeps the comparison exact.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (folder_ / "opened.part").string() << "'\nmv '"
                          << (folder_ / "opened.part").string() << "' '" << Opened().string() << "'\n";
    ::chmod(script.c_str(), 0755);
    const char* path = std::getenv("PATH");
    // The old PATH is kept behind the test's folder, because the script itself needs mv from it.
    savedPath_ = path ? path : "";
    ::setenv("PATH", (folder_.string() + ":" + savedPath_).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", savedPath_.c_str(), 1);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path Opened() const { return folder_ / "opened.txt"; }
  /// What the handler received, waiting up to 10 s for it to run.
  std::string Received() const {
    // At most 1000 waits of 10 ms. If the handler never runs, the file cannot be opened and the
    // result is an empty string, so the caller's comparison fails instead of hanging.
    for (int i = 0; i < 1000 && !std::filesystem::exists(Opened()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(Opened());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  std::string savedPath_;
};

}  // namespace

TEST_F(FakeDesktopHandler, DesktopUrlOpenerHandsTheAddressToTheDesktopsHandlerUnchanged) {
  // The ampersand, semicolon, space and $( ) would each be split or expanded by a shell, so the
  // text arrives whole only when it is handed over as a single argument.
  const std::string address = "https://example.org/app?id=stick&ref=a b;$(true)";
  DesktopUrlOpener().OpenURL(address);
  EXPECT_EQ(Received(), address) << "passed as one argument, no shell in between";
}

TEST_F(FakeDesktopHandler, DesktopUrlOpenerRefusesAnEmptyAddress) {
  LogCapture log;
  DesktopUrlOpener().OpenURL("");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenURL: no address given"));
  // The handler would run in its own time, so a check straight after the call would prove little;
  // this gives one started by mistake the chance to leave its file.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(Opened()));
}

TEST_F(FakeDesktopHandler, DesktopUrlOpenerWithNoHandlerOnPathWarnsAndCarriesOn) {
  ::setenv("PATH", (folder_ / "empty").c_str(), 1);
  // PATH now holds just a folder that was never made, so neither the script above nor a real
  // xdg-open can be found. TearDown puts the old value back.
  LogCapture log;
  DesktopUrlOpener().OpenURL("https://example.org/");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenURL failed for https://example.org/: xdg-open is not on PATH"));
}

TEST(Reachability, AnOverrideAnswersOnItsRuntimeUntilClearedThenTheInterfacesDo) {
  RuntimeContext runtime;
  Reachability::SetOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable);
  {
    // Creating a runtime makes it the current one, which the static calls then answer for; the
    // override stays with the first.
    RuntimeContext other;  // its own device: no override
    EXPECT_EQ(Reachability::internetReachability(), Reachability::FromInterfaces());
  }
  // Makes the first runtime current again before its override is changed.
  runtime.MakeCurrent();
  Reachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  Reachability::SetOverride(std::nullopt);
  // The machine's real network is not known to the test, so the answer is compared with what the
  // interfaces report and not with a fixed value.
  EXPECT_EQ(Reachability::internetReachability(), Reachability::FromInterfaces());
  EXPECT_STREQ(NetworkReachabilityName(NetworkReachability::ReachableViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");
}
