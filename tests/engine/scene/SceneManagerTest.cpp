#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {
struct SceneManagerTest : ::testing::Test {
  Runtime runtime;
  SceneManager& scenes = runtime.scenes();
  void SetUp() override {
    scenes.SetSceneSource([](const std::string& name, Scene& scene) {
      if (name != "Game" && name != "Ui") return false;
      scene.CreateGameObject(name + "Root");
      return true;
    });
  }
};
}  // namespace

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
  Scene& first = scenes.LoadScene("Game");
  GameObject& keeper = first.CreateGameObject("Broadcaster");
  DontDestroyOnLoad(keeper);
  Handle<GameObject> root(first.GetRootGameObjects().front());
  runtime.loop().RunFrames(10, 0.1);
  scenes.LoadScene("Ui");
  EXPECT_FALSE(root);
  EXPECT_EQ(scenes.GetSceneByName("Game"), nullptr);
  EXPECT_EQ(keeper.scene()->name(), "DontDestroyOnLoad");
  EXPECT_EQ(scenes.activeScene()->name(), "Ui");
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6f);
}

// Objects made before any scene loads (the project's) land in a scene made on demand. Moved out
// to stay, they leave it empty: the first load drops it without an unload, as it never loaded.
// Still holding an object, it is unloaded like any scene, and its object goes with it.
struct SceneMadeOnDemand : SceneManagerTest, ::testing::WithParamInterface<bool> {};

