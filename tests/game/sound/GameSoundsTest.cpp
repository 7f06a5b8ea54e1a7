// The game's sounds over whole levels played from their replays: each moment of play makes its
// sound, the scales count coin by coin up the pitch steps, the switch off keeps everything
// silent, and a sound file that is missing or broken silences only its own moment.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "SoundPlay.h"
#include "engine/core/Log.h"
#include "game/sound/GameSoundsInstaller.h"  // the complete types it resolves
#include "game/sound/SoundController.h"

namespace {

using namespace SoundTestSupport;
using Game::Sound::GameSounds;

// The folder is declared before the play, so the play is torn down first and its final Finish call
// still finds the folder on disk.
TEST(GameSounds, AWonLevelPicksUpCutsTakesCoinsAndWinsOverTheMusic) {
  Folder folder("win");
  SoundPlay play(folder.path, 0, "level1-win");
  play.ToTheEnd();
  // Every count below assumes a won level. If the replay stopped winning, this assertion ends the
  // test instead of letting each count fail for an unrelated reason.
  ASSERT_EQ(play.run->report().result, "victory");

  EXPECT_GE(play.Plays(GameSounds::Pickup), 1);
  EXPECT_EQ(play.Plays(GameSounds::Cut), 2) << "two walls, each cutting the stick over several steps";
  EXPECT_GE(play.Plays(GameSounds::Coin), 1);
  EXPECT_EQ(play.Plays(GameSounds::Victory), 1);
  EXPECT_EQ(play.Plays(GameSounds::Loss), 0);
  EXPECT_EQ(play.Plays(GameSounds::Vault), 0) << "the first level has no vault";
  EXPECT_EQ(play.Plays(GameSounds::Press), 0) << "the replay presses only the play field";
  // Checked before the comparison below, which would also hold if the clip had failed to load and
  // no music had been set.
  EXPECT_NE(play.sounds().clip(GameSounds::Music), Engine::kNoAudioClip);
  EXPECT_EQ(play.audio->music(), play.sounds().clip(GameSounds::Music)) << "looping all along";
}

TEST(GameSounds, AVaultZoneSoundsTheVault) {
  Folder folder("vault");
  SoundPlay play(folder.path, 3, "level4-win");  // the fourth level has a vault
  play.ToTheEnd();
  ASSERT_EQ(play.run->report().result, "victory");
  EXPECT_EQ(play.Plays(GameSounds::Vault), 1);
}

TEST(GameSounds, TheScalesCountEachCoinOneStepHigherUpToTheTopStep) {
  Folder folder("count");
  SoundPlay play(folder.path, 0, "level1-win");  // ten coins reach the scales
  play.ToTheEnd();
  const auto& steps = play.sounds().countSteps();
  // Must stay an assertion: the loops and steps.back() below need a list that is not empty.
  ASSERT_EQ(steps.size(), 8u) << "ScalesPitchSteps";
  // Each step multiplies the pitch by 1.0595, so step 0 plays at 1.0 and step 7 at about 1.499.
  for (std::size_t k = 0; k < steps.size(); ++k)
    EXPECT_NEAR(play.audio->Pitch(steps[k]), std::pow(1.0595f, static_cast<float>(k)), 1e-4) << "step " << k;
  // Steps 0 to 6 take coins 1 to 7, once each. With the three plays of the last step that makes
  // the ten coins.
  for (std::size_t k = 0; k + 1 < steps.size(); ++k) EXPECT_EQ(play.audio->Plays(steps[k]), 1) << "step " << k;
  EXPECT_EQ(play.audio->Plays(steps.back()), 3) << "coins 8 to 10 stay on the top step";
}

TEST(GameSounds, ALostLevelSoundsTheLossAndNoVictory) {
  Folder folder("loss");
  SoundPlay play(folder.path, 0, "level1-lose");
  play.ToTheEnd();
  ASSERT_EQ(play.run->report().result, "loss");
  EXPECT_EQ(play.Plays(GameSounds::Loss), 1);
  EXPECT_EQ(play.Plays(GameSounds::Victory), 0);
  EXPECT_EQ(play.CountPlays(), 0);
}

TEST(GameSounds, WithTheSwitchOffAWholeLevelPlaysNothing) {
  Folder folder("off");
  // Written before the play is built, because the run starts inside its constructor. The temporary
  // stream closes at the end of the statement, so the whole text is on disk by then.
  std::ofstream(folder.path / "Preferences.json") << "{\"isSoundEnabledKey\": 0}";
  SoundPlay play(folder.path, 0, "level1-win");
  play.ToTheEnd();
  ASSERT_EQ(play.run->report().result, "victory");
  // Shows that the silence comes from the stored preference, which reached the controller of the
  // UI scene.
  EXPECT_FALSE(play.run->sceneContainer("Ui")->Resolve<Game::Sound::SoundController>().IsSoundEnabled());
  EXPECT_EQ(play.audio->TotalPlays(), 0);
  EXPECT_EQ(play.audio->music(), Engine::kNoAudioClip);
}

TEST(GameSounds, AMissingOrBrokenFileIsLoggedOnceAndSilencesOnlyItsMoment) {
  Folder folder("broken");
  const fs::path assets = folder.path / "assets";
  // The damage is done to a copy, so the shared assets stay whole. The replay itself is still read
  // from the original assets.
  fs::copy(kAssets, assets, fs::copy_options::recursive);
  fs::remove(assets / "sounds" / "cut.wav");
  fs::resize_file(assets / "sounds" / "coin.wav", 30);  // torn in its header
  // Opened before the play is built, so that warnings written while the sounds load are caught
  // too.
  Engine::LogCapture log;
  SoundPlay play(folder.path / "data", 0, "level1-win", assets);
  play.ToTheEnd();
  ASSERT_EQ(play.run->report().result, "victory") << "the game goes on";

  EXPECT_EQ(play.sounds().clip(GameSounds::Cut), Engine::kNoAudioClip);
  EXPECT_EQ(play.sounds().clip(GameSounds::Coin), Engine::kNoAudioClip);
  EXPECT_GE(play.Plays(GameSounds::Pickup), 1) << "the other moments still sound";
  int cutLines = 0, coinLines = 0;
  for (const auto& line : log.Lines()) {
    if (line.tag != "sound") continue;
    EXPECT_EQ(line.level, Engine::LogLevel::Warning) << line.text;
    // The comparison gives 0 or 1, so each sum counts matching lines. Two cuts in the level must
    // still leave one warning.
    cutLines += line.text.find("\"sounds/cut.wav\" cannot be played (there is no such file") != std::string::npos;
    coinLines += line.text.find("\"sounds/coin.wav\" cannot be played (not a sound the game can play") != std::string::npos;
  }
  EXPECT_EQ(cutLines, 1);
  EXPECT_EQ(coinLines, 1);
}

}  // namespace
