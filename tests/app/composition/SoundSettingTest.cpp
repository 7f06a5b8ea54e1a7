// The sound switch of the main screen's settings panel, beside the vibration switch: flipped by
// taps on the game's own designer files, it silences the music and every effect at once and
// outlives the program (each start below is a new runtime on the same data folder).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "GameStart.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentAudioPlayer.h"
#include "engine/di/Container.h"
#include "engine/ui/Toggle.h"
#include "game/sound/GameSounds.h"
#include "game/sound/SoundController.h"
#include "shared/common/VibrationController.h"

namespace {

namespace fs = std::filesystem;
using Game::Sound::GameSounds;

// One start of the game on `folder`, its sounds counted, run until the main screen is up.
struct Start : GameStartSupport::GameStart {
  explicit Start(const fs::path& folder) : GameStart(folder) {
    Engine::AudioOutput::SetBackEnd(audio);
    UntilMainScreen();
  }
  bool toggleShowsOn() { return Ui("SoundToggle").GetComponent<Engine::Ui::Toggle>()->isOn(); }
  bool soundEnabled() { return ui().Resolve<Game::Sound::SoundController>().IsSoundEnabled(); }
  GameSounds& sounds() { return ui().Resolve<GameSounds>(); }
  bool musicPlaying() { return audio->music() == sounds().clip(GameSounds::Music); }
  int presses() { return audio->Plays(sounds().clip(GameSounds::Press)); }
  Engine::Di::Container& ui() { return *run->sceneContainer("Ui"); }

  std::shared_ptr<Engine::SilentAudioPlayer> audio = std::make_shared<Engine::SilentAudioPlayer>();
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct SoundSettingTest : ::testing::Test {
  SoundSettingTest() { fs::create_directories(folder); }
  ~SoundSettingTest() override { fs::remove_all(folder); }
  fs::path preferences() const { return folder / "Preferences.json"; }

  fs::path folder = fs::temp_directory_path() / ("stickstride-sound-switch-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(SoundSettingTest, TheSwitchFlippedInTheSettingsPanelSilencesTheGameAndIsThereAfterARestart) {
  {
    Start first(folder);
    EXPECT_TRUE(first.soundEnabled()) << "on at the first start";
    EXPECT_TRUE(first.toggleShowsOn());
    EXPECT_TRUE(first.musicPlaying());

    first.TapOn("SettingsButton");  // the panel slides open
    EXPECT_EQ(first.presses(), 1) << "a button's press";
    first.TapOn("SoundToggle");
    EXPECT_FALSE(first.soundEnabled());
    EXPECT_FALSE(first.toggleShowsOn());
    EXPECT_FALSE(first.musicPlaying()) << "stopped at once";
    EXPECT_EQ(first.presses(), 1) << "the tap that turned it off made no sound";
    EXPECT_EQ(ReadText(preferences()), "{\n  \"isSoundEnabledKey\": 0\n}") << "written at the change";
    first.TapOn("SettingsButton");
    EXPECT_EQ(first.presses(), 1) << "silent while off";
  }
  {
    Start second(folder);
    EXPECT_FALSE(second.soundEnabled()) << "read at start";
    EXPECT_FALSE(second.toggleShowsOn()) << "the panel shows the saved choice";
    EXPECT_FALSE(second.musicPlaying()) << "no music at a silent start";
    EXPECT_TRUE(second.run->project().Resolve<QuorlinCommon::VibrationController>().IsVibrationEnabled())
        << "the vibration switch beside it is its own";
    second.TapOn("SettingsButton");
    second.TapOn("SoundToggle");
    EXPECT_TRUE(second.soundEnabled());
    EXPECT_TRUE(second.musicPlaying()) << "the music starts again";
  }
  Start third(folder);
  EXPECT_TRUE(third.soundEnabled());
  EXPECT_TRUE(third.toggleShowsOn());
  EXPECT_EQ(ReadText(preferences()), "{\n  \"isSoundEnabledKey\": 1\n}");
  EXPECT_EQ(third.run->report().result, "running") << "the taps on the panel never started the level";
}
