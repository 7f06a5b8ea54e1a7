#pragma once
// A level played headless from its committed replay, as the program plays it, with a silent
// audio back end that counts what the game's sounds asked for.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/run/GameRun.h"
#include "app/run/RunOptions.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentAudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayFile.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "game/sound/GameSounds.h"

namespace SoundTestSupport {

namespace fs = std::filesystem;

inline const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

/// Level `level` (0 is the first) played from assets/replays/<replay>.json on `assets`, saving
/// into `folder`, until its end and two seconds more.
struct SoundPlay {
  SoundPlay(const fs::path& folder, int level, const std::string& replay, const fs::path& assets = kAssets) {
    Engine::PersistentDataPath::SetOverride(folder);
    runtime.loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());
    runtime.Module<Engine::RenderSystem>().SetFramesBuilt(false);
    const Engine::ReplayFile file = Engine::ReplayFile::Load((kAssets / "replays" / (replay + ".json")).string());
    Engine::Screen::SetSize(file.screenWidth, file.screenHeight);
    runtime.Module<Engine::InputSystem>().SetSource(std::make_shared<Engine::ReplayPointerSource>(file));
    Engine::AudioOutput::SetBackEnd(audio);
    run = std::make_unique<App::GameRun>(runtime, assets, level);
  }
  ~SoundPlay() {
    run->Finish();
    run.reset();
    Engine::PersistentDataPath::SetOverride({});
  }
  SoundPlay(const SoundPlay&) = delete;
  SoundPlay& operator=(const SoundPlay&) = delete;

  /// Plays until the level has ended and `after` seconds more (at most four minutes).
  void ToTheEnd(double after = 2.0) {
    for (int frame = 0; frame < 240 * 60; ++frame) {
      Frame();
      if (run->ended() && Engine::Time::time() >= run->endedAt() + after) return;
    }
  }
  void Frame() {
    runtime.loop().Frame(App::kFrameTime);
    run->Poll();
  }
  Game::Sound::GameSounds& sounds() { return run->sceneContainer("Ui")->Resolve<Game::Sound::GameSounds>(); }
  int Plays(Game::Sound::GameSounds::Moment moment) { return audio->Plays(sounds().clip(moment)); }
  int CountPlays() {
    int n = 0;
    for (Engine::AudioClipId step : sounds().countSteps()) n += audio->Plays(step);
    return n;
  }

  Engine::Runtime runtime;
  Engine::Runtime::Scope current{runtime};
  std::shared_ptr<Engine::SilentAudioPlayer> audio = std::make_shared<Engine::SilentAudioPlayer>();
  std::unique_ptr<App::GameRun> run;
};

/// A data folder of the test's own, removed with it.
struct Folder {
  explicit Folder(const std::string& name)
      : path(fs::temp_directory_path() / ("stickstride-sound-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

}  // namespace SoundTestSupport
