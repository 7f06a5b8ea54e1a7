// Scene-object helpers and the factories over the container.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "shared/common/DiFactory.h"
#include "shared/common/PrefabObjectFactory.h"
#include "shared/common/SceneObjectExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;
using QuorlinCommon::SceneObjectExtensions;

namespace {

// Each test gets its own runtime whose loop runs on a simulated clock, so waits of a second pass
// as fast as the frames can be run. Objects go into the active scene of that runtime, and time
// moves only when a test calls Seconds.
class SceneObjectsTest : public ::testing::Test {
 protected:
  SceneObjectsTest() { runtime.loop().SetSimulatedClock(clock); }

  GameObject& Create(const std::string& name) { return runtime.scenes().ActiveOrDefault().CreateGameObject(name); }
  // Rounded to the nearest frame and not cut off, because a product such as 0.95 × 60 may land
  // just below the whole number in float and would lose a frame.
  void Seconds(float s) { runtime.loop().RunFrames(static_cast<int>(std::lround(s * 60.0f)), 1.0 / 60.0); }

  /// A window's animator: "Appear" plays a 0.5 s clip of the same name; "Hide" plays a clip
  /// named otherwise.
  Animator& WindowAnimator() {
    AnimatorControllerDef def;
    def.name = "Window";
    def.states = {{"Idle", "", 1.0f}, {"Appear", "Appear", 1.0f}, {"Hide", "HideClip", 1.0f}};
    AnimationClipDef appear;
    appear.name = "Appear";
    appear.length = 0.5f;
    AnimationClipDef hide;
    hide.name = "HideClip";
    hide.length = 0.3f;
    def.clips = {appear, hide};
    // The object and its controller are both called "Window", so the error text checked below
    // doesn't show which of the two names it uses.
    Animator& animator = Create("Window").AddComponent<Animator>();
    animator.SetController(std::move(def));
    return animator;
  }

  std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
  Runtime runtime;
};

}  // namespace

TEST_F(SceneObjectsTest, PlayAwaitablePlaysTheStateAndCompletesAfterItsClipTimesTheSpeed) {
  Animator& animator = WindowAnimator();
  animator.SetSpeed(2.0f);  // the wait is length × speed: 0.5 × 2 = 1 s
  Async<void> shown = SceneObjectExtensions::PlayAwaitable(animator, "Appear");
  EXPECT_TRUE(animator.IsInState("Appear"));
  // 57 frames, which ends 0.05 s short of the 1 s wait. The 6 frames after the first check bring
  // the total to 63, or 1.05 s, so the end of the wait is caught between the two.
  Seconds(0.95f);
  EXPECT_FALSE(shown.IsDone());
  Seconds(0.1f);
  ASSERT_TRUE(shown.IsDone());
  EXPECT_FALSE(shown.IsFailed());
}

// The clip is looked up by the name of the state. "Hide" is a state whose clip is called
// "HideClip", so the lookup finds nothing even though the state could play.
TEST_F(SceneObjectsTest, PlayAwaitableFailsAtOnceWhenTheControllerHasNoClipOfThatName) {
  Animator& animator = WindowAnimator();
  Async<void> hidden = SceneObjectExtensions::PlayAwaitable(animator, "Hide");
  // No frame has run since the call, so the failure must already be there when PlayAwaitable
  // returns.
  ASSERT_TRUE(hidden.IsFailed()) << "fails before any waiting";
  EXPECT_EQ(hidden.ErrorText(), "Not found clip : Hide in animator : Window");
  EXPECT_TRUE(animator.IsInState("Hide")) << "the state is still played";
}

// The parent is moved, turned and scaled, and the child starts with values of its own for all
// three, so a reset that misses one of them, or that keeps the world placement, is noticed.
TEST_F(SceneObjectsTest, SetParentWithResetPositionPutsTheChildOnItsParentsOrigin) {
  GameObject& parent = Create("Content");
  parent.transform().SetPosition({3, 4, 5});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& row = Create("Row");
  row.transform().SetPosition({-7, 1, 0});
  row.transform().SetEulerAngles({10, 20, 30});
  row.transform().SetLocalScale({5, 1, 1});

  SceneObjectExtensions::SetParentWithResetPosition(row.transform(), parent.transform());
  EXPECT_EQ(row.transform().parent(), &parent.transform());
  EXPECT_EQ(row.transform().localPosition(), Vector3::zero);
  EXPECT_EQ(row.transform().localRotation(), Quaternion::identity);
  EXPECT_EQ(row.transform().localScale(), Vector3::one);
  // With a local position of zero the parent's turn and scale have nothing to act on, so the world
  // position is the parent's (3, 4, 5). It is worked out through the parent's transform, hence the
  // tolerance, while the local values above must be exact.
  EXPECT_LT(Vector3::Distance(row.transform().position(), {3, 4, 5}), 1e-5f);
}

