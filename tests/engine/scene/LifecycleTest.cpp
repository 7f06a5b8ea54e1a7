/*
 * Records component callbacks as strings in one shared journal while frames are run one at a time,
 * and compares it with the expected sequence. Adding a component to an active object runs Awake
 * and OnEnable at once, Start waits for the next frame, and Destroy takes effect late in a frame.
 * The tests therefore clear the journal between steps to see one step's callbacks alone.
 * Frame(0.0) advances no time and so runs no fixed step, while Frame(0.02) runs one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {
std::vector<std::string> journal;

// Writes each callback as "label:Callback", so several recorders can share the journal and still
// be told apart.
struct Recorder : Component {
  std::string label;
  explicit Recorder(std::string l = "r") : label(std::move(l)) {}
  void Awake() override { journal.push_back(label + ":Awake"); }
  void OnEnable() override { journal.push_back(label + ":OnEnable"); }
  void Start() override { journal.push_back(label + ":Start"); }
  void Update() override { journal.push_back(label + ":Update"); }
  void FixedUpdate() override { journal.push_back(label + ":FixedUpdate"); }
  void LateUpdate() override { journal.push_back(label + ":LateUpdate"); }
  void OnDisable() override { journal.push_back(label + ":OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ":OnDestroy"); }
};

// Overrides no callback, so it has no reason to be on any tick list.
struct Quiet : Component {};

// Wakes an object in its Start.
struct Waker : Component {
  // Must be set before the first frame, since Start uses it unchecked.
  GameObject* target = nullptr;
  void Start() override {
    journal.push_back("waker:Start");
    target->SetActive(true);
  }
};

struct Thrower : Component {
  void Update() override { throw Error("boom"); }
};

// The journal is global and outlives each test's runtime, so SetUp empties it of entries left by
// an earlier test.
struct LifecycleTest : ::testing::Test {
  Runtime runtime;
  void SetUp() override { journal.clear(); }
};
}  // namespace

TEST_F(LifecycleTest, CallbacksRunInLifecycleOrder) {
  GameObject& go = GameObject::Create("Hero");
  go.AddComponent<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  journal.clear();
  runtime.loop().Frame(0.02);  // exactly one fixed step
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Start", "r:Update", "r:FixedUpdate", "r:LateUpdate"}));
  journal.clear();
  Destroy(&go);
  EXPECT_TRUE(journal.empty());  // deferred to the end of the frame
  runtime.loop().Frame(0.0);
  // A destroyed object still gets its Update and LateUpdate in the frame that removes it.
  // FixedUpdate is absent because no time passed.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnlyWhenActivated) {
  GameObject& go = GameObject::Create();
  go.SetActive(false);
  go.AddComponent<Recorder>();
  runtime.loop().Frame(0.0);
  EXPECT_TRUE(journal.empty());
  go.SetActive(true);
  runtime.loop().Frame(0.0);
  // Awake and OnEnable come from SetActive, before the frame; the frame adds Start and the ticks.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtree) {
  GameObject& parent = GameObject::Create();
  GameObject& child = GameObject::Create();
  child.transform().SetParent(&parent.transform());
  child.AddComponent<Recorder>("c");
  journal.clear();
  parent.SetActive(false);
  // Being active in the hierarchy depends on the parents, while the object's own flag stays set.
  // That lets it come back when the parent does.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(journal, (std::vector<std::string>{"c:OnDisable"}));
  // By default the search passes over inactive objects; the argument true includes them.
  EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(parent.GetComponentInChildren<Recorder>(true), nullptr);
}

// A component that waits on an inactive object ticks, once it has started, where it was added.
TEST_F(LifecycleTest, AComponentWokenLateTicksInTheOrderItWasAdded) {
  GameObject& first = GameObject::Create();
  GameObject& late = GameObject::Create();
  GameObject& last = GameObject::Create();
  late.SetActive(false);
  first.AddComponent<Recorder>("a");
  late.AddComponent<Recorder>("b");
  last.AddComponent<Recorder>("c");
  // Lets "a" and "c" start and tick while "b" waits, so "b" joins lists that are already in use.
  runtime.loop().RunFrames(3, 0.0);
  late.SetActive(true);
  journal.clear();
  runtime.loop().Frame(0.02);
  const std::vector<std::string> inOrder = {"a:Update",      "b:Update",      "c:Update",
                                            "a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate",
                                            "a:LateUpdate",  "b:LateUpdate",  "c:LateUpdate"};
  // Start runs before the first Update of any component, and "b" then ticks between "a" and "c"
  // instead of at the end.
  std::vector<std::string> expected = {"b:Start"};
  expected.insert(expected.end(), inOrder.begin(), inOrder.end());
  EXPECT_EQ(journal, expected);

  // Runs OnDisable and OnEnable only, which the clear below drops. A second Start would show up in
  // the frame.
  late.SetActive(false);
  late.SetActive(true);
  journal.clear();
  runtime.loop().Frame(0.02);
  EXPECT_EQ(journal, inOrder) << "started once; its place kept";
}

// A Start that wakes an object: the woken component starts in the same frame when it was added
// after the one waking it, in the next frame when it was added before.
TEST_F(LifecycleTest, AComponentWokenByAStartStartsInThatWalkOrTheNext) {
  for (const bool wokenAddedFirst : {false, true}) {
    SCOPED_TRACE(wokenAddedFirst ? "woken added first" : "waker added first");
    GameObject& sleeper = GameObject::Create();
    sleeper.SetActive(false);
    GameObject& wakerObject = GameObject::Create();
    // The order of adding the components decides the outcome, not the order of creating the
    // objects: the sleeper is created first in both cases. It is inactive, so adding the recorder
    // wakes nothing yet.
    if (wokenAddedFirst) sleeper.AddComponent<Recorder>("w");
    wakerObject.AddComponent<Waker>().target = &sleeper;
    if (!wokenAddedFirst) sleeper.AddComponent<Recorder>("w");
    journal.clear();
    runtime.loop().Frame(0.0);
    const std::vector<std::string> firstFrame =
        wokenAddedFirst ? std::vector<std::string>{"waker:Start", "w:Awake", "w:OnEnable"}
                        : std::vector<std::string>{"waker:Start", "w:Awake", "w:OnEnable", "w:Start", "w:Update",
                                                   "w:LateUpdate"};
    // If the woken component was added first, the walk over starting components has already passed
    // its place. It then gets neither Start nor any tick in this frame, since ticks wait for
    // Start.
    EXPECT_EQ(journal, firstFrame);
    journal.clear();
    runtime.loop().Frame(0.0);
    const std::vector<std::string> secondFrame =
        wokenAddedFirst ? std::vector<std::string>{"w:Start", "w:Update", "w:LateUpdate"}
                        : std::vector<std::string>{"w:Update", "w:LateUpdate"};
    EXPECT_EQ(journal, secondFrame);
    // Removes both objects so that the next case does not find the components of this one.
    Destroy(&sleeper);
    Destroy(&wakerObject);
    runtime.loop().Frame(0.0);
  }
}

TEST_F(LifecycleTest, OnlyComponentsThatOverrideATickStayOnItsList) {
  GameObject& go = GameObject::Create();
  go.AddComponent<Quiet>();
  go.AddComponent<Recorder>();
  runtime.loop().Frame(0.02);
  // Two components were added but one is counted: the recorder, which overrides the tick.
  EXPECT_EQ(runtime.scenes().tickingCount(TickUpdate), 1u);
  EXPECT_EQ(runtime.scenes().tickingCount(TickFixedUpdate), 1u);
}

TEST_F(LifecycleTest, HandlesReadEmptyOnceTheObjectIsGoneWithItsChildren) {
  GameObject& parent = GameObject::Create();
  GameObject& child = GameObject::Create();
  child.transform().SetParent(&parent.transform());
  Handle<GameObject> hp(parent);
  Handle<Recorder> hc(child.AddComponent<Recorder>("c"));
  Destroy(&parent, 0.5f);
  // The delay is 0.5 s. After 20 frames 0.4 s have passed, and the 10 frames below bring it to 0.6
  // s.
  runtime.loop().RunFrames(20, 0.02);  // 0.4 s: still there
  EXPECT_TRUE(hp);
  EXPECT_TRUE(hc);
  runtime.loop().RunFrames(10, 0.02);
  EXPECT_FALSE(hp);
  // The child was never destroyed directly; it went with its parent, and its component's handle
  // empties too.
  EXPECT_FALSE(hc);
  EXPECT_EQ(runtime.scenes().activeScene()->objectCount(), 0u);
}

TEST_F(LifecycleTest, AChildAndItsParentDestroyedInOneFrameGoOnce) {
  // root / middle / leaf; `first` and then `second` are destroyed in the same frame
  const struct {
    const char* first;
    const char* second;
  } cases[] = {{"middle", "root"}, {"leaf", "root"}, {"root", "leaf"}, {"leaf", "middle"}};
  // The pairs cover child before ancestor and ancestor before child, with and without a level
  // between them.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle");
    GameObject& leaf = GameObject::Create("leaf");
    middle.transform().SetParent(&root.transform());
    leaf.transform().SetParent(&middle.transform());
    for (GameObject* o : {&root, &middle, &leaf}) o->AddComponent<Recorder>(o->name());
    auto pick = [&](const std::string& name) { return name == "root" ? &root : name == "middle" ? &middle : &leaf; };
    journal.clear();
    Destroy(pick(c.first));
    Destroy(pick(c.second));
    runtime.loop().Frame(0.0);
    const bool rootGoes = std::string(c.first) == "root" || std::string(c.second) == "root";
    for (const char* name : {"root", "middle", "leaf"}) {
      // Every pair contains root or middle, and both take the leaf along. So middle and leaf go in
      // each case, and root only when it is named.
      const bool goes = rootGoes || std::string(name) != "root";
      // An exact count, because an object destroyed both by itself and through its parent must not
      // get OnDestroy twice.
      EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string(name) + ":OnDestroy"), goes ? 1 : 0) << name;
    }
    // In the case that spares the root, it is destroyed now so that the scene is empty for the
    // next one.
    if (!rootGoes) Destroy(&root);
    runtime.loop().Frame(0.0);
    EXPECT_EQ(runtime.scenes().activeScene()->objectCount(), 0u);
  }
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject& go = GameObject::Create();
  Recorder& r = go.AddComponent<Recorder>();
  Handle<Recorder> h(r);
  Destroy(&r);
  // Destruction is deferred, so the component is still attached until a frame runs. After that
  // frame r refers to a destroyed component and must not be used; the handle can still be asked.
  EXPECT_EQ(go.GetComponent<Recorder>(), &r);
  runtime.loop().Frame(0.0);
  EXPECT_FALSE(h);
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  // An object cannot lose its transform, and the refusal comes at the call, not at the end of the
  // frame.
  EXPECT_THROW(Destroy(&go.transform()), Error);
}

TEST_F(LifecycleTest, AnErrorInOneUpdateIsLoggedAndTheOthersStillRun) {
  LogCapture log;
  // Added before the recorder, so its exception comes first and the recorder's Update shows that
  // the walk went on.
  GameObject::Create().AddComponent<Thrower>();
  GameObject::Create().AddComponent<Recorder>();
  runtime.loop().Frame(0.0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "r:Update"), journal.end());
}

TEST_F(LifecycleTest, SwitchingAComponentOffStopsItsTicks) {
  GameObject& go = GameObject::Create();
  Recorder& r = go.AddComponent<Recorder>();
  runtime.loop().Frame(0.0);
  journal.clear();
  r.SetEnabled(false);
  runtime.loop().Frame(0.0);
  // OnDisable comes from SetEnabled itself; the frame after it adds neither Update nor LateUpdate.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:OnDisable"}));
}