TEST_P(SceneMadeOnDemand, GoesUnannouncedOnlyWhenNothingIsLeftInIt) {
  const bool emptied = GetParam();
  std::vector<std::string> unloaded;
  scenes.OnSceneUnloaded.Join([&](Scene& s) { unloaded.push_back(s.name()); });
  GameObject& kept = scenes.ActiveOrDefault().CreateGameObject("Broadcaster");
  Handle<GameObject> left(&scenes.ActiveOrDefault().CreateGameObject("Left"));
  EXPECT_EQ(scenes.activeScene()->name(), "Untitled");
  DontDestroyOnLoad(kept);
  if (emptied) DontDestroyOnLoad(*left.Get());

  scenes.LoadScene("Game");
  EXPECT_EQ(scenes.GetSceneByName("Untitled"), nullptr);
  EXPECT_EQ(unloaded, emptied ? std::vector<std::string>{} : std::vector<std::string>{"Untitled"});
  EXPECT_EQ(static_cast<bool>(left), emptied) << "a kept object stays, one left behind goes";
  EXPECT_EQ(kept.scene()->name(), "DontDestroyOnLoad");
  EXPECT_EQ(scenes.activeScene()->name(), "Game");

  // Made again once nothing is active, and left empty, it goes unannounced too.
  scenes.UnloadScene(*scenes.GetSceneByName("Game"));
  EXPECT_EQ(scenes.ActiveOrDefault().name(), "Untitled");
  scenes.LoadScene("Ui");
  EXPECT_EQ(unloaded.back(), "Game");
  EXPECT_EQ(scenes.GetSceneByName("Untitled"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EmptiedOrNot, SceneMadeOnDemand, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Emptied" : "StillHolding"; });

TEST_F(SceneManagerTest, AdditiveLoadsSitSideBySideAndUnloadAlone) {
  scenes.LoadScene("Game");
  Scene& ui = scenes.LoadScene("Ui", LoadSceneMode::Additive);
  EXPECT_EQ(scenes.activeScene()->name(), "Game");
  bool unloading = false;
  ui.OnUnloading.Join([&](Scene&) { unloading = true; });
  scenes.UnloadScene(ui);
  EXPECT_TRUE(unloading);
  EXPECT_EQ(scenes.sceneCount(), 1);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnTheFrameAndUnknownScenesFail) {
  Async<Scene*> ok = scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
  Async<Scene*> bad = scenes.LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
  EXPECT_FALSE(ok.IsDone());
  runtime.loop().Frame(0.0);
  ASSERT_TRUE(ok.IsDone());
  EXPECT_EQ(ok.Result()->name(), "Game");
  ASSERT_TRUE(bad.IsFailed());
  EXPECT_NE(bad.ErrorText().find("Nowhere"), std::string::npos);
  EXPECT_EQ(scenes.GetSceneByName("Nowhere"), nullptr);
}

TEST_F(SceneManagerTest, ABackgroundLoadHeldBackWaitsAtNinetyPercentUntilItMayActivate) {
  SceneLoadOperation load = scenes.BeginLoadScene("Game", LoadSceneMode::Additive);
  load.SetAllowSceneActivation(false);
  EXPECT_EQ(load.progress(), 0.0f);

  // Ready in the first frame, and it stays ready, unbuilt, for as long as it is held.
  runtime.loop().RunFrames(3);
  EXPECT_FLOAT_EQ(load.progress(), 0.9f);
  EXPECT_FALSE(load.isDone());
  EXPECT_EQ(scenes.GetSceneByName("Game"), nullptr);

  // Allowed: built in the next frame, and the completion carries the scene.
  load.SetAllowSceneActivation(true);
  EXPECT_EQ(scenes.GetSceneByName("Game"), nullptr);
  runtime.loop().Frame(1.0 / 60.0);
  ASSERT_TRUE(load.isDone());
  EXPECT_EQ(load.progress(), 1.0f);
  Scene* game = scenes.GetSceneByName("Game");
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(load.completion().IsDone());
  EXPECT_EQ(load.completion().Result(), game);
}

TEST_F(SceneManagerTest, ABackgroundLoadOfAnUnknownSceneFailsWhenItActivates) {
  SceneLoadOperation load = scenes.BeginLoadScene("Nowhere", LoadSceneMode::Additive);
  runtime.loop().Frame(1.0 / 60.0);
  EXPECT_TRUE(load.isDone());
  ASSERT_TRUE(load.completion().IsFailed());
  EXPECT_NE(load.completion().ErrorText().find("Nowhere"), std::string::npos);
  EXPECT_LT(load.progress(), 1.0f);
}

TEST_F(SceneManagerTest, ParentingIntoAnotherSceneMovesTheObject) {
  Scene& game = scenes.LoadScene("Game");
  Scene& ui = scenes.LoadScene("Ui", LoadSceneMode::Additive);
  GameObject& go = ui.CreateGameObject("Moved");
  go.transform().SetParent(&game.GetRootGameObjects().front()->transform());
  EXPECT_EQ(go.scene(), &game);
  EXPECT_EQ(ui.objectCount(), 1u);
}

TEST_F(SceneManagerTest, CountsObjectsMadeAndDestroyedWholeSubtreesOnce) {
  Scene& game = scenes.LoadScene("Game");  // its source makes one root
  EXPECT_EQ(scenes.objectsMade(), 1u);
  GameObject& parent = game.CreateGameObject("Parent");
  GameObject& child = game.CreateGameObject("Child");
  child.transform().SetParent(&parent.transform());
  GameObject& loose = game.CreateGameObject("Loose");
  EXPECT_EQ(scenes.objectsMade(), 4u);

  // a deferred destroy counts when it happens, at the end of the frame; the child goes with it
  Destroy(&parent);
  Destroy(&child);  // already inside the parent's subtree: not counted twice
  EXPECT_EQ(scenes.objectsDestroyed(), 0u);
  runtime.loop().Frame(0.0);
  EXPECT_EQ(scenes.objectsDestroyed(), 2u);

  DestroyImmediate(&loose);
  EXPECT_EQ(scenes.objectsDestroyed(), 3u);
  scenes.LoadScene("Ui");  // unloading Game destroys its root
  EXPECT_EQ(scenes.objectsDestroyed(), 4u);
  EXPECT_EQ(scenes.objectsMade(), 5u);
}

// A button is looked up by name among what a player can see: a hidden copy of the same name, or
// one under a hidden panel, is passed over for a visible one later in the hierarchy.
TEST_F(SceneManagerTest, FindActiveObjectSkipsHiddenObjectsAndWhatIsUnderThem) {
  Scene& ui = scenes.LoadScene("Ui");
  GameObject& panel = ui.CreateGameObject("Panel");
  GameObject& hiddenChild = ui.CreateGameObject("Continue");
  hiddenChild.transform().SetParent(&panel.transform());
  panel.SetActive(false);
  GameObject& hiddenTwin = ui.CreateGameObject("Continue");
  hiddenTwin.SetActive(false);
  GameObject& window = ui.CreateGameObject("Window");
  GameObject& shown = ui.CreateGameObject("Continue");
  shown.transform().SetParent(&window.transform());

  EXPECT_EQ(ui.FindActiveObject("Continue"), &shown);
  window.SetActive(false);
  EXPECT_EQ(ui.FindActiveObject("Continue"), nullptr);
  EXPECT_EQ(ui.FindActiveObject("UiRoot"), ui.GetRootGameObjects().front());
}
