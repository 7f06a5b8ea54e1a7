/*
 * Tests injection into scene components: into copied object trees, through bindings that find or
 * create components, through pools of components, and through a scene context that runs with the
 * loop. Components receive their dependencies by a method call after they exist, so the tests
 * check that this happens before Awake and reaches inactive objects too. The last test follows a
 * scene context through its whole life, from installers and start, through frames, to the
 * unloading of its scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/di/ComponentMemoryPool.h"
#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using Engine::Component;
using Engine::Error;
using Engine::GameObject;
using Engine::Runtime;
using Engine::Scene;
using Engine::Transform;
using namespace Engine::Di;

namespace Game {

using Journal = std::vector<std::string>;

struct FloatingTextGenerator {};
struct LevelReward {
  int multiplier = 1;
};

// A level object: injected through `Constructor`, when the level template is copied.
struct CoinObject : Component {
  // The component already exists when this is called, so the dependencies are kept as pointers
  // that stay null until injection.
  void Constructor(LevelReward& reward, FloatingTextGenerator& texts) {
    levelReward = &reward;
    floatingTexts = &texts;
  }
  LevelReward* levelReward = nullptr;
  FloatingTextGenerator* floatingTexts = nullptr;
};
// A scene component: injected through `Construct`; notes whether it was awake by then.
struct UiSceneController : Component {
  void Construct(Journal& journal) {
    this->journal = &journal;
    // The flag is still false if injection came first, so the text records the actual order of the
    // two calls.
    journal.push_back(awake ? "Construct after Awake" : "Construct before Awake");
  }
  void Awake() override { awake = true; }
  Journal* journal = nullptr;
  bool awake = false;
};
struct HudView : Component {};

// Bound to the lifecycle interfaces in the UI scene; touches its view when disposed.
struct HudController : IInitializable, IDisposable, ITickable {
  using Inject = Deps<HudView&, Journal&>;
  HudController(HudView& view, Journal& journal) : view(view), journal(journal) {}
  void Initialize() override { journal.push_back("HudController Initialize"); }
  void Tick() override { journal.push_back("HudController Tick"); }
  void Dispose() override {
    // Reads the view's life token at the moment of disposal. This shows whether the scene's
    // objects still exist while the controllers are being disposed.
    journal.push_back(std::string("HudController Dispose, view ") + (view.lifeToken()->alive ? "alive" : "gone"));
  }
  HudView& view;
  Journal& journal;
};

struct JournalInstaller : Installer {
  Journal* journal = nullptr;
  // The pointer is dereferenced here, so it has to be set after AddInstaller and before the
  // context starts.
  void InstallBindings(Container& c) override { c.Bind<Journal>().FromInstance(*journal); }
};
struct UiSceneInstaller : Installer {
  void InstallBindings(Container& c) override {
    // The view is looked up in the scene, not made, so it must already be there when the
    // controller is first needed.
    c.Bind<HudView>().FromComponentInHierarchy().AsSingle();
    // The interfaces put the controller on the initialise, tick and dispose lists, so it is made
    // at start without anyone asking for it.
    c.BindInterfacesAndSelfTo<HudController>().AsSingle();
  }
};

struct ShopCell : Component {
  void Construct(LevelReward& reward) { levelReward = &reward; }
  LevelReward* levelReward = nullptr;
  std::string item;
};
struct ShopCellPool : ComponentMemoryPool<std::string, Transform&, ShopCell> {
 protected:
  // Runs on each Spawn with that call's arguments and moves the cell from its waiting place to the
  // requested parent.
  void Reinitialize(std::string item, Transform& parent, ShopCell& cell) override {
    cell.item = std::move(item);
    cell.transform().SetParent(&parent, false);
  }
};
struct ShopCellFactory : Factory<std::string, Transform&, ShopCell> {};

// Stands in for a template copy: a root with a coin on an inactive child.
GameObject& CopyLevelTemplate(Scene& scene) {
  GameObject& root = scene.CreateGameObject("Level");
  GameObject& track = scene.CreateGameObject("Track");
  track.transform().SetParent(&root.transform());
  // Switched off before the coin is added, so that coin sits on an inactive object from the start.
  track.SetActive(false);
  track.AddComponent<CoinObject>();
  root.AddComponent<CoinObject>();
  return root;
}

}  // namespace Game

using namespace Game;

// Shared setup for the scene tests. The members depend on their order: the scene is created from
// the runtime above it, and the container, declared last, is destroyed first, while the runtime
// still exists.
class SceneInjection : public testing::Test {
 protected:
  SceneInjection() {
    InjectorFor<CoinObject>();  // what the component registry does for each registered type
    container.Bind<LevelReward>().AsSingle();
    container.Bind<FloatingTextGenerator>().AsSingle();
  }
  Runtime runtime;
  Scene& scene = runtime.scenes().CreateScene("Game");
  Container container;
};

TEST_F(SceneInjection, ACopiedTemplateHasEveryComponentInjectedInactiveOnesToo) {
  GameObject& level = CopyLevelTemplate(scene);
  container.InjectGameObject(level);
  // The argument `true` includes inactive objects. Without it the coin on the track would be
  // missed and only one would be found.
  std::vector<CoinObject*> coins = level.GetComponentsInChildren<CoinObject>(true);
  ASSERT_EQ(coins.size(), 2u);
  for (CoinObject* coin : coins) {
    EXPECT_EQ(coin->levelReward, &container.Resolve<LevelReward>());
    EXPECT_EQ(coin->floatingTexts, &container.Resolve<FloatingTextGenerator>());
  }
  // A single component through the registered injector, as the template reader does.
  CoinObject& loose = scene.CreateGameObject("Loose").AddComponent<CoinObject>();
  InjectorFor<CoinObject>()(loose, container);
  EXPECT_EQ(loose.levelReward, &container.Resolve<LevelReward>());
}

TEST_F(SceneInjection, BindingsFindMakeOrCopyComponents) {
  // In the hierarchy, inactive objects included; needs a scene context.
  Context project;
  SceneContext ui(scene, project);
  GameObject& hud = scene.CreateGameObject("Hud");
  // Inactive on purpose, so that the lookup must include inactive objects to succeed.
  hud.SetActive(false);
  HudView& view = hud.AddComponent<HudView>();
  ui.GetContainer().Bind<HudView>().FromComponentInHierarchy().AsSingle();
  EXPECT_EQ(&ui.GetContainer().Resolve<HudView>(), &view);
  // The same binding in a plain container is accepted; the error comes only when it is resolved,
  // since there is no scene to search.
  container.Bind<HudView>().FromComponentInHierarchy().AsSingle();
  try {
    container.Resolve<HudView>();
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("needs a scene context"), std::string::npos);
  }

  // On a new object, injected before it wakes.
  Journal journal;
  container.Bind<Journal>().FromInstance(journal);
  container.Bind<UiSceneController>().FromNewComponentOnNewGameObject().AsSingle();
  UiSceneController& made = container.Resolve<UiSceneController>();
  EXPECT_TRUE(made.awake);
  // A single entry means that the component was injected once, and the check above shows that it
  // did wake afterwards.
  EXPECT_EQ(journal, Journal{"Construct before Awake"});
  // The new object takes the full name of the component type, namespace included.
  EXPECT_EQ(made.gameObject().name(), "Game::UiSceneController");

  // The component of a new object tree (a template copy), the whole tree injected.
  container.Bind<CoinObject>().FromComponentInNewObject([&](Container&) -> GameObject& {
    return CopyLevelTemplate(scene);
  }).AsSingle();
  // The tree holds two coins, one on the root and one on the track. The binding yields the root's,
  // and the loop below checks that both were injected.
  CoinObject& coin = container.Resolve<CoinObject>();
  EXPECT_EQ(coin.gameObject().name(), "Level");
  for (CoinObject* each : coin.gameObject().GetComponentsInChildren<CoinObject>(true))
    EXPECT_EQ(each->levelReward, &container.Resolve<LevelReward>());
}

TEST_F(SceneInjection, PooledComponentsWaitInactiveUnderTheHolderAndAFactorySpawnsThem) {
  GameObject& holder = scene.CreateGameObject("ObjectPool");
  GameObject& page = scene.CreateGameObject("Page");
  // The function runs once per prewarmed cell and parents it to the holder, so two children appear
  // there. It leaves the cells active; the pool is what switches them off.
  container.BindMemoryPool<ShopCellPool>().WithInitialSize(2).FromComponentInNewObject([&](Container&) -> GameObject& {
    GameObject& cell = scene.CreateGameObject("Cell");
    cell.transform().SetParent(&holder.transform());
    cell.AddComponent<ShopCell>();
    return cell;
  });
  // Create now spawns from the pool instead of making a new cell. The result is a plain pointer,
  // and the cell goes back through Despawn.
  container.BindFactory<ShopCellFactory>().FromPool<ShopCellPool>();
  ShopCellPool& pool = container.Resolve<ShopCellPool>();
  EXPECT_EQ(holder.transform().childCount(), 2);
  EXPECT_FALSE(holder.transform().GetChild(0)->gameObject().activeSelf());

  ShopCell* cell = container.Resolve<ShopCellFactory>().Create("hat", page.transform());
  EXPECT_EQ(cell->item, "hat");
  EXPECT_EQ(cell->transform().parent(), &page.transform());
  EXPECT_TRUE(cell->gameObject().activeSelf());
  EXPECT_EQ(cell->levelReward, &container.Resolve<LevelReward>());  // injected when made

  pool.Despawn(*cell);
  // ShopCellPool has no despawn hook of its own, so the return to the holder is the work of the
  // base pool.
  EXPECT_EQ(cell->transform().parent(), &holder.transform());
  EXPECT_FALSE(cell->gameObject().activeSelf());

  // A pooled object destroyed by its scene is forgotten, not handed out again.
  Engine::DestroyImmediate(&cell->gameObject());
  // Of the two prewarmed cells, one was destroyed, so the total drops from 2 to 1.
  EXPECT_EQ(pool.NumTotal(), 1u);
  ShopCell& next = pool.Spawn("cap", page.transform());
  EXPECT_EQ(next.item, "cap");
  // The total stays at 1 because this Spawn used the remaining prewarmed cell and made no new one.
  EXPECT_EQ(pool.NumTotal(), 1u);
}

TEST(SceneContext, InjectsItsSceneTicksWithTheLoopAndDisposesBeforeTheSceneIsGone) {
  Runtime runtime;
  Journal journal;
  // Prepares the injector for this component type before the scene context starts and injects the
  // scene.
  InjectorFor<UiSceneController>();
  ProjectContext project;
  project.AddInstaller<JournalInstaller>().journal = &journal;
  project.Start();

  Scene& ui = runtime.scenes().CreateScene("Ui");
  GameObject& hud = ui.CreateGameObject("Hud");
  hud.AddComponent<HudView>();
  GameObject& menu = ui.CreateGameObject("Menu");
  // While the menu is inactive its controller does not wake, so injection at start still comes
  // before Awake.
  menu.SetActive(false);
  UiSceneController& controller = menu.AddComponent<UiSceneController>();

  SceneContext& context = SceneContext::Create(ui, project);
  context.AddInstaller<UiSceneInstaller>();
  context.Start();
  EXPECT_EQ(controller.journal, &journal);  // the scene's inactive component was injected
  // Scene components are injected before the controllers are initialised, so Initialize can count
  // on them being ready.
  EXPECT_EQ(journal, (Journal{"Construct before Awake", "HudController Initialize"}));

  journal.clear();
  // One tick per frame: the started context runs with the loop and nobody calls its lists by hand.
  runtime.loop().RunFrames(2);
  EXPECT_EQ(journal, (Journal{"HudController Tick", "HudController Tick"}));

  journal.clear();
  runtime.scenes().UnloadScene(ui);
  // Unloading disposes the context first, so the controller can still touch its view.
  EXPECT_EQ(journal, Journal{"HudController Dispose, view alive"});
  runtime.loop().RunFrames(1);  // the hooks left with the context
  // The only entry is the one from disposal; a leftover hook would have added a tick.
  EXPECT_EQ(journal.size(), 1u);
}
