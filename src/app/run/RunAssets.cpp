/*
 * Fills the two type registries, then builds the resource store on them and the scene loader on
 * the store.
 */
#include "app/run/RunAssets.h"

#include "app/composition/GameRegistry.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/SceneLoader.h"

namespace App {

RunAssets::RunAssets(const std::filesystem::path& assetsRoot, Engine::SceneManager& scenes)
    : components_(std::make_unique<Engine::ComponentRegistry>()),
      installers_(std::make_unique<Engine::InstallerRegistry>()) {
  Game::Installers::RegisterGameComponents(*components_);
  Game::Installers::RegisterGameInstallers(*installers_);
  store_ = std::make_unique<Engine::ResourceStore>(*components_);
  store_->SetRoot(assetsRoot);
  store_->SetInstallers(*installers_);
  loader_ = std::make_unique<Engine::SceneLoader>(*store_, scenes);
}

// Defined here, where the types the header only declares are complete. Members go in reverse
// order: loader, store, installers, then components.
RunAssets::~RunAssets() = default;

}  // namespace App
