// Splash, then loading, which brings in the game and UI scenes side by side and leaves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/scenes/LoadingBarWidget.h"
#include "app/scenes/LoadingSceneInstaller.h"
#include "app/scenes/SceneComponents.h"
#include "app/scenes/SceneLoader.h"
#include "app/scenes/SplashSceneInstaller.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiComponents.h"

namespace {

// Binds the scene loader, as the project context does.
struct SceneLoaderInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override { c.Bind<Core::Scenes::SceneLoader>().AsSingle(); }
};

// The four scenes as files: the loading scene's bar fills in half a second.
struct SceneFlowTest : ::testing::Test {
  SceneFlowTest() {
    Engine::RegisterEngineComponents(components);
    Engine::Ui::RegisterUiComponents(components);
    Core::Scenes::RegisterSceneComponents(components);
    installers.Register<SceneLoaderInstaller>("SceneLoaderInstaller");
    installers.Register<Core::Scenes::SplashSceneInstaller>("SplashSceneInstaller");
    installers.Register<Core::Scenes::LoadingSceneInstaller>("LoadingSceneInstaller");
    store.SetInstallers(installers);
    files->Set("ProjectContext.json", R"({"installers": [{"type": "SceneLoaderInstaller"}]})");
    files->Set("scenes/Splash.json", R"({"installers": [{"type": "SplashSceneInstaller"}]})");
    files->Set("scenes/Loading.json", R"({
      "installers": [{"type": "LoadingSceneInstaller", "fields": {"loadingBarWidget": "Bar"}}],
      "objects": [{"name": "Bar", "components": [
        {"type": "Slider"},
        {"type": "LoadingBarWidget", "fields": {"fillingAnimationDuration": 0.5, "slider": "Bar"}}]}]})");
    files->Set("scenes/Game.json", R"({"objects": [{"name": "World"}]})");
    files->Set("scenes/Ui.json", R"({"objects": [{"name": "Hud"}]})");
    loader.StartProject();
    scenes.OnSceneLoaded.Join([this](Engine::Scene& s) { loadedAt[s.name()] = Engine::Time::time(); });
    scenes.OnSceneUnloaded.Join([this](Engine::Scene& s) { unloadedAt[s.name()] = Engine::Time::time(); });
  }

  void Frame() { runtime.loop().Frame(1.0 / 60.0); }
  void RunUntil(double seconds) {
    while (Engine::Time::Mutable().time + 1e-9 < seconds) Frame();
  }
  float Bar() {
    Engine::Scene* loading = scenes.GetSceneByName("Loading");
    auto* slider = loading ? loading->FindObjectOfType<Engine::Ui::Slider>() : nullptr;
    return slider ? slider->value() : -1.0f;
  }

  Engine::Runtime runtime;
  Engine::SceneManager& scenes = runtime.scenes();
  Engine::ComponentRegistry components;
  Engine::InstallerRegistry installers;
  std::shared_ptr<Engine::MemoryAssetFiles> files = std::make_shared<Engine::MemoryAssetFiles>();
  Engine::ResourceStore store{components, files};
  Engine::SceneLoader loader{store, scenes};
  std::map<std::string, float> loadedAt, unloadedAt;
};

}  // namespace

TEST_F(SceneFlowTest, LoadingBringsInGameAndUiTogetherWaitsASecondFillsTheBarAndLeaves) {
  scenes.LoadScene("Splash");
  EXPECT_EQ(scenes.GetSceneByName("Loading"), nullptr);  // the switch waits for the frame

  // The loading scene replaces the splash scene in the first frame, and its bar heads for 0.9.
  Frame();
  EXPECT_EQ(scenes.GetSceneByName("Splash"), nullptr);
  ASSERT_NE(scenes.GetSceneByName("Loading"), nullptr);

  // Both scenes are ready at their first check: both are let in, in the same frame.
  RunUntil(0.3);
  ASSERT_TRUE(loadedAt.count("Game") && loadedAt.count("Ui"));
  EXPECT_EQ(loadedAt["Game"], loadedAt["Ui"]);
  EXPECT_LT(loadedAt["Game"] - loadedAt["Loading"], 0.05f);
  RunUntil(0.7);
  EXPECT_FLOAT_EQ(Bar(), 0.9f);

  // One second after both are in, the bar fills; once full, the loading scene unloads itself.
  const float bothIn = loadedAt["Game"];
  RunUntil(bothIn + 0.98);
  EXPECT_FLOAT_EQ(Bar(), 0.9f);
  RunUntil(bothIn + 1.3);
  EXPECT_GT(Bar(), 0.9f);
  EXPECT_FALSE(unloadedAt.count("Loading"));
  RunUntil(bothIn + 2.0);
  ASSERT_TRUE(unloadedAt.count("Loading"));
  EXPECT_NEAR(unloadedAt["Loading"], bothIn + 1.5f, 0.05f);
  EXPECT_EQ(scenes.GetSceneByName("Loading"), nullptr);
  EXPECT_NE(scenes.GetSceneByName("Game"), nullptr);
  EXPECT_NE(scenes.GetSceneByName("Ui"), nullptr);
  EXPECT_FALSE(unloadedAt.count("Game") || unloadedAt.count("Ui"));
}

TEST_F(SceneFlowTest, ASceneThatCannotBeLoadedStopsTheFlowWithTheBarAtNinetyAndTheLoadingSceneKept) {
  files->Remove("scenes/Ui.json");
  Engine::LogCapture log;
  scenes.LoadScene("Loading");
  RunUntil(4.0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"Ui\" could not be loaded"));
  EXPECT_FLOAT_EQ(Bar(), 0.9f);
  EXPECT_NE(scenes.GetSceneByName("Loading"), nullptr);
  EXPECT_NE(scenes.GetSceneByName("Game"), nullptr);  // the other load went its way
  EXPECT_EQ(scenes.GetSceneByName("Ui"), nullptr);
}
