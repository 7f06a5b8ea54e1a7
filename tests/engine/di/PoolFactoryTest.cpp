/*
 * Tests the two ways of getting many objects of one type from a container: factories, which make a
 * new object on each call, and memory pools, which hand used ones out again. In both, the caller
 * passes some arguments and the container supplies the remaining dependencies. The pooled row
 * records each hook that runs on it, so its whole history can be compared. Both ways are also
 * tested with a creation function in place of the default making.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/di/MemoryPool.h"

using Engine::Error;
using namespace Engine::Di;

namespace Game {

struct PlayerSettings {
  float speed = 7.0f;
};
struct PlayerView {
  std::string name;
};

// A behaviour gets its view explicitly and its settings from the container.
struct WalkBehaviour {
  using Inject = Deps<PlayerView&, PlayerSettings&, int>;
  // The view and the lane come from the caller of Create, and the settings between them come from
  // the container. Inject lists all three in the order of these parameters.
  WalkBehaviour(PlayerView& view, PlayerSettings& settings, int lane) : view(view), settings(settings), lane(lane) {}
  PlayerView& view;
  PlayerSettings& settings;
  int lane;
};
// The last type is what gets made; the types before it are the arguments of Create, in order.
struct WalkBehaviourFactory : Factory<PlayerView&, int, WalkBehaviour> {};

struct ShowWindowCommand {
  using Inject = Deps<PlayerSettings&>;
  explicit ShowWindowCommand(PlayerSettings& settings) : settings(settings) {}
  PlayerSettings& settings;
};
using ShowWindowCommandFactory = Factory<ShowWindowCommand>;

// A pooled list row; the pool's hooks write what happens into the row.
struct QuestRow {
  using Inject = Deps<PlayerSettings&>;
  explicit QuestRow(PlayerSettings& settings) : settings(settings) {}
  PlayerSettings& settings;
  std::vector<std::string> seen;
  std::string title;
};
struct QuestRowPool : MemoryPool<std::string, QuestRow> {
  // Static, so it is shared by all pools of this type and outlives them. A test that reads it has
  // to reset it first.
  static inline int made = 0;

 protected:
  void OnCreated(QuestRow& row) override {
    ++made;
    row.seen.push_back("created");
  }
  void OnSpawned(QuestRow& row) override { row.seen.push_back("spawned"); }
  // Receives the arguments of Spawn, so this is where a reused row gets its new content.
  void Reinitialize(std::string title, QuestRow& row) override {
    row.title = std::move(title);
    row.seen.push_back("reinitialized");
  }
  void OnDespawned(QuestRow& row) override { row.seen.push_back("despawned"); }
};

}  // namespace Game

using namespace Game;

TEST(Factory, MakesNewObjectsWithItsArgumentsAndInjectsTheRest) {
  Container c;
  c.Bind<PlayerSettings>().AsSingle();
  c.BindFactory<WalkBehaviourFactory>();
  c.BindFactory<ShowWindowCommandFactory>();
  PlayerView view{"runner"};
  WalkBehaviourFactory& factory = c.Resolve<WalkBehaviourFactory>();
  EXPECT_EQ(&factory, &c.Resolve<WalkBehaviourFactory>());  // one factory per container
  // The caller owns the result; the factory hands over a unique_ptr.
  std::unique_ptr<WalkBehaviour> first = factory.Create(view, 2);
  std::unique_ptr<WalkBehaviour> second = factory.Create(view, 3);
  EXPECT_NE(first.get(), second.get());
  // The explicit view reaches the object by reference, not as a copy.
  EXPECT_EQ(&first->view, &view);
  EXPECT_EQ(&first->settings, &c.Resolve<PlayerSettings>());
  EXPECT_EQ(second->lane, 3);
  // The temporary command dies at once, but the address compared is that of the container's
  // settings, which live on.
  EXPECT_EQ(&c.Resolve<ShowWindowCommandFactory>().Create()->settings, &c.Resolve<PlayerSettings>());

  // A factory nobody bound cannot make anything.
  EXPECT_THROW(ShowWindowCommandFactory().Create(), Error);
}

TEST(Factory, ACreationFunctionReplacesTheDefault) {
  Container c;
  c.Bind<PlayerSettings>().AsSingle();
  // The function gets the owning container ahead of the arguments of Create. Instantiate still
  // injects the settings, so only the lane changes: 4 becomes 40.
  c.BindFactory<WalkBehaviourFactory>().FromMethod([](Container& owner, PlayerView& view, int lane) {
    return owner.Instantiate<WalkBehaviour>(view, lane * 10);
  });
  PlayerView view;
  EXPECT_EQ(c.Resolve<WalkBehaviourFactory>().Create(view, 4)->lane, 40);
}

TEST(MemoryPool, PrewarmsThenReusesItemsAndRunsItsHooksInOrder) {
  Container c;
  c.Bind<PlayerSettings>().AsSingle();
  QuestRowPool::made = 0;
  c.BindMemoryPool<QuestRowPool>().WithInitialSize(2);
  // Resolving the pool makes it and fills it, so both rows exist before the first Spawn.
  QuestRowPool& pool = c.Resolve<QuestRowPool>();
  EXPECT_EQ(QuestRowPool::made, 2);
  EXPECT_EQ(pool.NumInactive(), 2u);

  // The first two calls use up the prewarmed rows, taking the free count from 2 to 0, and the
  // third has to make one.
  QuestRow& a = pool.Spawn("Collect 10 coins");
  QuestRow& b = pool.Spawn("Win 3 levels");
  QuestRow& extra = pool.Spawn("Vault twice");  // the pool grows when it runs dry
  EXPECT_EQ(QuestRowPool::made, 3);
  EXPECT_EQ(pool.NumActive(), 3u);
  EXPECT_EQ(&a.settings, &c.Resolve<PlayerSettings>());  // items are injected
  EXPECT_EQ(a.seen, (std::vector<std::string>{"created", "spawned", "reinitialized"}));
  EXPECT_EQ(b.title, "Win 3 levels");

  pool.Despawn(b);
  // A row that is already back is refused. The Spawn that follows shows the pool still works
  // normally after the throw.
  EXPECT_THROW(pool.Despawn(b), Error);
  QuestRow& again = pool.Spawn("Daily bonus");
  EXPECT_EQ(&again, &b);  // last returned, first reused
  EXPECT_EQ(again.title, "Daily bonus");
  // "created" stands only once, since making happens once per row, while the spawn hooks run again
  // on each reuse.
  EXPECT_EQ(again.seen, (std::vector<std::string>{"created", "spawned", "reinitialized", "despawned", "spawned",
                                                  "reinitialized"}));
  // The row used twice is counted once: a, b and extra.
  EXPECT_EQ(pool.NumTotal(), 3u);
  EXPECT_EQ(QuestRowPool::made, 3);
  (void)extra;
}

TEST(MemoryPool, ACreationFunctionMakesTheItems) {
  Container c;
  // No PlayerSettings are bound in this container, so the row can only get them from the function.
  // A speed of 12 instead of the default 7 proves that it was used.
  PlayerSettings fast{12.0f};
  c.BindMemoryPool<MemoryPool<QuestRow>>().WithInitialSize(1).FromMethod(
      [&](Container&) { return std::make_unique<QuestRow>(fast); });
  EXPECT_EQ(c.Resolve<MemoryPool<QuestRow>>().Spawn().settings.speed, 12.0f);
}
