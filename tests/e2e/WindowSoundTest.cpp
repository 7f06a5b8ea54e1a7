// The window program's sound, heard through SDL's "disk" audio driver, which writes what the
// device would play into a file: a level played in an (offscreen) window from its replay, with
// only the pickup and cut sounds left in its designer data, writes sound into the file; the
// game's own data with the sound switch saved off writes nothing but silence.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E2e::ChildProcess;
using E2e::ProgramEnvironment;
using E2e::ReadAll;
using E2e::TempFolder;

const fs::path kProgram = STICKSTRIDE_PROGRAM;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";
// Game seconds of the first level's winning replay that hold its first pickup and first cut.
constexpr const char* kPlaySeconds = "12";  // its first pickup and first cut come in the level's first nine seconds

struct Heard {
  std::size_t samples = 0;
  int peak = 0;
};

Heard Listen(const fs::path& raw) {
  std::ifstream in(raw, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Heard heard;
  heard.samples = bytes.size() / 2;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    heard.peak = std::max(heard.peak, std::abs(static_cast<int>(v)));
  }
  return heard;
}

// Plays the first level's winning replay in a window drawn offscreen, its sound into `raw`.
int PlayWindowed(const fs::path& assets, const fs::path& data, const fs::path& raw, const fs::path& log) {
  ChildProcess game({kProgram.string(), "--level", "0", "--data-dir", data.string(), "--window", "270x480",
                     "--replay", (kAssets / "replays" / "level1-win.json").string(), "--quit-after", kPlaySeconds},
                    ProgramEnvironment({{"STICKSTRIDE_ASSETS", assets.string()},
                                        {"DISPLAY", ""},
                                        {"WAYLAND_DISPLAY", ""},
                                        {"SDL_VIDEODRIVER", "offscreen"},
                                        {"SDL_AUDIODRIVER", "disk"},
                                        {"SDL_DISKAUDIOFILE", raw.string()}}),
                    log.string());
  if (!game.started()) return -1;
  return game.Wait(60s).value_or(-1);
}

TEST(WindowSound, APickupAndACutAreHeardAndNothingIsWithTheSwitchOff) {
  TempFolder dir("sound");
  // The game's data with every sound but the pickup's and the cut's taken out.
  const fs::path assets = dir.path() / "assets";
  fs::copy(kAssets, assets, fs::copy_options::recursive);
  std::ofstream(assets / "settings" / "SoundSettings.json", std::ios::trunc)
      << R"({"Pickup": {"Clip": "sounds/pickup.wav", "Volume": 1}, "Cut": {"Clip": "sounds/cut.wav", "Volume": 1}})";

  const fs::path heardRaw = dir.path() / "heard.raw";
  ASSERT_EQ(PlayWindowed(assets, dir.path() / "on", heardRaw, dir.path() / "on.log"), 0) << ReadAll(dir.path() / "on.log");
  const Heard heard = Listen(heardRaw);
  EXPECT_GT(heard.samples, 22050u) << "a second or more of output";
  EXPECT_GT(heard.peak, 8000) << "the pickup and the cut play near full volume";

  const fs::path off = dir.path() / "off";
  fs::create_directories(off);
  std::ofstream(off / "Preferences.json") << "{\"isSoundEnabledKey\": 0}";
  const fs::path silentRaw = dir.path() / "silent.raw";
  ASSERT_EQ(PlayWindowed(kAssets, off, silentRaw, dir.path() / "off.log"), 0) << ReadAll(dir.path() / "off.log");
  const Heard silent = Listen(silentRaw);
  EXPECT_GT(silent.samples, 22050u) << "the device was open all the same";
  EXPECT_EQ(silent.peak, 0) << "no music and no effect";
}

}  // namespace
