#include "app/run/DataCheck.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/run/RunAssets.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Error.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/SceneDef.h"
#include "engine/scene/Runtime.h"
#include "game/session/LevelContainer.h"
#include "game/sound/SoundSettings.h"

namespace App {
namespace {

// The level list the game scene's installer names.
constexpr const char* kLevelList = "LevelContainer";
// The sounds the UI scene's installer names.
constexpr const char* kSounds = "SoundSettings";

}  // namespace

DataCheck::DataCheck(const std::filesystem::path& assetsRoot) {
  Engine::Runtime runtime;
  Engine::Runtime::Scope current(runtime);
  RunAssets assets(assetsRoot, runtime.scenes());
  Engine::ResourceStore& store = assets.store();

  Read("the project context", [&] {
    if (!store.TryLoadProject()) throw Engine::Error("no ProjectContext.json in \"" + assetsRoot.string() + "\"");
  });
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(assetsRoot / "scenes", ec))
    if (entry.path().extension() == ".json" && entry.is_regular_file(ec))
      Read("the scene " + entry.path().stem().string(),
           [&] { store.Load<const Engine::SceneDef>(entry.path().stem().string()); });
  if (ec) faults_.push_back("cannot list the scenes in \"" + (assetsRoot / "scenes").string() + "\": " + ec.message());

  // A sound file that cannot be read only silences its moment in a run; here it is a fault.
  std::shared_ptr<Game::Settings::SoundSettings> sounds;
  Read("the sound settings", [&] { sounds = store.Load<Game::Settings::SoundSettings>(kSounds); });
  if (sounds)
    for (const Game::Settings::SoundClip* clip : {&sounds->Press, &sounds->Pickup, &sounds->Cut, &sounds->Coin, &sounds->Vault,
                                                  &sounds->ScalesCount, &sounds->Victory, &sounds->Loss, &sounds->Music})
      if (!clip->Clip.empty()) Read("the sound " + clip->Clip, [&] { CheckSound(store, clip->Clip); });

  std::shared_ptr<Game::Data::LevelContainer> levels;
  Read("the level list", [&] { levels = store.Load<Game::Data::LevelContainer>(kLevelList); });
  if (!levels) return;
  for (const auto& level : levels->Levels)
    Read("the level " + level.path(), [&] {
      if (level) level.Load();
      ++levelsRead_;
    });
}

void DataCheck::CheckSound(const Engine::ResourceStore& store, const std::string& file) {
  try {
    const std::optional<std::string> bytes = store.files().ReadAtMost(file, Engine::WavReader::kMaxBytes + 1);
    if (!bytes) throw Engine::Error("there is no such file in " + store.files().Describe());
    Engine::WavReader::Read(*bytes);
  } catch (const Engine::Error& e) {
    throw Engine::Error("settings/" + std::string(kSounds) + ".json names the sound \"" + file + "\": " + e.what());
  }
}

// A fault stops the file it is in, not the check: the next file is read all the same.
void DataCheck::Read(const std::string& what, const std::function<void()>& read) {
  try {
    read();
  } catch (const Engine::Error& e) {
    Fault(e.what());
  } catch (const std::exception& e) {
    Fault(what + ": " + e.what());
  }
}

// A file that two readers reach (a scene's installer and the check of its sounds) is named once,
// with the trail of the reader that came first.
void DataCheck::Fault(const std::string& text) {
  const bool named = std::any_of(faults_.begin(), faults_.end(), [&](const std::string& f) { return f.rfind(text, 0) == 0; });
  if (!named) faults_.push_back(text);
}

}  // namespace App
