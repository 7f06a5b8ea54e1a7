/*
 * Tests the order in which a container makes, initialises, ticks, disposes and destroys its
 * objects, and how contexts run installers on top of that. The test objects write each event into
 * a shared journal, which is compared with the exact sequence expected. One mixed set of bindings
 * serves both the start and the teardown tests, while the tick tests use small lists of their own.
 * Journals and log captures are declared before the container, because its destruction still
 * writes to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/di/ProjectContext.h"

using Engine::Error;
using Engine::LogCapture;
using Engine::LogLevel;
using namespace Engine::Di;

namespace Game {

// Every object writes what happens to it into one journal, so a test can read the order.
using Journal = std::vector<std::string>;

struct Service {
  // Note reads the members, which are set by the time the body runs; the parameter `name` has been
  // moved from by then. As this is the base constructor, "make" is written before any derived
  // constructor body runs.
  Service(Journal& journal, std::string name) : journal(journal), name(std::move(name)) { Note("make"); }
  virtual ~Service() { Note("destroy"); }
  void Note(const std::string& what) { journal.push_back(what + " " + name); }
  Journal& journal;
  std::string name;
};

struct SceneLoader : Service {
  using Inject = Deps<Journal&>;
  explicit SceneLoader(Journal& j) : Service(j, "SceneLoader") {}
};
struct QualityController : Service, IInitializable {
  using Inject = Deps<Journal&>;
  explicit QualityController(Journal& j) : Service(j, "QualityController") {}
  void Initialize() override { Note("init"); }
};
struct FirebaseService : Service, IInitializable, IDisposable {
  using Inject = Deps<Journal&>;
  explicit FirebaseService(Journal& j) : Service(j, "FirebaseService") {}
  void Initialize() override { Note("init"); }
  void Dispose() override { Note("dispose"); }
};
// Bound before FirebaseService, which it needs: it is made second but initialised first.
struct AppController : Service, IInitializable, IDisposable {
  using Inject = Deps<Journal&, FirebaseService&>;
  AppController(Journal& j, FirebaseService&) : Service(j, "AppController") {}
  void Initialize() override { Note("init"); }
  // The note comes before the throw, so the journal shows that disposal was tried even though it
  // fails.
  void Dispose() override {
    Note("dispose");
    throw Error("save failed");
  }
};
struct InputHandler : Service, ITickable, ILateTickable {
  using Inject = Deps<Journal&>;
  explicit InputHandler(Journal& j) : Service(j, "InputHandler") {}
  void Tick() override { Note("tick"); }
  void LateTick() override { Note("late"); }
};
struct FrameEventsBroadcaster : Service, ITickable, IFixedTickable {
  using Inject = Deps<Journal&>;
  explicit FrameEventsBroadcaster(Journal& j) : Service(j, "FrameEventsBroadcaster") {}
  void Tick() override { Note("tick"); }
  void FixedTick() override { Note("fixed"); }
};
struct AdsService : Service {
  using Inject = Deps<Journal&>;
  explicit AdsService(Journal& j) : Service(j, "AdsService") {}
};

struct DataContainer {
  std::vector<std::string> records;
};
struct SaveSystemInstaller : Installer {
  void InstallBindings(Container& c) override { c.Bind<DataContainer>().AsSingle(); }
};
// Registers a record while it installs, as the save-registering installers do.
struct GameSavesInstaller : Installer {
  // Resolve makes the DataContainer during installation, so the installer that binds it has to be
  // added earlier.
  void InstallBindings(Container& c) override { c.Resolve<DataContainer>().records.push_back("LevelProgressData"); }
};
struct BrokenInstaller : Installer {
  // Nothing in its context binds SceneLoader, so this throws while the context is starting.
  void InstallBindings(Container& c) override { c.Resolve<SceneLoader>(); }
};

}  // namespace Game

using namespace Game;

namespace {

// The project composition in binding order: lazy, eager, via lists and plain singles mixed.
void BindProject(Container& c, Journal& journal) {
  // The container hands out the test's own journal, so the entries can still be read after the
  // container is gone.
  c.Bind<Journal>().FromInstance(journal);
  c.Bind<SceneLoader>().AsSingle();                                  // lazy: never made
  c.BindInterfacesAndSelfTo<AppController>().AsSingle().NonLazy();  // eager
  c.Bind<AdsService>().AsSingle().NonLazy();                         // eager, on no list
  c.BindInterfacesTo<QualityController>().AsSingle();                // via lists
  c.BindInterfacesAndSelfTo<FirebaseService>().AsSingle();           // via lists, made earlier as a dependency
  c.BindInterfacesTo<InputHandler>().AsTransient();                  // via lists: one object, kept by the lists
}

}  // namespace

TEST(ContainerLifecycle, StartMakesEagerAndListedObjectsThenInitialisesInBindingOrder) {
  Journal journal;
  // Locals are destroyed in reverse order, so a capture declared ahead of the container is still
  // there when the container's teardown logs the failure.
  LogCapture log;  // AppController's failing Dispose at the end
  Container c;
  BindProject(c, journal);
  c.Start();
  // AppController is the first eager binding, but its constructor takes FirebaseService, so that
  // one is made before it. Initialisation goes by binding instead: AppController,
  // QualityController, then FirebaseService. SceneLoader is absent because nothing asks for it.
  EXPECT_EQ(journal, (Journal{"make FirebaseService", "make AppController", "make AdsService",
                              "make QualityController", "make InputHandler", "init AppController",
                              "init QualityController", "init FirebaseService"}));
}

// Two different orders are at work here. Disposal reverses the bindings and destruction reverses
// the making. FirebaseService was bound after AppController but made before it, so it is disposed
// first and destroyed last.
TEST(ContainerLifecycle, DisposalRunsInReverseBindingOrderThenObjectsDieNewestFirst) {
  Journal journal;
  LogCapture log;
  {
    // The inner scope ends the container's life before the journal is compared.
    Container c;
    BindProject(c, journal);
    c.Start();
    // Drops the make and init entries, so that only the teardown remains to compare.
    journal.clear();
  }
  // AppController's failing Dispose is logged and FirebaseService is still disposed.
  EXPECT_EQ(journal, (Journal{"dispose FirebaseService", "dispose AppController", "destroy InputHandler",
                              "destroy QualityController", "destroy AdsService", "destroy AppController",
                              "destroy FirebaseService"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "save failed"));
}

TEST(ContainerLifecycle, TickListsRunInBindingOrderAndAcceptRunTimeEntries) {
  Journal journal;
  Container c;
  c.Bind<Journal>().FromInstance(journal);
  c.BindInterfacesTo<FrameEventsBroadcaster>().AsSingle();
  c.BindInterfacesTo<InputHandler>().AsSingle();
  c.Start();
  TickLists& ticks = c.Resolve<TickLists>();
  // The lists can be injected like any other dependency, and they are the same object that the
  // container itself exposes.
  EXPECT_EQ(&ticks, &c.Ticks());
  journal.clear();
  ticks.Tick();
  ticks.FixedTick();
  ticks.LateTick();
  // Each object appears only in the passes whose interface it implements: InputHandler has no
  // fixed tick and the broadcaster has no late tick.
  EXPECT_EQ(journal, (Journal{"tick FrameEventsBroadcaster", "tick InputHandler", "fixed FrameEventsBroadcaster",
                              "late InputHandler"}));

  // A level's player controller joins all three lists at run time and leaves them again.
  struct PlayerController : ITickable, IFixedTickable, ILateTickable {
    // One counter serves all three methods, so a full round of passes adds exactly 3.
    int ticks = 0;
    void Tick() override { ++ticks; }
    void FixedTick() override { ++ticks; }
    void LateTick() override { ++ticks; }
  } player;
  // A single Add enters the object in every list whose interface it has. The tick list goes from 2
  // to 3 and the fixed list from 1 to 2.
  ticks.Add(player);
  // A second Add is refused, and the counts below show that it leaves no duplicate behind.
  EXPECT_THROW(ticks.Add(player), Error);
  EXPECT_EQ(ticks.TickCount(), 3u);
  EXPECT_EQ(ticks.FixedTickCount(), 2u);
  ticks.Tick();
  ticks.FixedTick();
  ticks.LateTick();
  EXPECT_EQ(player.ticks, 3);
  ticks.Remove(player);
  // The count stays at 3 after this pass, so a single Remove took the player off the tick list,
  // and the late list is back to 1 as well.
  ticks.Tick();
  EXPECT_EQ(player.ticks, 3);
  EXPECT_EQ(ticks.LateTickCount(), 1u);
}

TEST(ContainerLifecycle, ATickMayChangeTheListAndAFailingEntryStopsOnlyItself) {
  struct Entry : ITickable {
    std::function<void()> action;
    int ticks = 0;
    // The count goes up before the action runs, so an entry that throws still counts as ticked. An
    // entry without an action just counts.
    void Tick() override {
      ++ticks;
      if (action) action();
    }
  };
  TickLists lists;
  Entry failing, remover, removed, added;
  failing.action = [] { throw std::runtime_error("tick failed"); };
  // Runs in the middle of a pass, when it is the remover's turn and `removed` is next in line.
  // Both changes therefore hit the list while it is being walked.
  remover.action = [&] {
    lists.Remove(removed);
    lists.Add(added);
  };
  lists.Add(failing);
  lists.Add(remover);
  lists.Add(removed);
  // Catches the error that Tick logs for the failing entry; the exception itself does not leave
  // Tick.
  LogCapture log;
  lists.Tick();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "tick failed"));
  EXPECT_EQ(remover.ticks, 1);
  EXPECT_EQ(removed.ticks, 0);  // removed before its turn
  EXPECT_EQ(added.ticks, 0);    // joins from the next pass
  lists.Tick();
  EXPECT_EQ(added.ticks, 1);
  // The three are failing, remover and added. A throw does not take an entry off the list, and the
  // remover's action, which runs again in the second pass, does not enter `added` twice.
  EXPECT_EQ(lists.TickCount(), 3u);
}

TEST(Context, RunsInstallersInOrderAndSceneContextsSeeTheProject) {
  Journal journal;
  ProjectContext project;
  // The order matters: the second installer resolves what this one binds, and does so while
  // installing.
  project.AddInstaller<SaveSystemInstaller>();
  project.AddInstaller<GameSavesInstaller>();
  project.Start();
  EXPECT_EQ(project.GetContainer().Resolve<DataContainer>().records, std::vector<std::string>{"LevelProgressData"});

  {
    // With the project as its parent, the scene finds bindings there that it lacks itself.
    Context scene(&project);
    struct GameSceneInstaller : Installer {
      Journal* journal = nullptr;  // a designer field
      void InstallBindings(Container& c) override {
        c.Bind<Journal>().FromInstance(*journal);
        c.BindInterfacesTo<QualityController>().AsSingle();
      }
    };
    // AddInstaller returns the installer without running it, which leaves time to fill in the
    // field. It must be set before Start, because InstallBindings dereferences it.
    scene.AddInstaller<GameSceneInstaller>().journal = &journal;
    scene.Start();
    EXPECT_EQ(&scene.GetContainer().Resolve<DataContainer>(), &project.GetContainer().Resolve<DataContainer>());
    EXPECT_EQ(journal, (Journal{"make QualityController", "init QualityController"}));
  }
  EXPECT_EQ(journal.back(), "destroy QualityController");  // the scene's objects die with the scene
  // A context starts only once; a second Start throws.
  EXPECT_THROW(project.Start(), Error);
}

TEST(Context, AnInstallerThatAsksForAMissingTypeIsNamedAsTheRequester) {
  ProjectContext project;
  project.AddInstaller<BrokenInstaller>();
  // A try block is used instead of EXPECT_THROW because the wording of the message is under test:
  // it has to name both the missing type and the installer that asked.
  try {
    project.Start();
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "No binding for Game::SceneLoader in this context or its parents, asked for by Game::BrokenInstaller");
  }
}