TEST_F(SceneObjectsTest, SetActiveSwitchesTheTransformsObject) {
  GameObject& root = Create("Root");
  SceneObjectExtensions::SetActive(root.transform(), false);
  EXPECT_FALSE(root.activeSelf());
  SceneObjectExtensions::SetActive(root.transform(), true);
  EXPECT_TRUE(root.activeSelf());
}

namespace {

struct Tuning {
  int speed = 7;
};

// Something the factories build: it records what the container gave it.
struct Model {
  // Null until Construct is called. The tests compare it with the address of the bound object, so
  // a container that handed out a copy would fail even if the copy held the same speed.
  Tuning* tuning = nullptr;
  void Construct(Tuning& t) { tuning = &t; }
};

// Build only forwards to CreateInternal, which makes the object and has the container call its
// Construct.
class ModelsFactory final : public QuorlinCommon::DiFactory {
 public:
  std::unique_ptr<Model> Build() { return CreateInternal<Model>(); }
};

struct Marker final : Component {
  Tuning* tuning = nullptr;
  void Construct(Tuning& t) { tuning = &t; }
};

}  // namespace

TEST_F(SceneObjectsTest, ADiFactoryBoundInTheContainerBuildsInjectedObjects) {
  Di::Container container;
  Tuning tuning;
  container.Bind<Tuning>().FromInstance(tuning);
  container.Bind<ModelsFactory>().AsSingle();
  // Resolving the factory is what gives it its container. The factory made by hand at the end of
  // the test has none, so its Build throws.
  ModelsFactory& factory = container.Resolve<ModelsFactory>();
  std::unique_ptr<Model> model = factory.Build();
  EXPECT_EQ(model->tuning, &tuning);

  // Inject fills an object the caller already owns, whereas Build creates one.
  Model filled;
  factory.Inject(filled);
  EXPECT_EQ(filled.tuning, &tuning);

  ModelsFactory loose;  // never injected
  EXPECT_THROW(loose.Build(), Error);
}

TEST_F(SceneObjectsTest, PrefabObjectFactoryReturnsTheInjectedComponentAtTheSceneRoot) {
  ComponentRegistry registry;
  // Ties the "type" text in the template to the C++ class, so the loaded copy can be given a
  // Marker.
  registry.Register<Marker>("Marker");
  auto files = std::make_shared<MemoryAssetFiles>();
  // The Marker sits on the child "Icon" and not on the template's root, so the factory has to
  // search the children and then detach the one it finds. Root (0, 2, 0) plus child (1, 0, 0)
  // gives the world position (1, 2, 0) expected below.
  files->Set("templates/Row.json", R"({"position": [0, 2, 0], "children": [
      {"name": "Icon", "position": [1, 0, 0], "components": [{"type": "Marker"}]}]})");
  files->Set("templates/Empty.json", R"({"name": "Empty"})");
  ResourceStore store(registry, files);
  Di::Container container;
  Tuning tuning;
  container.Bind<Tuning>().FromInstance(tuning);
  // Bound under its interfaces as well as its own type; the test resolves it as
  // IPrefabObjectFactory, as its users would.
  container.BindInterfacesAndSelfTo<Common::PrefabObjectFactory>().AsSingle();

  Common::IPrefabObjectFactory& factory = container.Resolve<Common::IPrefabObjectFactory>();
  Marker& marker = factory.Create<Marker>(*store.LoadTemplate("Row"));
  EXPECT_EQ(marker.tuning, &tuning);
  EXPECT_EQ(marker.transform().parent(), nullptr);
  EXPECT_EQ(marker.transform().position(), Vector3(1, 2, 0)) << "detached keeping its place";

  EXPECT_THROW(factory.Create<Marker>(*store.LoadTemplate("Empty")), Error);
  // Three frames, so that a removal put off to the end of a frame has happened before the scene's
  // roots are listed.
  Seconds(0.05f);
  for (GameObject* root : runtime.scenes().ActiveOrDefault().GetRootGameObjects())
    EXPECT_NE(root->name(), "Empty") << "a copy without the component is not left behind";
}
