/*
 * Tests dependencies held through Lazy, and FindMade, which looks for an object without making
 * one. Each window writes to a log when constructed, so an empty log proves that nothing was made.
 * The first test stacks a scene container on a project container and binds the same window type
 * plainly in the parent and under an identifier in the child. The second compares the answers of
 * both levels before and after a Resolve.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Lazy.h"

using Engine::Di::Container;
using Engine::Di::Deps;
using Engine::Di::Id;
using Engine::Di::Lazy;

namespace Game {

// Counts the windows made, so a test can see when the making happens.
struct Made {
  std::vector<std::string> log;
};

struct DailyWindow {
  using Inject = Deps<Made&>;
  explicit DailyWindow(Made& made) { made.log.push_back("daily window"); }
  bool opened = false;
};

// Opens the window on request only: holding it does not make it.
struct DailyService {
  using Inject = Deps<Lazy<DailyWindow>, Id<"banner", Lazy<DailyWindow>>>;
  DailyService(Lazy<DailyWindow> window, Lazy<DailyWindow> banner) : window(std::move(window)), banner(std::move(banner)) {}
  void Open() { window.Get().opened = true; }
  Lazy<DailyWindow> window;
  Lazy<DailyWindow> banner;
};

}  // namespace Game

TEST(Lazy, TheDependencyIsMadeOnFirstUseFromTheHoldersContainer) {
  using namespace Game;
  Container project;
  project.Bind<Made>().AsSingle();
  project.Bind<DailyWindow>().AsSingle();
  Container scene(&project);
  scene.Bind<DailyService>().AsSingle();
  scene.Bind<DailyWindow>().WithId("banner").AsSingle();

  DailyService& service = scene.Resolve<DailyService>();
  Made& made = project.Resolve<Made>();
  EXPECT_TRUE(made.log.empty()) << "making the holder makes nothing it holds lazily";
  EXPECT_EQ(service.window.IfMade(), nullptr);

  service.Open();
  ASSERT_EQ(made.log.size(), 1u);
  EXPECT_EQ(&service.window.Get(), &project.Resolve<DailyWindow>()) << "the parent's single, found through the scene";
  EXPECT_TRUE(project.Resolve<DailyWindow>().opened);
  EXPECT_EQ(made.log.size(), 1u) << "made once";

  // The identified binding is a separate single, still unmade until something asks for it.
  EXPECT_EQ(service.banner.IfMade(), nullptr);
  // This window also logs to the project's Made, the nearest one bound, so the size check of 1 has
  // to come before this line.
  DailyWindow& banner = scene.Resolve<DailyWindow>("banner");
  EXPECT_EQ(service.banner.IfMade(), &banner) << "made by another path, the holder sees it";
  EXPECT_NE(&banner, &service.window.Get());
}

TEST(Lazy, FindMadeAnswersWithoutMakingAnything) {
  using namespace Game;
  Container c;
  c.Bind<Made>().AsSingle();
  c.Bind<DailyWindow>().AsSingle();
  Made instance;
  Container child(&c);
  // The child now has its own Made, so its lookup stops there and doesn't reach the parent's
  // binding, which is still unmade.
  child.Bind<Made>().FromInstance(instance);

  EXPECT_EQ(c.FindMade<DailyWindow>(), nullptr);
  EXPECT_EQ(c.FindMade<Made>(), nullptr);
  EXPECT_EQ(child.FindMade<Made>(), &instance) << "an instance exists from its binding on";
  EXPECT_EQ(child.FindMade<DailyWindow>(), nullptr);
  EXPECT_EQ(c.FindMade<std::string>(), nullptr) << "nothing bound";
  EXPECT_TRUE(instance.log.empty());

  DailyWindow& window = c.Resolve<DailyWindow>();
  EXPECT_EQ(child.FindMade<DailyWindow>(), &window) << "the parent's single once made";
  // Making the window already made the Made it takes, so FindMade is not null here, whichever
  // argument is evaluated first.
  EXPECT_EQ(c.FindMade<Made>(), &c.Resolve<Made>());
}
