// The designers' sound settings are outside input: a bad value is refused with the file and the
// field, the game's own file loads as it stands, and the data check reads it with its sounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/run/DataCheck.h"
#include "engine/core/Error.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DirectoryAssetFiles.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "game/sound/SoundSettings.h"

namespace {

using Game::Settings::SoundSettings;

// Each case loads its text through a store of its own, so no result of an earlier case can be
// reused. The load must throw an Engine::Error that begins with the expected text.
TEST(SoundSettingsFile, BadValuesAreRefusedNamingTheFileAndThePlace) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The step counts 0 and 17 lie just outside the allowed 1 to 16. Where the expected text stops
  // at "expected", the rest of the wording is left free. The last text breaks off in the middle of
  // an object, so only the file name is required.
  const Case cases[] = {
      {R"({"Cut": {"Volume": 1.5}})", "settings/SoundSettings.json: /Cut/Volume: expected a volume from 0 to 1"},
      {R"({"Music": {"Volume": -0.1}})", "settings/SoundSettings.json: /Music/Volume: expected a volume from 0 to 1"},
      {R"({"Coin": {"Clip": 7}})", "settings/SoundSettings.json: /Coin/Clip: expected"},
      {R"({"Press": "sounds/press.wav"})", "settings/SoundSettings.json: /Press: expected"},
      {R"({"ScalesPitchStep": 3})", "settings/SoundSettings.json: /ScalesPitchStep: expected a pitch ratio from 0.5 to 2"},
      {R"({"ScalesPitchSteps": 0})", "settings/SoundSettings.json: /ScalesPitchSteps: expected a whole number from 1 to 16"},
      {R"({"ScalesPitchSteps": 17})", "settings/SoundSettings.json: /ScalesPitchSteps: expected a whole number from 1 to 16"},
      {R"({"ScalesCountInterval": 0})", "settings/SoundSettings.json: /ScalesCountInterval: expected seconds from 0.01 to 1"},
      {R"({"Victory": {"Clip": "sounds/victory.wav", "Volume": 0.9)", "settings/SoundSettings.json"},
  };
  for (const Case& c : cases) {
    Engine::ComponentRegistry components;
    auto files = std::make_shared<Engine::MemoryAssetFiles>();
    files->Set("settings/SoundSettings.json", c.text);
    Engine::ResourceStore store(components, files);
    try {
      store.Load<SoundSettings>("SoundSettings");
      // Reached only when the load accepts the bad value. It records the failure without leaving
      // the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Engine::Error& e) {
      // Searching backwards from position 0 can match only at the very start, so a result of 0
      // means the message begins with the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
}

TEST(SoundSettingsFile, TheGamesFileGivesEveryMomentAClipAndFieldsLeftOutKeepTheirDefaults) {
  Engine::ComponentRegistry components;
  Engine::ResourceStore store(components, std::make_shared<Engine::DirectoryAssetFiles>(std::string(STICKSTRIDE_SOURCE_DIR) + "/assets"));
  const auto settings = store.Load<SoundSettings>("SoundSettings");
  // The pointers lead into the loaded settings, so a clip added to the settings must be added to
  // this list by hand to be checked.
  for (const auto* clip : {&settings->Press, &settings->Pickup, &settings->Cut, &settings->Coin, &settings->Vault,
                           &settings->ScalesCount, &settings->Victory, &settings->Loss, &settings->Music}) {
    EXPECT_EQ(clip->Clip.rfind("sounds/", 0), 0u) << clip->Clip;
    EXPECT_GT(clip->Volume, 0.0f) << clip->Clip;
    EXPECT_TRUE(store.files().Exists(clip->Clip)) << clip->Clip;
  }
  EXPECT_LT(settings->Music.Volume, settings->Victory.Volume) << "the music stays under the effects";

  Engine::ComponentRegistry otherComponents;
  auto files = std::make_shared<Engine::MemoryAssetFiles>();
  // Only one field of one moment is given. Coin keeps its default volume although its object is
  // present, and Cut, which is absent altogether, keeps all its defaults.
  files->Set("settings/SoundSettings.json", R"({"Coin": {"Clip": "a.wav"}})");
  Engine::ResourceStore other(otherComponents, files);
  const auto partial = other.Load<SoundSettings>("SoundSettings");
  EXPECT_EQ(partial->Coin.Clip, "a.wav");
  EXPECT_FLOAT_EQ(partial->Coin.Volume, 1.0f);
  EXPECT_EQ(partial->Cut.Clip, "") << "no sound";
  EXPECT_EQ(partial->ScalesPitchSteps, 8);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// --check-data reads the sound settings and every sound they name.
TEST(SoundSettingsFile, TheDataCheckNamesABadSettingAndASoundItCannotPlay) {
  // The untouched assets must give no faults, so that the faults found further down can come only
  // from the damage done there.
  EXPECT_EQ(App::DataCheck(fs::path(STICKSTRIDE_SOURCE_DIR) / "assets").faults(), std::vector<std::string>{});

  const fs::path assets = fs::temp_directory_path() / ("stickstride-sound-check-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left, since the copy fails on
  // files that already exist.
  fs::remove_all(assets);
  fs::copy(fs::path(STICKSTRIDE_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
  std::ofstream(assets / "sounds" / "vault.wav", std::ios::trunc) << "not a wav";
  const std::vector<std::string> brokenSound = App::DataCheck(assets).faults();
  // The sound file stays broken, but the new settings no longer name it. The second check
  // therefore expects one fault and not two.
  std::ofstream(assets / "settings" / "SoundSettings.json", std::ios::trunc) << R"({"Loss": {"Volume": 2}})";
  const std::vector<std::string> badSetting = App::DataCheck(assets).faults();
  // Removed before the assertions, because a failing one returns at once and would leave the copy
  // behind.
  fs::remove_all(assets);

  ASSERT_EQ(brokenSound.size(), 1u);
  EXPECT_EQ(brokenSound[0].rfind("settings/SoundSettings.json names the sound \"sounds/vault.wav\": not a sound the game can play", 0), 0u)
      << brokenSound[0];
  ASSERT_EQ(badSetting.size(), 1u) << "named once, though the UI scene reaches it too";
  // Searched for anywhere in the fault, so text in front of the file name is allowed here, unlike
  // in the sound's fault above.
  EXPECT_NE(badSetting[0].find("settings/SoundSettings.json: /Loss/Volume: expected a volume from 0 to 1"), std::string::npos)
      << badSetting[0];
}

}  // namespace
