// The vibration switch of the main screen's settings panel, flipped by taps on the game's own
// designer files, outlives the program: each start below is a new runtime on the same data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameStart.h"
#include "engine/di/Container.h"
#include "engine/ui/Toggle.h"
#include "shared/common/VibrationController.h"

namespace {

namespace fs = std::filesystem;

// One start of the game on `folder`, run until the main screen is up.
struct Start : GameStartSupport::GameStart {
  explicit Start(const fs::path& folder) : GameStart(folder) { UntilMainScreen(); }
  bool toggleShowsOn() { return Ui("VibrationToggle").GetComponent<Engine::Ui::Toggle>()->isOn(); }
  bool vibrationEnabled() { return run->project().Resolve<QuorlinCommon::VibrationController>().IsVibrationEnabled(); }
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct VibrationSettingTest : ::testing::Test {
  VibrationSettingTest() { fs::create_directories(folder); }
  ~VibrationSettingTest() override { fs::remove_all(folder); }
  fs::path preferences() const { return folder / "Preferences.json"; }

  fs::path folder = fs::temp_directory_path() / ("stickstride-vibration-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(VibrationSettingTest, TheSwitchFlippedInTheSettingsPanelIsThereAfterARestart) {
  {
    Start first(folder);
    EXPECT_TRUE(first.vibrationEnabled()) << "on at the first start";
    EXPECT_TRUE(first.toggleShowsOn());
    EXPECT_FALSE(fs::exists(preferences())) << "nothing to keep before a change";

    first.TapOn("SettingsButton");  // the panel slides open
    first.TapOn("VibrationToggle");
    EXPECT_FALSE(first.vibrationEnabled());
    EXPECT_FALSE(first.toggleShowsOn());
    EXPECT_EQ(ReadText(preferences()), "{\n  \"isVibrationEnabledKey\": 0\n}") << "written at the change";
  }
  {
    Start second(folder);
    EXPECT_FALSE(second.vibrationEnabled()) << "read at start";
    EXPECT_FALSE(second.toggleShowsOn()) << "the panel shows the saved choice";
    second.TapOn("SettingsButton");
    second.TapOn("VibrationToggle");
    EXPECT_TRUE(second.vibrationEnabled());
  }
  Start third(folder);
  EXPECT_TRUE(third.vibrationEnabled());
  EXPECT_TRUE(third.toggleShowsOn());
  EXPECT_EQ(third.run->report().result, "running") << "the taps on the panel never started the level";
}

TEST_F(VibrationSettingTest, ADamagedPreferencesFileStartsTheGameWithTheSwitchOn) {
  std::ofstream(preferences(), std::ios::binary) << "{\"isVibrationEnabledKey\": 0,";  // torn
  Start start(folder);
  EXPECT_TRUE(start.vibrationEnabled());
  EXPECT_TRUE(start.toggleShowsOn());
  start.TapOn("SettingsButton");
  start.TapOn("VibrationToggle");
  EXPECT_EQ(ReadText(preferences()), "{\n  \"isVibrationEnabledKey\": 0\n}") << "replaced by the change";
}
