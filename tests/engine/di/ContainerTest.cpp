/*
 * Checks the dependency injection container with small stand-alone types that ask for their
 * dependencies in different ways. A type lists its constructor parameters in an Inject alias, or
 * has injection methods whose parameters are read from their signatures. The tests bind types with
 * a lifetime, resolve them and compare addresses to see whether an object is shared, new or taken
 * from a parent container. A table of error cases then does one forbidden thing per container and
 * looks for fragments of the message. Binding comes before resolving throughout, and a started
 * container takes no more bindings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/di/Container.h"

using Engine::Error;
using Engine::Di::Container;
using Engine::Di::Deps;
using Engine::Di::Id;

namespace Game {

// The default of 5 shows up again in expected values below, such as the text "constructor 5".
struct Settings {
  int speed = 5;
};

struct IAnalyticsNetwork {
  virtual ~IAnalyticsNetwork() = default;
  virtual std::string Name() const = 0;
};
struct AppsFlyerNetwork : IAnalyticsNetwork {
  std::string Name() const override { return "appsflyer"; }
};
struct AmplitudeNetwork : IAnalyticsNetwork {
  std::string Name() const override { return "amplitude"; }
};

// Asking for a vector of pointers gathers all bindings of the interface, where asking for a single
// reference would fail as soon as there were two.
struct AnalyticsService {
  using Inject = Deps<std::vector<IAnalyticsNetwork*>>;
  explicit AnalyticsService(std::vector<IAnalyticsNetwork*> networks) : networks(std::move(networks)) {}
  std::vector<IAnalyticsNetwork*> networks;
};

// The counter is static and so outlives any one test; a test has to set it to zero before it
// counts.
struct EventBuffer {
  static inline int made = 0;
  EventBuffer() { ++made; }
};

// The buffer is taken as a shared pointer because it is bound as new per request, so the network
// must own it. The settings are only referred to and must outlive the network.
struct Network {
  using Inject = Deps<std::shared_ptr<EventBuffer>, Settings&>;
  Network(std::shared_ptr<EventBuffer> buffer, Settings& settings) : buffer(std::move(buffer)), settings(settings) {}
  std::shared_ptr<EventBuffer> buffer;
  Settings& settings;
};

struct LevelView {
  int index = 0;
};

// Gets its view explicitly, the rest from the container.
struct LevelController {
  using Inject = Deps<LevelView&, Container&, Settings&>;
  LevelController(LevelView& view, Container& container, Settings& settings)
      : view(view), container(container), settings(settings) {}
  LevelView& view;
  Container& container;
  Settings& settings;
};

// Both parameters have the same type, so only their order can tell which text goes where.
struct AdsAdapter {
  using Inject = Deps<std::string, std::string>;
  AdsAdapter(std::string appKey, std::string appKeyIos) : appKey(std::move(appKey)), appKeyIos(std::move(appKeyIos)) {}
  std::string appKey, appKeyIos;
};

struct Transform {
  std::string name;
};
// The identifier is part of the dependency's type, which is why it is a compile-time string. The
// same text at run time, "object_pool_go", finds the same binding.
struct PagePool {
  static constexpr Engine::Di::FixedString OBJECT_POOL_GO{"object_pool_go"};
  using Inject = Deps<Id<OBJECT_POOL_GO, Transform&>>;
  explicit PagePool(Transform& holder) : holder(holder) {}
  Transform& holder;
};

struct IClaimCommand {
  virtual ~IClaimCommand() = default;
  virtual std::string Kind() const = 0;
};
struct ClaimAchievementRewardCommand : IClaimCommand {
  std::string Kind() const override { return "achievement"; }
};
struct ClaimDailyQuestRewardCommand : IClaimCommand {
  std::string Kind() const override { return "daily"; }
};
// This type and the next ask for the same interface in the same way, so a binding can tell them
// apart only by who is asking.
struct AchievementItem {
  using Inject = Deps<IClaimCommand&>;
  explicit AchievementItem(IClaimCommand& claim) : claim(claim) {}
  IClaimCommand& claim;
};
struct DailyQuestItem {
  using Inject = Deps<IClaimCommand&>;
  explicit DailyQuestItem(IClaimCommand& claim) : claim(claim) {}
  IClaimCommand& claim;
};

// Injected through methods, as scene components and window controllers are.
struct GiveObject {
  // There is no Inject list here; the container finds this method and reads what it needs from the
  // parameter types. The object exists before its dependencies do, so they are kept as pointers
  // that start out null.
  void Constructor(Settings& settings, AnalyticsService& analytics) {
    this->settings = &settings;
    this->analytics = &analytics;
  }
  Settings* settings = nullptr;
  AnalyticsService* analytics = nullptr;
};
// The methods named in InjectMethods run in the order listed, and each records its call so that a
// test can check that order. A derived class inherits the list.
struct BaseWindowController {
  void InjectViewFactory(LevelView& factory) { calls.push_back("InjectViewFactory " + std::to_string(factory.index)); }
  void Initialize() { calls.push_back("Initialize"); }
  using InjectMethods = Engine::Di::Methods<&BaseWindowController::InjectViewFactory, &BaseWindowController::Initialize>;
  std::vector<std::string> calls;
};
// Combines all three ways in one type. The constructor runs first, then Construct, then the
// methods listed in the base class.
struct MainScreenWindowController : BaseWindowController {
  using Inject = Deps<Settings&>;
  explicit MainScreenWindowController(Settings& settings) { calls.push_back("constructor " + std::to_string(settings.speed)); }
  void Construct(Settings& settings) { calls.push_back("Construct"); }
};

struct IPlayerInput {
  virtual ~IPlayerInput() = default;
};
// With two base classes, the ITickable part generally sits at a different address from the
// IPlayerInput part, so a container that passed on an unadjusted pointer would hand out a wrong
// one.
struct TouchInput : IPlayerInput, Engine::Di::ITickable {
  using Interfaces = Engine::Di::Types<IPlayerInput>;
  void Tick() override {}
};

// Cycles.
struct CycleB;
struct CycleA {
  using Inject = Deps<CycleB&>;
  explicit CycleA(CycleB&) {}
};
struct CycleB {
  using Inject = Deps<CycleA&>;
  explicit CycleB(CycleA&) {}
};
// The cycle does not show in the Inject lists of this type: the constructor body asks for a part,
// and the part needs the SelfMaker that is still being built.
struct SelfMaker {
  using Inject = Deps<Container&>;
  explicit SelfMaker(Container& c) { c.Instantiate<SelfMakerPart>(); }
  struct SelfMakerPart {
    using Inject = Deps<SelfMaker&>;
    explicit SelfMakerPart(SelfMaker&) {}
  };
};

}  // namespace Game

using namespace Game;

namespace {

// The error text of `action`, or "" when it does not raise Engine::Error.
std::string ErrorOf(const std::function<void()>& action) {
  // Only the engine's own error type is caught. Any other exception passes through and fails the
  // test instead of being taken for an expected message.
  try {
    action();
  } catch (const Error& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(Container, LifetimesGiveOneObjectOrANewOnePerRequest) {
  Container c;
  Settings designer;
  c.Bind<Settings>().FromInstance(designer);
  c.Bind<AnalyticsService>().AsSingle();
  c.Bind<EventBuffer>().AsTransient();
  c.Bind<Network>().AsTransient();
  int made = 0;
  // The number given to each view counts the calls of this function, so an index still at 1 on the
  // second request shows that the first view was kept.
  c.Bind<LevelView>().FromMethod([&] { return std::make_shared<LevelView>(LevelView{++made}); }).AsSingle();

  EXPECT_EQ(&c.Resolve<Settings>(), &designer);  // instance: the object itself
  EXPECT_EQ(&c.Resolve<AnalyticsService>(), &c.Resolve<AnalyticsService>());  // single
  EXPECT_EQ(c.Resolve<LevelView>().index, 1);
  EXPECT_EQ(c.Resolve<LevelView>().index, 1);  // the creation function ran once
  // Set to zero here because other tests may have made buffers in the same run.
  EventBuffer::made = 0;
  auto first = c.ResolveShared<Network>();
  auto second = c.ResolveShared<Network>();
  EXPECT_NE(first, second);
  EXPECT_NE(first->buffer, second->buffer);  // each network gets its own buffer
  EXPECT_EQ(EventBuffer::made, 2);
  EXPECT_EQ(first.use_count(), 1);  // new per request: the asker is the only owner
  EXPECT_EQ(&first->settings, &designer);
}

TEST(Container, BindsUnderSelfInterfacesOrBoth) {
  Container c;
  c.BindInterfacesTo<TouchInput>().AsSingle();
  EXPECT_TRUE(c.HasBinding<IPlayerInput>());
  EXPECT_TRUE(c.HasBinding<Engine::Di::ITickable>());  // found without being listed
  EXPECT_FALSE(c.HasBinding<TouchInput>());
  // The right side casts down to the concrete type and back, which throws if the object is not a
  // TouchInput. Equal addresses also show that both requests gave the same object.
  EXPECT_EQ(static_cast<void*>(&c.Resolve<IPlayerInput>()),
            static_cast<void*>(static_cast<IPlayerInput*>(&dynamic_cast<TouchInput&>(c.Resolve<IPlayerInput>()))));

  Container both;
  both.BindInterfacesAndSelfTo<TouchInput>().AsSingle();
  TouchInput& self = both.Resolve<TouchInput>();
  EXPECT_EQ(&both.Resolve<IPlayerInput>(), static_cast<IPlayerInput*>(&self));  // one object for all its types
  // The cast yields the address of the ITickable part within the object, which is what the
  // container must return for that type.
  EXPECT_EQ(&both.Resolve<Engine::Di::ITickable>(), static_cast<Engine::Di::ITickable*>(&self));

  Container listed;
  // One binding under two types: the single object is reached through the concrete type and
  // through the interface alike.
  listed.Bind<AppsFlyerNetwork, IAnalyticsNetwork>().AsSingle();
  EXPECT_EQ(&listed.Resolve<IAnalyticsNetwork>(), &listed.Resolve<AppsFlyerNetwork>());
}

TEST(Container, ListResolutionGathersEveryBindingInOrder) {
  Container project;
  project.Bind<IAnalyticsNetwork>().To<AppsFlyerNetwork>().AsSingle();
  project.Bind<IAnalyticsNetwork>().To<AmplitudeNetwork>().AsSingle();
  project.Bind<AnalyticsService>().AsSingle();
  std::vector<std::string> names;
  // The names must come out in the order of the bindings, since code that walks such a list may
  // depend on it.
  for (IAnalyticsNetwork* n : project.Resolve<AnalyticsService>().networks) names.push_back(n->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"appsflyer", "amplitude"}));

  Container scene(&project);
  scene.Bind<IAnalyticsNetwork>().To<AppsFlyerNetwork>().AsSingle();
  // One binding of its own plus two from the project make 3. The AppsFlyerNetwork bound here does
  // not replace the parent's binding of the same type.
  EXPECT_EQ(scene.ResolveAll<IAnalyticsNetwork>().size(), 3u);  // own first, then the parent's
  // A list with no bindings is empty and not an error, unlike a request for a single object.
  EXPECT_TRUE(Container().ResolveAll<IAnalyticsNetwork>().empty());
}

TEST(Container, ExtraArgumentsAreMatchedByTypeBeforeTheContainerIsAsked) {
  Container c;
  Settings settings;
  LevelView bound{1};
  c.Bind<Settings>().FromInstance(settings);
  c.Bind<LevelView>().FromInstance(bound);

  LevelView fresh{7};
  // Equal addresses below show that the argument is passed on by reference and that a copy was not
  // made.
  auto controller = c.Instantiate<LevelController>(fresh);
  EXPECT_EQ(&controller->view, &fresh);  // the explicit view wins over the bound one
  EXPECT_EQ(&controller->container, &c);
  EXPECT_EQ(&controller->settings, &settings);

  // Two texts of one type go to the parameters in order; stored arguments are copies.
  std::string key = "85460dcd";
  // The first text goes to appKey and the second to appKeyIos. The binding keeps copies because
  // the object may be made much later, so changing key on the next line has no effect.
  c.Bind<AdsAdapter>().AsSingle().WithArguments(key, std::string("0dcd8546"));
  key = "changed";
  EXPECT_EQ(c.Resolve<AdsAdapter>().appKey, "85460dcd");
  EXPECT_EQ(c.Resolve<AdsAdapter>().appKeyIos, "0dcd8546");

  // std::ref hands a binding a reference.
  Container byRef;
  byRef.Bind<Settings>().FromInstance(settings);
  // Without std::ref the binding would keep a copy of the view, and the address compared below
  // would differ.
  byRef.Bind<LevelController>().AsSingle().WithArguments(std::ref(fresh));
  EXPECT_EQ(&byRef.Resolve<LevelController>().view, &fresh);

  // No parameter can take the 42, so it is reported instead of being dropped silently.
  EXPECT_NE(ErrorOf([&] { c.Instantiate<LevelController>(fresh, 42); }).find("does not take: int"), std::string::npos);
}

TEST(Container, IdentifiersSeparateBindingsOfOneType) {
  Container c;
  Transform holder{"ObjectPool"}, other{"other"};
  // An unnamed binding of the same type stands beside the identified one, so a lookup that ignored
  // the identifier would find two candidates or the wrong one.
  c.Bind<Transform>().FromInstance(other);
  c.Bind<Transform>().WithId(PagePool::OBJECT_POOL_GO).FromInstance(holder);
  c.Bind<PagePool>().AsSingle();
  EXPECT_EQ(&c.Resolve<PagePool>().holder, &holder);
  EXPECT_EQ(&c.Resolve<Transform>("object_pool_go"), &holder);
  EXPECT_EQ(&c.Resolve<Transform>(), &other);
  // Returns null for an unknown identifier where Resolve would raise an error.
  EXPECT_EQ(c.TryResolve<Transform>("missing"), nullptr);
}

TEST(Container, ChildContextsSeeTheirParentsBindings) {
  // Parents are declared before their children, so they are destroyed after them and the pointers
  // to parents stay valid.
  Container project;
  project.Bind<Settings>().AsSingle();
  Container game(&project);
  game.Bind<LevelView>().AsSingle();
  Container ui(&game);
  ui.Bind<LevelController>().AsSingle();
  // Bound in the innermost container, the controller takes its view from one level up and its
  // settings from two levels up.
  LevelController& controller = ui.Resolve<LevelController>();
  EXPECT_EQ(&controller.settings, &project.Resolve<Settings>());
  EXPECT_EQ(&controller.view, &game.Resolve<LevelView>());
  EXPECT_EQ(&controller.container, &ui);  // each container binds itself
  // Lookup goes only from child to parent; a project never sees what a game container binds.
  EXPECT_FALSE(project.HasBinding<LevelView>());
}

TEST(Container, ConditionalBindingsServeOnlyTheirRequester) {
  Container c;
  c.Bind<IClaimCommand>().To<ClaimAchievementRewardCommand>().AsSingle().WhenInjectedInto<AchievementItem>();
  c.Bind<IClaimCommand>().To<ClaimDailyQuestRewardCommand>().AsSingle().WhenInjectedInto<DailyQuestItem>();
  EXPECT_EQ(c.Instantiate<AchievementItem>()->claim.Kind(), "achievement");
  EXPECT_EQ(c.Instantiate<DailyQuestItem>()->claim.Kind(), "daily");
  // A direct call has no requesting type, so neither condition holds and the interface counts as
  // not bound at all.
  EXPECT_NE(ErrorOf([&] { c.Resolve<IClaimCommand>(); }).find("No binding for Game::IClaimCommand"), std::string::npos);
}

TEST(Container, InjectionMethodsAreDeducedFromTheirSignatures) {
  Container c;
  Settings settings;
  c.Bind<Settings>().FromInstance(settings);
  c.Bind<AnalyticsService>().AsSingle();
  LevelView viewFactory{3};
  c.Bind<LevelView>().FromInstance(viewFactory);
  GiveObject coin;
  // Injects into an object that already exists and that the container does not own.
  c.Inject(coin);
  EXPECT_EQ(coin.settings, &settings);
  EXPECT_EQ(coin.analytics, &c.Resolve<AnalyticsService>());

  // A creation function may inject what it made: a copy of a data asset initialises itself so.
  c.Bind<GiveObject>().FromMethod([](Container& owner) {
    auto copy = std::make_shared<GiveObject>();
    // Here the function does the injecting itself, through the container passed to it, before it
    // hands the object over.
    owner.Inject(*copy);
    return copy;
  }).AsSingle();
  EXPECT_EQ(c.Resolve<GiveObject>().settings, &settings);

  auto window = c.Instantiate<MainScreenWindowController>();
  // The 5 is the default speed of the settings and the 3 is the index of the bound view, so the
  // texts show what was passed as well as the order of the calls.
  EXPECT_EQ(window->calls,
            (std::vector<std::string>{"constructor 5", "Construct", "InjectViewFactory 3", "Initialize"}));
}

// Each case builds a container and does one thing that must fail; the error text must say what
// went wrong and name the types involved.
struct ErrorCase {
  // Becomes part of the test's name, so GoogleTest needs it to be unique in the table and made
  // only of letters, digits and underscores.
  const char* name;
  std::function<void(Container&)> act;
  // All of these have to appear in the message, in any order.
  std::vector<std::string> fragments;
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as ErrorCase.
// Without it, a failing case would be printed as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << "an error naming";
  for (const std::string& fragment : c.fragments) *os << " \"" << fragment << "\"";
}

class ContainerErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ContainerErrors, NameTheTypesInvolved) {
  Container c;
  std::string text = ErrorOf([&] { GetParam().act(c); });
  // An empty text means that nothing was raised. Stopping here says so plainly, instead of
  // reporting each fragment as not found.
  ASSERT_FALSE(text.empty()) << "no Engine::Error raised";
  for (const std::string& fragment : GetParam().fragments) EXPECT_NE(text.find(fragment), std::string::npos) << text;
}

// The last argument builds the test names, so a case can be run alone by the name given in its
// row.
INSTANTIATE_TEST_SUITE_P(
    Container, ContainerErrors,
    testing::Values(
        ErrorCase{"MissingBindingNamesTypeAndRequester",
                  [](Container& c) {
                    // The view is bound and the container binds itself, which leaves Settings as
                    // the only dependency that can be missing.
                    c.Bind<LevelView>().AsSingle();
                    c.Bind<LevelController>().AsSingle();
                    c.Resolve<LevelController>();
                  },
                  {"No binding for Game::Settings", "asked for by Game::LevelController"}},
        ErrorCase{"MissingBindingDeepDownShowsThePath",
                  [](Container& c) {
                    c.Bind<Network>().AsSingle();
                    c.Bind<EventBuffer>().AsTransient();
                    c.Bind<Game::AchievementItem>().AsSingle();
                    c.Bind<IClaimCommand>().FromMethod([](Container& c) -> IClaimCommand& {
                      // Resolving inside a creation function must extend the path of the request
                      // that is already running; that is how the item and the interface get into
                      // the expected message.
                      c.Resolve<Network>();
                      // Only reached if the line above succeeds. The function must return a
                      // reference and has none to give, and this text would then make the
                      // fragments fail to match.
                      throw Error("unreachable");
                    }).AsSingle();
                    c.Resolve<Game::AchievementItem>();
                  },
                  {"No binding for Game::Settings", "asked for by Game::Network",
                   "Game::AchievementItem -> Game::IClaimCommand -> Game::Network"}},
        ErrorCase{"MissingIdentifiedBinding",
                  [](Container& c) { c.Instantiate<PagePool>(); },
                  {"Game::Transform with id \"object_pool_go\"", "asked for by Game::PagePool"}},
        ErrorCase{"DirectRequest",
                  [](Container& c) { c.Resolve<Settings>(); },
                  {"No binding for Game::Settings", "asked for by a direct call"}},
        ErrorCase{"SameTypeBoundTwice",
                  [](Container& c) {
                    c.Bind<Settings>().AsSingle();
                    c.Bind<Settings>().AsTransient();
                    // Two bindings of one concrete type under its own name are refused at the
                    // start, without waiting for a request.
                    c.Start();
                  },
                  {"Game::Settings is bound twice under Game::Settings"}},
        ErrorCase{"AmbiguousSingleRequest",
                  [](Container& c) {
                    c.Bind<IAnalyticsNetwork>().To<AppsFlyerNetwork>().AsSingle();
                    c.Bind<IAnalyticsNetwork>().To<AmplitudeNetwork>().AsSingle();
                    // The same two bindings serve a list well, as in the test of list resolution;
                    // only a request for one object makes them ambiguous.
                    c.Resolve<IAnalyticsNetwork>();
                  },
                  {"Game::IAnalyticsNetwork is bound 2 times", "Game::AppsFlyerNetwork, Game::AmplitudeNetwork"}},
        ErrorCase{"CycleOfConstructors",
                  [](Container& c) {
                    c.Bind<CycleA>().AsSingle();
                    // The two types have different lifetimes, so the cycle has to be found from
                    // the chain of requests and not only among single objects.
                    c.Bind<CycleB>().AsTransient();
                    c.Resolve<CycleA>();
                  },
                  {"Dependency cycle: Game::CycleA -> Game::CycleB -> Game::CycleA"}},
        ErrorCase{"CycleThroughAnUnboundInstantiate",
                  [](Container& c) {
                    c.Bind<SelfMaker>().AsSingle();
                    // The part has no binding of its own but must still appear in the chain, which
                    // therefore has to cover Instantiate as well as Resolve.
                    c.Resolve<SelfMaker>();
                  },
                  {"Dependency cycle: Game::SelfMaker -> Game::SelfMaker::SelfMakerPart -> Game::SelfMaker"}},
        ErrorCase{"NewPerRequestObjectAskedByReference",
                  [](Container& c) {
                    c.Bind<Settings>().AsTransient();
                    // The view is passed in, so Settings is the only problem. The controller wants
                    // a plain reference, but an object made new per request would then have no
                    // owner to keep it alive.
                    c.Instantiate<LevelController>(LevelView{});
                  },
                  {"Game::Settings is made new per request", "Game::LevelController must ask for std::shared_ptr"}},
        ErrorCase{"BindingWithoutLifetime",
                  [](Container& c) {
                    c.Bind<Settings>();
                    // The binding names a type but never says how long its object lives; this is
                    // found at the start even though nobody asks for it.
                    c.Start();
                  },
                  {"Game::Settings has no lifetime"}},
        ErrorCase{"InterfaceWithoutConcreteType",
                  [](Container& c) {
                    // Both types are interfaces, so there is nothing that could be constructed,
                    // and no To call supplies a concrete type.
                    c.Bind<IAnalyticsNetwork, IClaimCommand>();
                    c.Start();
                  },
                  {"Game::IAnalyticsNetwork, Game::IClaimCommand names no concrete type"}},
        ErrorCase{"BindingAfterStart",
                  [](Container& c) {
                    // Even an empty container is closed to new bindings once it has started.
                    c.Start();
                    c.Bind<Settings>().AsSingle();
                  },
                  {"Cannot bind Game::Settings", "already started"}},
        ErrorCase{"UnusedExtraArgument",
                  [](Container& c) {
                    // Settings has no constructor parameter for the 3.5. Arguments stored in a
                    // binding follow the same rule as those passed to Instantiate.
                    c.Bind<Settings>().AsSingle().WithArguments(3.5);
                    c.Resolve<Settings>();
                  },
                  {"Game::Settings was given extra arguments it does not take: double"}}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(Container, AFailedCreationLeavesTheBindingUsable) {
  Container c;
  bool fail = true;
  // The flag is captured by reference, so the same binding can fail first and succeed later.
  c.Bind<Settings>().FromMethod([&] {
    if (fail) throw Error("designer data missing");
    return std::make_shared<Settings>();
  }).AsSingle();
  // The whole text is compared, so an error raised in a creation function must come through with
  // nothing added.
  EXPECT_EQ(ErrorOf([&] { c.Resolve<Settings>(); }), "designer data missing");
  fail = false;
  // A failed attempt must leave neither a half-made single object nor an open entry in the request
  // chain, or this second request would fail or be taken for a cycle.
  EXPECT_EQ(c.Resolve<Settings>().speed, 5);
}
