#include "app/run/DataCheck.h"

#include <memory>
#include <system_error>

#include "app/run/RunAssets.h"
#include "engine/core/Error.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/SceneDef.h"
#include "engine/scene/Runtime.h"
#include "game/session/LevelContainer.h"

namespace App {
namespace {

// The level list the game scene's installer names.
constexpr const char* kLevelList = "LevelContainer";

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

  std::shared_ptr<Game::Data::LevelContainer> levels;
  Read("the level list", [&] { levels = store.Load<Game::Data::LevelContainer>(kLevelList); });
  if (!levels) return;
  for (const auto& level : levels->Levels)
    Read("the level " + level.path(), [&] {
      if (level) level.Load();
      ++levelsRead_;
    });
}

// A fault stops the file it is in, not the check: the next file is read all the same.
void DataCheck::Read(const std::string& what, const std::function<void()>& read) {
  try {
    read();
  } catch (const Engine::Error& e) {
    faults_.push_back(e.what());
  } catch (const std::exception& e) {
    faults_.push_back(what + ": " + e.what());
  }
}

}  // namespace App
