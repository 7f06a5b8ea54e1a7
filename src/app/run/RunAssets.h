#pragma once
#include <filesystem>
#include <memory>

namespace Engine {
class ComponentRegistry;
class InstallerRegistry;
class ResourceStore;
class SceneLoader;
class SceneManager;
}  // namespace Engine

namespace App {

/// The designer-data front end of a run: every component and installer type the game's files
/// may name, the resource store over the assets folder, and the scene loader that builds
/// contexts and scenes from it. Frame thread only; the scene manager must outlive it.
class RunAssets {
 public:
  RunAssets(const std::filesystem::path& assetsRoot, Engine::SceneManager& scenes);
  ~RunAssets();
  RunAssets(const RunAssets&) = delete;
  RunAssets& operator=(const RunAssets&) = delete;

  Engine::ResourceStore& store() { return *store_; }
  Engine::SceneLoader& loader() const { return *loader_; }

 private:
  std::unique_ptr<Engine::ComponentRegistry> components_;
  std::unique_ptr<Engine::InstallerRegistry> installers_;
  std::unique_ptr<Engine::ResourceStore> store_;
  std::unique_ptr<Engine::SceneLoader> loader_;
};

}  // namespace App
