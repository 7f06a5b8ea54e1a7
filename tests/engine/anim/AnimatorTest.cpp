/*
 * Checks how an Animator steps a controller through frames: which state it is in, how far its time
 * has run, what its curves write to the transforms and which events reach the components beside
 * it. A test builds its controller in code, gives it to an animator, runs frames of a chosen
 * length and reads the results back. Within a frame the tests expect transitions to be weighed
 * first and the state's time to advance after that. Mistakes in the data are expected as warnings
 * that are logged once and not on every frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace {

// Frames of a quarter second keep every time exact in binary.
constexpr double kFrame = 0.25;

// The curve is a straight line from time 0 to `length`, so expected values can be worked out by
// hand: from 2 to 4 over one second is 3 at half a second.
ClipCurveDef Curve(std::string path, AnimatedProperty property, float from, float to, float length = 1.0f) {
  return ClipCurveDef{std::move(path), property, AnimationCurve::Linear(0.0f, from, length, to)};
}

// The clip is one second long, so at speed 1 the normalised time equals the seconds played, and a
// frame of kFrame adds 0.25 to it.
AnimationClipDef Clip(std::string name, bool loop, std::vector<ClipCurveDef> curves = {},
                      std::vector<AnimationEventDef> events = {}) {
  return AnimationClipDef{std::move(name), 1.0f, loop, std::move(curves), std::move(events)};
}

// An empty `from` stands for any state, and the negative default of `exitTime` means there is no
// time to wait for. A transition left with no trigger, exit time or condition is a mistake in the
// data, which the test of bad references uses.
AnimatorTransitionDef Transition(std::string from, std::string to, std::string trigger = "", float exitTime = -1.0f,
                                 std::vector<AnimatorConditionDef> conditions = {}) {
  AnimatorTransitionDef t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.trigger = std::move(trigger);
  t.exitTime = exitTime;
  t.conditions = std::move(conditions);
  return t;
}

// A character: Idle, Run, Land and LeanRight, with the usual parameters.
AnimatorControllerDef Character(std::vector<AnimatorTransitionDef> transitions) {
  AnimatorControllerDef def;
  def.name = "Character";
  // RunBlend starts at 0.5, between the thresholds 0.2 and 0.8 that the tests use, so neither
  // condition holds until a test sets the value.
  def.parameters = {{"Run", AnimatorParameterType::Trigger, 0.0f},
                    {"Idle", AnimatorParameterType::Trigger, 0.0f},
                    {"RunBlend", AnimatorParameterType::Float, 0.5f}};
  // Tests change these states and the clips below by index (state 0 is Idle, clip 1 is Run, clip 2
  // is Land), so the order must stay. LeanRight plays no clip. No default state is named, and the
  // tests expect the animator to begin in Idle, the first entry.
  def.states = {{"Idle", "Idle", 1.0f}, {"Run", "Run", 1.0f}, {"Land", "Land", 1.0f}, {"LeanRight", "", 1.0f}};
  def.transitions = std::move(transitions);
  def.clips = {Clip("Idle", true), Clip("Run", true), Clip("Land", false)};
  return def;
}

// Stands for a game component beside the animator, such as the character's animation handler.
struct EventCounter : Component, IAnimationEventReceiver {
  // Reading an absent name through [] yields 0, so a test can check that an event did not come
  // without preparing an entry.
  std::map<std::string, int> calls;
  // Lets a test act from inside the event, for instance to switch the state. It starts as an empty
  // lambda because calling an empty std::function would throw.
  std::function<void()> onJumpStickEnd = [] {};
  void OnJumpStickEnd() {
    ++calls["OnJumpStickEnd"];
    onJumpStickEnd();
  }
  // The result tells the animator whether the event was taken. False for an unknown name is what
  // leads to the "has no receiver" warning.
  bool OnAnimationEvent(const std::string& name) override {
    if (name == "OnJumpStickEnd")
      OnJumpStickEnd();
    else if (name == "Footstep")
      ++calls[name];
    else
      return false;
    return true;
  }
};

// Members are initialised in the order they are declared: the runtime has to exist before objects
// are created, and each child needs its parent.
struct AnimatorTest : ::testing::Test {
  Runtime runtime;
  GameObject& hero = GameObject::Create("Hero");
  GameObject& body = ChildOf(hero, "Body");
  GameObject& hands = ChildOf(body, "Hands");

  static GameObject& ChildOf(GameObject& parent, const std::string& name) {
    GameObject& child = GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    return child;
  }
  // Adds a further animator to the same hero on every call, so a test that loops over cases
  // destroys the previous one first.
  Animator& Use(AnimatorControllerDef def) {
    Animator& animator = hero.AddComponent<Animator>();
    animator.SetController(std::move(def));
    return animator;
  }
  // A controller of one state playing `clip`.
  Animator& UseClip(AnimationClipDef clip) {
    AnimatorControllerDef def;
    // The clip's name is copied before the next line moves the clip away; the other way round the
    // state could name an empty clip.
    def.states = {{"Main", clip.name, 1.0f}};
    def.clips = {std::move(clip)};
    return Use(std::move(def));
  }
  // A delta of 0.0 runs a whole frame without advancing any clip, which the loops over cases use
  // after Destroy.
  void Frames(int count, double delta = kFrame) { runtime.loop().RunFrames(count, delta); }
};

// Each case gets a fresh animator, sets parameters once and runs its frames. The state shows
// whether a transition fired, and the Run trigger shows whether it was used up.
TEST_F(AnimatorTest, TransitionsFireWhenTheirPartsHoldAndConsumeTheirTrigger) {
  using Setup = std::function<void(Animator&)>;
  struct Case {
    const char* what;
    std::vector<AnimatorTransitionDef> transitions;
    Setup setup;
    int frames;
    const char* state;
    // A trigger is used up by the transition that fires on it. One that has to wait, for another
    // state or for an exit time, stays set across frames.
    bool runStillSet;
  };
  const Setup setRun = [](Animator& a) { a.SetTrigger("Run"); };
  // Exit times are compared before the frame's step is taken: four frames bring Idle to exactly
  // 1.0, and the fifth sees that and switches. In "any state goes first" both transitions want
  // Run, and the one from any state wins although it is listed second.
  const std::vector<Case> cases = {
      {"trigger from the state", {Transition("Idle", "Run", "Run")}, setRun, 1, "Run", false},
      {"trigger from any state", {Transition("", "Run", "Run")}, setRun, 1, "Run", false},
      {"trigger of another state's transition waits", {Transition("Land", "Run", "Run")}, setRun, 3, "Idle", true},
      {"no trigger set", {Transition("Idle", "Run", "Run")}, [](Animator&) {}, 3, "Idle", false},
      {"exit time not reached", {Transition("Idle", "Land", "", 1.0f)}, {}, 4, "Idle", false},  // at 1.0 after 4 frames
      {"exit time reached", {Transition("Idle", "Land", "", 1.0f)}, {}, 5, "Land", false},
      {"trigger waits for the exit time", {Transition("Idle", "Run", "Run", 1.0f)}, setRun, 4, "Idle", true},
      {"trigger and exit time", {Transition("Idle", "Run", "Run", 1.0f)}, setRun, 5, "Run", false},
      {"float not above the threshold",
       {Transition("Idle", "LeanRight", "", -1.0f, {{"RunBlend", AnimatorConditionMode::Greater, 0.8f}})},
       [](Animator& a) { a.SetFloat("RunBlend", 0.8f); },
       2,
       "Idle",
       false},
      {"float above the threshold",
       {Transition("Idle", "LeanRight", "", -1.0f, {{"RunBlend", AnimatorConditionMode::Greater, 0.8f}})},
       [](Animator& a) { a.SetFloat("RunBlend", 0.9f); },
       1,
       "LeanRight",
       false},
      {"float below the threshold",
       {Transition("Idle", "LeanRight", "", -1.0f, {{"RunBlend", AnimatorConditionMode::Less, 0.2f}})},
       [](Animator& a) { a.SetFloat("RunBlend", 0.1f); },
       1,
       "LeanRight",
       false},
      {"any state goes first",
       {Transition("Idle", "Land", "Run"), Transition("", "Run", "Run")},
       setRun,
       1,
       "Run",
       false},
      {"ResetTrigger withdraws it",
       {Transition("Idle", "Run", "Run")},
       [](Animator& a) {
         a.SetTrigger("Run");
         a.ResetTrigger("Run");
       },
       2,
       "Idle",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Animator& animator = Use(Character(c.transitions));
    // Cases without a setup hold an empty std::function, and calling that would throw.
    if (c.setup) c.setup(animator);
    Frames(c.frames);
    EXPECT_EQ(animator.currentStateName(), c.state);
    EXPECT_EQ(animator.IsTriggerSet("Run"), c.runStillSet);
    Destroy(&animator);
    // Runs a frame of no length so that the destroyed animator is gone before the next case adds
    // its own to the same hero.
    Frames(1, 0.0);
  }
}

TEST_F(AnimatorTest, ATriggerSwitchesTheStateInTheFrameItIsSetAndPlaysFromThere) {
  Animator& animator = Use(Character({Transition("", "Run", "Run")}));
  // The game's per-frame ticks (hook order 0) run before the animators.
  runtime.loop().AddHook(FramePhase::Update, 0, [&] {
    // Frames count from 1 here, so the trigger is set during the single frame that follows the
    // first two.
    if (Time::frameCount() == 3) animator.SetTrigger("Run");
  });
  Frames(2);
  EXPECT_TRUE(animator.IsInState("Idle"));
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Run"));
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);  // the new state already took this frame's step
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Run"));  // consumed: the any-state transition does not restart it
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, PlayJumpsToTheStateAndItsPoseAtOnce) {
  AnimatorControllerDef def = Character({});
  // Use() below gets a copy of this definition, so all changes to it have to come first.
  def.clips[1].curves = {Curve("Body", AnimatedProperty::LocalPositionX, 2.0f, 4.0f)};  // Run
  Animator& animator = Use(def);
  Frames(1);

  EXPECT_TRUE(animator.Play("Run"));
  EXPECT_TRUE(animator.IsInState("Run"));
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
  // No frame has run since Play, so the pose was written by the call itself: the curve's value at
  // time 0.
  EXPECT_FLOAT_EQ(body.transform().localPosition().x, 2.0f);
  EXPECT_TRUE(animator.Play("Run", 0.5f));  // replaying restarts at the time asked
  // Half way from 2 to 4.
  EXPECT_FLOAT_EQ(body.transform().localPosition().x, 3.0f);

  LogCapture log;
  EXPECT_FALSE(animator.Play("Appear"));
  EXPECT_FALSE(animator.Play("Appear"));
  EXPECT_TRUE(animator.IsInState("Run"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state \"Appear\""));
  // The second failed Play is silent: a missing state is reported once per name, and the current
  // state is kept.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, LoopedClipsWrapAndClampedClipsHoldTheirEnd) {
  struct Case {
    bool loop;
    int frames;
    float x;
    float normalizedTime;
  };
  // The normalised time goes on counting in both kinds of clip and just the pose is wrapped or
  // held. Six frames of a clamped clip give 1.5 with x held at 1, while eleven frames of a looped
  // one give 2.75 with x at 0.75.
  for (const Case& c : {Case{false, 2, 0.5f, 0.5f}, Case{false, 6, 1.0f, 1.5f}, Case{false, 4, 1.0f, 1.0f},
                        Case{true, 2, 0.5f, 0.5f}, Case{true, 5, 0.25f, 1.25f}, Case{true, 11, 0.75f, 2.75f}}) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", " << c.frames << " frames");
    Animator& animator = UseClip(Clip("Slide", c.loop, {Curve("Body", AnimatedProperty::LocalPositionX, 0.0f, 1.0f)}));
    Frames(c.frames);
    EXPECT_FLOAT_EQ(body.transform().localPosition().x, c.x);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), c.normalizedTime);
    Destroy(&animator);
    Frames(1, 0.0);
  }
}

TEST_F(AnimatorTest, AClipMovesANamedChildByItsCurvesAndLeavesUnkeyedChannels) {
  // Starts x and z away from zero, so a clip that keys y alone would be caught if it reset them.
  hands.transform().SetLocalPosition({5.0f, 0.0f, 7.0f});
  // Sine and cosine of 45 degrees, half the angle of a quarter turn, which is what a quaternion's
  // y and w hold for a turn about y.
  const float s = std::sqrt(0.5f);
  UseClip(Clip("Swing", false,
               {Curve("Body/Hands", AnimatedProperty::LocalPositionY, 0.0f, 2.0f),
                Curve("Body/Hands", AnimatedProperty::LocalEulerAnglesY, 0.0f, 90.0f),
                Curve("Body/Hands", AnimatedProperty::LocalScaleX, 1.0f, 3.0f),
                // Quaternion keys on the animator's own object: a quarter turn about y throughout.
                Curve("", AnimatedProperty::LocalRotationY, s, s), Curve("", AnimatedProperty::LocalRotationW, s, s)}));
  Frames(2);  // half way

  Transform& t = hands.transform();
  EXPECT_FLOAT_EQ(t.localPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(t.localPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(t.localPosition().z, 7.0f);
  // Half of the 90 degrees keyed. Angles are compared with a tolerance, since the rotation goes
  // through sines and cosines.
  EXPECT_NEAR(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.05f);
  EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(t.localScale().y, 1.0f);
  EXPECT_NEAR(Quaternion::Angle(hero.transform().localRotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.05f);
  EXPECT_FLOAT_EQ(body.transform().localPosition().y, 0.0f);  // parts between are untouched
}

TEST_F(AnimatorTest, AMissingChildPathIsReportedOnceWithItsPathAndTheRestStillMoves) {
  // Capturing starts before the controller is set, so a warning counts whether it comes then or in
  // a later frame.
  LogCapture log;
  UseClip(Clip("Wave", true,
               {Curve("Body/Missing", AnimatedProperty::LocalPositionX, 0.0f, 1.0f),
                Curve("Body", AnimatedProperty::LocalPositionX, 0.0f, 1.0f)}));
  Frames(6);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "clip \"Wave\" animates \"Body/Missing\", which is not a child of \"Hero\""));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // Six frames are 1.5 s, which the loop wraps to 0.5: the curve that follows the missing one was
  // still applied.
  EXPECT_FLOAT_EQ(body.transform().localPosition().x, 0.5f);
}

TEST_F(AnimatorTest, AChildMadeAfterTheAnimatorIsFoundAndADestroyedOneIsDropped) {
  // The path names a Stick that does not exist yet, so the target cannot be settled for good when
  // the controller is set.
  UseClip(Clip("Bob", true, {Curve("Body/Hands/Stick", AnimatedProperty::LocalPositionY, 0.0f, 1.0f)}));
  GameObject& stick = ChildOf(hands, "Stick");
  Frames(1);
  EXPECT_FLOAT_EQ(stick.transform().localPosition().y, 0.25f);
  Destroy(&stick);
  // Time goes on without a target, from 0.25 to 0.75, which is why the frame after the new Stick
  // appears lands on 1.0.
  Frames(2);  // nothing to animate, no crash
  GameObject& again = ChildOf(hands, "Stick");
  Frames(1);
  EXPECT_FLOAT_EQ(again.transform().localPosition().y, 0.0f);  // 1.0 wraps to the loop's start
}

TEST_F(AnimatorTest, AnEventCallsItsOperationOncePerPassAndNeverTwiceInAFrame) {
  struct Case {
    float at;
    bool loop;
    int frames;
    double delta;
    int calls;
  };
  const std::vector<Case> cases = {
      {0.5f, false, 8, kFrame, 1},  // a frame ends exactly on 0.5: not sent again on the next
      {0.5f, true, 12, kFrame, 3},  // once a loop over three loops
      {0.5f, true, 1, 2.9, 1},      // one long frame crossing 0.5, 1.5 and 2.5
      {0.0f, false, 4, kFrame, 1},  // at the start, on entering
      {1.0f, false, 8, kFrame, 1},  // at the end of a clamped clip that then holds
      {0.0f, true, 12, kFrame, 4},  // 0, 1, 2 and 3 s
      {1.0f, true, 12, kFrame, 3},  // 1, 2 and 3 s
  };
  EventCounter& handler = hero.AddComponent<EventCounter>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at << ", loop " << c.loop << ", " << c.frames << " x " << c.delta);
    // The handler outlives the cases, so its counts have to be cleared for each one.
    handler.calls.clear();
    Animator& animator = UseClip(Clip("Land", c.loop, {}, {{c.at, "OnJumpStickEnd"}}));
    Frames(c.frames, c.delta);
    EXPECT_EQ(handler.calls["OnJumpStickEnd"], c.calls);
    Destroy(&animator);
    Frames(1, 0.0);
  }
}

// Writes down the events it hears, in order, into storage it has from the start.
struct EventOrder : Component, IAnimationEventReceiver {
  // Holds the addresses of the names and not copies, since copying a long name could allocate.
  // They are good only while the strings they point to live, so tests read them while the animator
  // still exists.
  std::vector<const std::string*> heard;
  // Room for 64 events keeps push_back from allocating within the counted stretch, where any
  // allocation would be blamed on the animator.
  EventOrder() { heard.reserve(64); }
  bool OnAnimationEvent(const std::string& name) override {
    heard.push_back(&name);
    return true;
  }
};

TEST_F(AnimatorTest, EventsCrossedInOneFrameArriveInTimeOrderAndEqualTimesInClipOrder) {
  EventOrder& order = hero.AddComponent<EventOrder>();
  // The events are listed out of time order on purpose; B1 and B2 share a time, so their order in
  // the list has to decide.
  UseClip(Clip("Run", false, {}, {{0.75f, "C"}, {0.25f, "A"}, {0.5f, "B1"}, {0.5f, "B2"}}));
  Frames(1, 0.9);
  std::vector<std::string> names;
  for (const std::string* name : order.heard) names.push_back(*name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B1", "B2", "C"}));
}

TEST_F(AnimatorTest, ALoopedClipSendsItsEventsWithoutAllocatingAfterItsFirstPass) {
  EventOrder& order = hero.AddComponent<EventOrder>();
  UseClip(Clip("Run", true, {}, {{0.25f, "Footstep"}, {0.75f, "Footstep"}}));
  Frames(4);  // the first pass: the animator's lists reach their size
  std::size_t allocations = 0;
  {
    AllocationCount count;
    Frames(8);  // two more passes
    // Read inside the counted scope and checked outside it, so that the test's own checks add
    // nothing to the count.
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  // Two events a pass over three passes, one before the count and two during it.
  EXPECT_EQ(order.heard.size(), 6u);
}

TEST_F(AnimatorTest, AnEventNobodyHandlesIsReportedOnce) {
  EventCounter& handler = hero.AddComponent<EventCounter>();
  LogCapture log;
  UseClip(Clip("Run", true, {}, {{0.25f, "Footstep"}, {0.5f, "Wave"}}));
  Frames(10);
  // Ten frames are 2.5 s, which crosses 0.25, 1.25 and 2.25. Wave is crossed three times as well,
  // yet warned about once.
  EXPECT_EQ(handler.calls["Footstep"], 3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "animation event \"Wave\" of clip \"Run\" has no receiver on \"Hero\""));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, AReceiverThatSwitchesTheStateStopsTheOldClipsEvents) {
  AnimatorControllerDef def = Character({});
  def.clips[2].events = {{0.5f, "OnJumpStickEnd"}, {0.75f, "Footstep"}};  // Land
  def.defaultState = "Land";
  Animator& animator = Use(def);
  EventCounter& handler = hero.AddComponent<EventCounter>();
  // Switches the state while the animator is still sending the events of this frame.
  handler.onJumpStickEnd = [&] { animator.Play("Idle"); };
  Frames(1, 0.9);  // crosses both events in one frame
  EXPECT_EQ(handler.calls["OnJumpStickEnd"], 1);
  // The frame had already crossed 0.75, but Land was left at 0.5, so its later event is dropped.
  EXPECT_EQ(handler.calls["Footstep"], 0);
  EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, AnErrorInAReceiverIsLoggedAndOtherAnimatorsStillStep) {
  struct Breaking : Component, IAnimationEventReceiver {
    bool OnAnimationEvent(const std::string&) override { throw Error("the handler broke"); }
  };
  hero.AddComponent<Breaking>();
  // An event at 0 is sent on entering the state, so the first frame already sets off the throw.
  UseClip(Clip("Land", false, {}, {{0.0f, "OnJumpStickEnd"}}));
  Animator& coin = GameObject::Create("Coin").AddComponent<Animator>();
  coin.SetController(Character({}));
  LogCapture log;
  Frames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the handler broke (in the animator of Hero)"));
  // The coin's animator took its full step in the same frame, so the exception ended neither the
  // frame nor the other animators' work.
  EXPECT_FLOAT_EQ(coin.normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndClipsAreFoundByName) {
  AnimatorControllerDef def = Character({});
  def.states[0].speed = 2.0f;  // Idle
  // A second Idle with another length: were it the one played, half a second would read as 0.5 / 3
  // and not 0.5.
  def.clips.push_back(AnimationClipDef{"Idle", 3.0f, false, {}, {}});
  Animator& animator = Use(def);
  animator.SetSpeed(0.5f);
  Frames(2);
  // The state's speed and the animator's multiply: 2 * 0.5 = 1, so two frames give 0.5.
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
  // A negative speed does not play backwards; the time stands still.
  animator.SetSpeed(-1.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);

  ASSERT_NE(animator.FindClip("Idle"), nullptr);
  EXPECT_FLOAT_EQ(animator.FindClip("Idle")->length, 1.0f);  // the first of that name
  EXPECT_EQ(animator.FindClip("Appear"), nullptr);
}

TEST_F(AnimatorTest, UnscaledAnimatorsIgnoreTheTimeScale) {
  Animator& scaled = Use(Character({}));
  GameObject& window = GameObject::Create("Window");
  Animator& unscaled = window.AddComponent<Animator>();
  unscaled.SetController(Character({}));
  unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  Time::SetTimeScale(0.0f);
  Frames(2);
  // The scale is shared by all animators on scaled time, so it is put back as soon as the two
  // frames have run.
  Time::SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(scaled.normalizedTime(), 0.0f);
  EXPECT_FLOAT_EQ(unscaled.normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, SwitchedOffAnimatorsStandStillAndCarryOnAfterwards) {
  Animator& animator = Use(Character({}));
  Frames(1);
  animator.SetEnabled(false);
  Frames(2);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
  // A switched-off animator is not merely skipped: it leaves the system's count until it is
  // switched on again.
  EXPECT_EQ(runtime.Module<AnimatorSystem>().count(), 0u);
  animator.SetEnabled(true);
  Frames(1);
  // One step on from 0.25: the two frames spent switched off are not made up for.
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, BadReferencesAreReportedOnceAndIgnored) {
  AnimatorControllerDef def =
      Character({Transition("Idle", "Nowhere", "Run"), Transition("Idle", "Run", "Jump"), Transition("Idle", "Run")});
  def.states[1].clip = "Sprint";
  def.defaultState = "Sleep";
  LogCapture log;
  Animator& animator = Use(def);
  animator.SetTrigger("Jump");
  animator.SetTrigger("Jump");
  animator.SetFloat("Run", 1.0f);  // a trigger, not a float
  animator.SetTrigger("Run");
  Frames(3);
  // With "Sleep" unknown the animator falls back to Idle, and no transition can leave it.
  EXPECT_TRUE(animator.IsInState("Idle"));
  // The one transition that waits for Run leads to the missing state and is ignored, so nothing
  // uses the trigger up.
  EXPECT_TRUE(animator.IsTriggerSet("Run"));
  for (const char* fragment :
       {"\"Idle\" -> \"Nowhere\"", "\"Idle\" -> \"Run\"", "unknown clip \"Sprint\"", "no default state \"Sleep\"",
        "no trigger parameter \"Jump\"", "no float parameter \"Run\""})
    EXPECT_TRUE(log.Contains(LogLevel::Warning, fragment)) << fragment;
  // Three transitions, the clip, the default state, the trigger "Jump" and the float "Run" make
  // seven; setting "Jump" twice adds just one.
  EXPECT_EQ(log.Count(LogLevel::Warning), 7);  // two transitions ignored, each reported once
  animator.Play("Run");                        // the state with the unknown clip plays nothing but counts time
  Frames(2);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
}

}  // namespace
