#include "DataFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace DataTest;

namespace {

const char* kProject = R"({
  "installers": [{"type": "WalletInstaller", "fields": {"startCoins": 30}}],
  "objects": [{"name": "Broadcaster", "components": [{"type": "Body"}]}]
})";

// The game scene: an installer with an asset field and a field pointing at a component of the
// scene, a root object made from a template, and a HUD whose dependencies come from the context.
const char* kGame = R"({
  "installers": [{"type": "HudInstaller", "fields": {"tuning": "GameTuning", "stick": "Camera/Rig"}}],
  "objects": [
    {"name": "Camera", "children": [{"name": "Rig", "components": [{"type": "Stick", "fields": {"length": 2}}]}]},
    {"name": "Hud", "components": [{"type": "Hud"}]},
    {"template": "Coin", "position": [0, 0, 3]}
  ]
})";

}  // namespace

struct SceneFileTest : DataFixture {
  SceneManager& scenes = runtime.scenes();
  std::unique_ptr<SceneLoader> loader;

  SceneFileTest() {
    Put("ProjectContext.json", kProject);
    Put("scenes/Game.json", kGame);
    Put("settings/GameTuning.json", R"({"Lives": 5})");
    Put("templates/Coin.json",
        R"({"components": [{"type": "Spinner", "fields": {"model": "Model"}}], "children": [{"name": "Model"}]})");
    loader = std::make_unique<SceneLoader>(store, scenes);
  }
};

TEST_F(SceneFileTest, LoadSceneBuildsObjectsRunsInstallersWithTheirFieldsAndInjectsTheScene) {
  loader->StartProject();
  Scene& game = scenes.LoadScene("Game");
  ASSERT_EQ(game.GetRootGameObjects().size(), 3u);
  GameObject* camera = game.GetRootGameObjects()[0];
  EXPECT_EQ(camera->name(), "Camera");

  Di::Context* context = loader->ContextOf(game);
  ASSERT_NE(context, nullptr);
  Di::Container& container = context->GetContainer();
  // The installer's fields: the record from the store and the scene's own component.
  EXPECT_EQ(&container.Resolve<Tuning>(), store.Load<Tuning>("GameTuning").get());
  EXPECT_EQ(&container.Resolve<Stick>(), camera->transform().Find("Rig")->gameObject().GetComponent<Stick>());
  EXPECT_EQ(container.Resolve<Stick>().length, 2.0f);
  EXPECT_EQ(&container.Resolve<ResourceStore>(), &store);  // from the project context

  // The HUD was injected from the scene context and, through it, the project context.
  Hud* hud = game.GetRootGameObjects()[1]->GetComponent<Hud>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->tuning->Lives, 5);
  ASSERT_NE(hud->wallet, nullptr);
  EXPECT_EQ(hud->wallet->coins, 30);
  // Injected before it woke, and awake before the context's services were initialised.
  EXPECT_TRUE(hud->injectedBeforeAwake);
  EXPECT_EQ(&container.Resolve<Hud>(), hud);
  EXPECT_TRUE(container.Resolve<HudWatcher>().hudAwakeAtInitialize);

  // A root made from a template keeps its own references.
  GameObject* coin = game.GetRootGameObjects()[2];
  EXPECT_EQ(coin->GetComponent<Spinner>()->model, coin->transform().Find("Model"));
  EXPECT_EQ(coin->transform().position(), Vector3(0, 0, 3));
}

TEST_F(SceneFileTest, ProjectObjectsOutliveSceneChangesAndScenesCanSeeAParentScene) {
  loader->StartProject();
  Put("scenes/Ui.json", R"({"parent": "Game", "objects": [{"name": "Hud", "components": [{"type": "Hud"}]}]})");
  scenes.LoadScene("Game");
  Scene& ui = scenes.LoadScene("Ui", LoadSceneMode::Additive);
  // Tuning is bound only in the game scene's context; the UI scene's context sees it.
  EXPECT_EQ(ui.GetRootGameObjects()[0]->GetComponent<Hud>()->tuning->Lives, 5);

  Scene& again = scenes.LoadScene("Game");  // single: the UI scene goes
  EXPECT_EQ(scenes.GetSceneByName("Ui"), nullptr);
  EXPECT_NE(loader->ContextOf(again), nullptr);
  Scene* kept = scenes.GetSceneByName("DontDestroyOnLoad");
  ASSERT_NE(kept, nullptr);
  GameObject* broadcaster = kept->GetRootGameObjects()[0];
  EXPECT_EQ(broadcaster->name(), "Broadcaster");
  // Project objects are injected from the project context before they wake.
  Body* body = broadcaster->GetComponent<Body>();
  EXPECT_EQ(body->wallet, &loader->project()->GetContainer().Resolve<Wallet>());
  EXPECT_TRUE(body->awakeSawWallet);
}

TEST_F(SceneFileTest, ScenesThatCannotLoadFailWithoutLeavingAHalfMadeScene) {
  loader->StartProject();
  EXPECT_THROW(scenes.LoadScene("Nowhere"), Error);

  Put("scenes/Broken.json", R"({"installers": [{"type": "HudInstaller", "fields": {"stick": "Camera/Rig"}}],
                                "objects": [{"name": "Camera"}]})");
  EXPECT_EQ(FaultOf([&] { scenes.LoadScene("Broken", LoadSceneMode::Additive); }),
            "scenes/Broken.json: /installers/0/fields/stick: expected the path of an object in this scene "
            "(\"Camera/Rig\": no \"Rig\" under \"Camera\")");
  EXPECT_EQ(scenes.GetSceneByName("Broken"), nullptr);

  Put("scenes/Ui.json", R"({"parent": "Game"})");
  EXPECT_THROW(scenes.LoadScene("Ui", LoadSceneMode::Additive), Error);  // its parent scene is not loaded
  EXPECT_EQ(scenes.GetSceneByName("Ui"), nullptr);

  Put("scenes/Odd.json", R"({"installers": [{"type": "SettingsInstaller"}], "object": []})");
  EXPECT_EQ(FaultOf([&] { scenes.LoadScene("Odd", LoadSceneMode::Additive); }),
            "scenes/Odd.json: /object: expected a key of a scene (one of: parent, installers, objects)");
  Put("scenes/Odd.json", R"({"installers": [{"type": "SettingsInstaller"}]})");
  EXPECT_EQ(FaultOf([&] { scenes.LoadScene("Odd", LoadSceneMode::Additive); }),
            "scenes/Odd.json: /installers/0/type: expected a registered installer type (got \"SettingsInstaller\"; "
            "known: HudInstaller, WalletInstaller)");
}

TEST_F(SceneFileTest, AMissingBindingStopsTheLoadWithTheContainersError) {
  // An empty project context: nothing binds the Wallet the HUD asks for.
  Put("ProjectContext.json", "{}");
  loader->StartProject();
  EXPECT_THROW(scenes.LoadScene("Game"), Error);
  EXPECT_EQ(scenes.GetSceneByName("Game"), nullptr);
}
