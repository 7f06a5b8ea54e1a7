// The window runs' back end on SDL's "disk" audio driver, which writes the mixed output to a
// file as raw 16-bit samples: what is played reaches it, converted to the device's format, and
// a player that plays nothing writes silence.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/audio/sdl/SdlAudioPlayer.h"

namespace {

namespace fs = std::filesystem;

// The loudest sample in a raw 16-bit file, from byte `from` on.
int Peak(const fs::path& file, std::size_t from = 0) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int peak = 0;
  for (std::size_t i = from & ~std::size_t{1}; i + 1 < bytes.size(); i += 2) {
    const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    peak = std::max(peak, std::abs(static_cast<int>(v)));
  }
  return peak;
}

// A tenth of a second of a 440 Hz tone at half of full scale.
Engine::PcmClip Tone() {
  Engine::PcmClip clip{22050, 1, {}};
  for (int i = 0; i < 2205; ++i)
    clip.samples.push_back(static_cast<std::int16_t>(16000 * std::sin(2 * M_PI * 440 * i / 22050.0)));
  return clip;
}

struct SdlAudioPlayerTest : ::testing::Test {
  SdlAudioPlayerTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  }
  ~SdlAudioPlayerTest() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    fs::remove(output);
  }
  // The disk driver writes as a device plays: in real time.
  static void Listen() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }

  fs::path output = fs::temp_directory_path() / ("stickstride-disk-audio-" + std::to_string(::getpid()) + ".raw");
};

TEST_F(SdlAudioPlayerTest, AnEffectPlayedReachesTheDeviceAtItsVolume) {
  {
    Engine::SdlAudioPlayer player;
    EXPECT_GT(player.deviceRate(), 0);
    EXPECT_GT(player.deviceChannels(), 0);
    player.Play(player.AddClip(Tone()), 0.5f);
    Listen();
  }
  const int peak = Peak(output);
  EXPECT_GT(peak, 4000) << "half of a 16000 tone";
  EXPECT_LT(peak, 9000);
}

TEST_F(SdlAudioPlayerTest, ClipsHeldButNotPlayedLeaveSilenceAndTheMusicLoopsUntilStopped) {
  Engine::SdlAudioPlayer player;
  const Engine::AudioClipId tone = player.AddClip(Tone(), 1.5f);  // 67 ms
  EXPECT_NE(tone, Engine::kNoAudioClip);
  EXPECT_EQ(player.AddClip(Engine::PcmClip{22050, 1, {}}), Engine::kNoAudioClip) << "an empty clip";
  player.Play(Engine::kNoAudioClip, 1.0f);
  Listen();
  EXPECT_EQ(Peak(output), 0);

  // Bytes of output in a tenth of a second.
  const auto tenth = static_cast<std::size_t>(player.deviceRate() / 10 * player.deviceChannels() * 2);
  player.PlayMusic(tone, 1.0f);
  Listen();
  const std::size_t loopedFrom = fs::file_size(output) - tenth;  // the last 100 ms of 400
  EXPECT_GT(Peak(output, loopedFrom), 8000) << "still playing, long after the clip's own end";
  player.StopAll();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // buffers mixed before the stop
  const std::size_t stoppedAt = fs::file_size(output);
  Listen();
  EXPECT_GT(fs::file_size(output), stoppedAt + tenth) << "the device kept on writing";
  EXPECT_EQ(Peak(output, stoppedAt), 0) << "silent once stopped";
}

}  // namespace
