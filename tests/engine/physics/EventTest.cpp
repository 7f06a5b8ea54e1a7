#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestContext.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/core/Assert.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {
struct EventTest : PhysicsTestContext {
  /// The character running along +z without gravity (nothing to stand on is needed).
  Character Runner(float stickLength = 4.0f) {
    Character c = CreateCharacter({0.0f, 1.0f, 0.0f}, stickLength, {0.0f, 0.0f, 0.0f});
    c.body.SetUseGravity(false);
    c.body.SetVelocity({0.0f, 0.0f, 5.0f});
    return c;
  }
  EventLog& Log(Collider& c) { return c.gameObject().AddComponent<EventLog>(); }
  /// 60 crates asleep on a floor of their own far off: most manifolds are then still, and a
  /// step looks again only at the pairs around what moves.
  void CrowdWithSleepers() {
    CreateFloor({20.0f, 1.0f, 20.0f}, {200.0f, 0.0f, 0.0f});
    for (int i = 0; i < 60; ++i)
      CreateBox("Sleeper", {195.0f + 1.5f * static_cast<float>(i % 6), 0.3f, -7.0f + 1.5f * static_cast<float>(i / 6)},
                {0.5f, 0.5f, 0.5f}, 1.0f);
    Simulate(3.0f);
  }
  /// A ball at rest on a static crate; the crate becomes a kinematic body under it, then slides
  /// out from under it. What the ball heard.
  std::vector<std::string> CrateJoinsABodyUnderABall();
  /// A box settles, sleeps for long, and is pulled up. What it heard.
  std::vector<std::string> SleeperPulledAway();
  /// The runner's stick passes a trigger beside the path. What the trigger heard.
  std::vector<std::string> StickPassesATrigger();
};

std::vector<std::string> EventTest::CrateJoinsABodyUnderABall() {
  BoxCollider& crate = CreateBox("Crate", {0.0f, 0.5f, 0.0f}, Vector3::one);
  GameObject& ball = CreateObject("Ball", {0.0f, 1.25f, 0.0f});
  ball.AddComponent<SphereCollider>(0.25f);
  ball.AddComponent<Rigidbody>();
  EventLog& log = ball.AddComponent<EventLog>();
  Simulate(3.0f);
  auto& lift = crate.gameObject().AddComponent<Rigidbody>();
  lift.SetKinematic(true);
  Simulate(0.5f);
  EXPECT_EQ(crate.attachedRigidbody(), &lift);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"hit:Crate"})) << "one touch, not a new one";
  for (int i = 1; i <= 10; ++i) {
    lift.MovePosition({0.2f * static_cast<float>(i), 0.5f, 0.0f});
    Simulate(0.02f);
  }
  Simulate(0.5f);
  EXPECT_LT(ball.transform().position().y, 0.5f);
  return log.lines;
}

std::vector<std::string> EventTest::SleeperPulledAway() {
  CreateFloor();
  BoxCollider& box = CreateBox("Box", {0.0f, 0.5f, 0.0f}, Vector3::one, 1.0f);
  EventLog& log = Log(box);
  Rigidbody& body = *box.GetComponent<Rigidbody>();
  Simulate(3.0f);
  EXPECT_TRUE(body.IsSleeping());
  Simulate(5.0f);  // long asleep: the touch is neither looked at nor lost
  EXPECT_EQ(log.lines, (std::vector<std::string>{"hit:Floor"}));
  body.WakeUp();
  body.SetVelocity({0.0f, 4.0f, 0.0f});
  Simulate(0.2f);
  return log.lines;
}

std::vector<std::string> EventTest::StickPassesATrigger() {
  Runner();
  EventLog& side = Log(CreateTrigger("Side", {1.8f, 1.0f, 3.0f}, {0.5f, 2.0f, 0.5f}));
  Simulate(2.0f);
  return side.lines;
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// A coin: switches its own trigger off when anything enters it.
struct SelfSwitchingCoin : Component, PhysicsListener {
  int enters = 0;
  void OnTriggerEnter(Collider&) override {
    ++enters;
    GetComponent<Collider>()->SetEnabled(false);
  }
};
}  // namespace

TEST_F(EventTest, ATriggerHearsWhichColliderOfTheCharacterEnteredIt) {
  Character c = Runner();
  // beside the path only the stick (reaching x = 2) gets in; across it both do
  EventLog& side = Log(CreateTrigger("Side", {1.8f, 1.0f, 3.0f}, {0.5f, 2.0f, 0.5f}));
  EventLog& middle = Log(CreateTrigger("Middle", {0.0f, 1.0f, 6.0f}, {6.0f, 2.0f, 0.5f}));
  EventLog& player = Log(c.capsule);  // on the body's object: hears its child's events too
  EventLog& stick = Log(c.stickBox);
  Simulate(2.0f);
  EXPECT_EQ(side.lines, (std::vector<std::string>{"enter:Stick", "exit:Stick"}));
  EXPECT_EQ(Count(middle.lines, "enter:Player"), 1);
  EXPECT_EQ(Count(middle.lines, "enter:Stick"), 1);
  EXPECT_EQ(Count(middle.lines, "exit:Player"), 1);
  EXPECT_EQ(Count(middle.lines, "exit:Stick"), 1);
  EXPECT_EQ(middle.lines.size(), 4u);
  EXPECT_EQ(Count(stick.lines, "enter:Side"), 1);
  EXPECT_EQ(Count(stick.lines, "enter:Middle"), 1);
  EXPECT_EQ(stick.lines.size(), 4u);
  EXPECT_EQ(Count(player.lines, "enter:Side"), 1);    // the stick's, through the body
  EXPECT_EQ(Count(player.lines, "enter:Middle"), 2);  // the capsule's and the stick's
  EXPECT_EQ(player.lines.size(), 6u);
}

TEST_F(EventTest, ATriggerThatBelongsToABodyMovesWithItAndIgnoresItsOwnBody) {
  // a crate hanging just over the character's head, and a tall zone across the path
  CreateBox("Crate", {0.0f, 2.3f, 3.0f}, {0.5f, 0.5f, 0.5f});  // static and solid
  CreateTrigger("Zone", {0.0f, 1.0f, 6.0f}, {4.0f, 4.0f, 0.5f});
  Character c = Runner();
  // a sensor above the head, on its own child object: it overlaps the capsule's top
  GameObject& sensor = CreateObject("Sensor", Vector3::zero);
  sensor.transform().SetParent(&c.root.transform(), false);
  sensor.transform().SetLocalPosition({0.0f, 1.1f, 0.0f});
  auto& ball = sensor.AddComponent<SphereCollider>(0.3f);
  ball.SetTrigger(true);
  EventLog& heard = sensor.AddComponent<EventLog>();
  Simulate(0.02f);
  EXPECT_EQ(ball.attachedRigidbody(), &c.body);
  Simulate(1.5f);
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"enter:Crate", "exit:Crate", "enter:Zone", "exit:Zone"}));
  EXPECT_GT(c.root.transform().position().z, 7.0f);  // the body itself passed under the crate
}

TEST_F(EventTest, ATriggerSwitchedOffInItsOwnEnterHandlerReportsNoSecondEnter) {
  Character c = Runner();
  BoxCollider& coin = CreateTrigger("Coin", {0.0f, 1.0f, 3.0f}, {6.0f, 2.0f, 0.5f});
  auto& self = coin.gameObject().AddComponent<SelfSwitchingCoin>();
  EventLog& heard = Log(coin);
  EventLog& player = Log(c.capsule);
  Simulate(0.6f);  // capsule and stick enter in the same step
  EXPECT_EQ(self.enters, 1);
  EXPECT_EQ(heard.lines.size(), 1u);   // the other listener on the coin heard that one enter too
  EXPECT_EQ(player.lines.size(), 1u);  // and so did the side that entered, once
  EXPECT_FALSE(coin.enabled());
  Simulate(1.0f);  // no exit for a trigger switched off, and nothing more
  EXPECT_EQ(self.enters, 1);
  EXPECT_EQ(player.lines.size(), 1u);

  coin.SetEnabled(true);  // on again around the stick... which is past it by now
  Character second = CreateCharacter({10.0f, 1.0f, 1.0f});
  second.body.SetUseGravity(false);
  coin.transform().SetPosition({10.0f, 1.0f, 3.0f});
  second.body.SetVelocity({0.0f, 0.0f, 5.0f});
  Simulate(1.0f);
  EXPECT_EQ(self.enters, 2);
}

TEST_F(EventTest, ACollisionTellsBothSidesTheOtherColliderItsObjectAndTag) {
  BoxCollider& floor = CreateFloor();
  floor.gameObject().SetTag("Ground");
  GameObject& ball = CreateObject("Ball", {0.0f, 1.0f, 0.0f});
  ball.SetTag("Coin");
  ball.AddComponent<Rigidbody>();
  auto& sphere = ball.AddComponent<SphereCollider>(0.25f);
  EventLog& ballLog = ball.AddComponent<EventLog>();
  EventLog& floorLog = floor.gameObject().AddComponent<EventLog>();
  std::vector<std::string> raised;
  sphere.OnCollisionEntered.Join([&](const Collision& c) { raised.push_back(c.tag()); });

  Simulate(3.0f);  // lands, bounces a little, comes to rest: one begin only
  ASSERT_EQ(ballLog.lines, (std::vector<std::string>{"hit:Floor"}));
  ASSERT_EQ(floorLog.lines, (std::vector<std::string>{"hit:Ball"}));
  const Collision& b = ballLog.hits[0];
  EXPECT_EQ(b.collider, &floor);
  EXPECT_EQ(b.gameObject, &floor.gameObject());
  EXPECT_EQ(b.rigidbody, nullptr);
  EXPECT_EQ(b.tag(), "Ground");
  EXPECT_NEAR(b.normal.y, 1.0f, 1e-3f);  // pushing the ball up
  EXPECT_NEAR(b.point.y, 0.0f, 0.05f);
  const Collision& f = floorLog.hits[0];
  EXPECT_EQ(f.collider, &sphere);
  EXPECT_EQ(f.rigidbody, ball.GetComponent<Rigidbody>());
  EXPECT_EQ(f.tag(), "Coin");
  EXPECT_NEAR(f.normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(raised, (std::vector<std::string>{"Ground"}));

  ball.transform().SetPosition({0.0f, 3.0f, 0.0f});  // lifted away
  Simulate(0.02f);
  EXPECT_EQ(ballLog.lines.back(), "apart:Floor");
  EXPECT_EQ(floorLog.lines.back(), "apart:Ball");
}

TEST_F(EventTest, ATouchThatJittersAboutZeroBeginsOnce) {
  // resting and rolling contacts hover around distance 0 from step to step
  struct Case {
    const char* what;
    bool coin;
    float speed;
    float floorFriction;
  };
  const std::vector<Case> cases = {{"ball at rest", false, 0.0f, 0.5f},
                                   {"rolling ball", false, 3.0f, 0.5f},
                                   {"coin on ice", true, 0.0f, 0.0f}};
  std::vector<EventLog*> logs;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const float lane = 5.0f * static_cast<float>(i);
    CreateBox("Floor", {lane, -0.5f, 0.0f}, {2.0f, 1.0f, 40.0f}).SetMaterial({cases[i].floorFriction, 0.0f});
    GameObject& thing = CreateObject(cases[i].what, {lane, cases[i].coin ? 0.05f : 0.25f, -10.0f});
    auto& body = thing.AddComponent<Rigidbody>();
    body.SetCanSleep(false);
    if (cases[i].coin) thing.AddComponent<CylinderCollider>(0.3f, 0.1f);
    else thing.AddComponent<SphereCollider>(0.25f);
    body.SetVelocity({0.0f, 0.0f, cases[i].speed});
    logs.push_back(&thing.AddComponent<EventLog>());
  }
  Simulate(3.0f);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(logs[i]->lines, (std::vector<std::string>{"hit:Floor"})) << cases[i].what;
}

TEST_F(EventTest, HandlersMayDestroyTheOtherObjectAndReParentTheStick) {
  Character c = Runner();
  BoxCollider& pickup = CreateTrigger("Pickup", {0.0f, 1.0f, 2.0f}, {1.0f, 1.0f, 1.0f});
  CreateTrigger("Zone", {0.0f, 1.0f, 4.0f}, {6.0f, 2.0f, 0.5f});
  struct Handler : Component, PhysicsListener {
    Transform* stickParent = nullptr;
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider& other) override {
      seen.push_back(other.gameObject().name());
      if (other.gameObject().name() == "Pickup") Destroy(&other.gameObject());
      if (other.gameObject().name() == "Zone") GetComponentInChildren<BoxCollider>()->transform().SetParent(nullptr);
    }
  };
  auto& handler = c.root.AddComponent<Handler>();
  Handle<GameObject> pickupObject(pickup.gameObject());
  Simulate(0.6f);
  EXPECT_FALSE(pickupObject);  // destroyed at the end of the frame that saw it
  EXPECT_EQ(Count(handler.seen, "Pickup"), 1);
  Simulate(0.4f);  // the zone let the stick go: from the next step on it is static
  EXPECT_EQ(c.stickBox.attachedRigidbody(), nullptr);
  const float stickZ = c.stickBox.bounds().center().z;
  Simulate(0.4f);
  EXPECT_EQ(c.stickBox.bounds().center().z, stickZ);
  EXPECT_GT(c.root.transform().position().z, stickZ + 1.5f);
}

TEST_F(EventTest, AGrownStickEntersATriggerThatTheShortOneMissed) {
  Character c = Runner(4.0f);
  EventLog& side = Log(CreateTrigger("Side", {2.5f, 1.0f, 4.0f}, {0.5f, 2.0f, 2.0f}));
  Simulate(0.8f);  // alongside the trigger, but the stick reaches only x = 2: no touch
  EXPECT_TRUE(side.lines.empty());
  c.stick.transform().SetLocalScale({1.5f, 1.0f, 1.0f});  // reaches 3 now
  Simulate(0.04f);
  EXPECT_EQ(side.lines, (std::vector<std::string>{"enter:Stick"}));
}

TEST_F(EventTest, ABodyAsleepInsideATriggerStaysInside) {
  CreateFloor();
  EventLog& zone = Log(CreateTrigger("Zone", {0.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 3.0f}));
  BoxCollider& box = CreateBox("Box", {0.0f, 0.5f, 0.0f}, Vector3::one, 1.0f);
  Simulate(4.0f);
  EXPECT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
  EXPECT_EQ(zone.lines, (std::vector<std::string>{"enter:Box"}));

  // a trigger that appears around a sleeping body still reports it
  EventLog& late = Log(CreateTrigger("Late", {0.0f, 0.5f, 0.0f}, {2.0f, 2.0f, 2.0f}));
  Simulate(0.04f);
  EXPECT_EQ(late.lines, (std::vector<std::string>{"enter:Box"}));
}

TEST_F(EventTest, AnErrorInAHandlerIsLoggedAndTheOthersStillHear) {
  struct Thrower : Component, PhysicsListener {
    void OnTriggerEnter(Collider&) override { throw Error("the handler broke"); }
  };
  Runner();
  BoxCollider& zone = CreateTrigger("Zone", {0.0f, 1.0f, 2.0f}, {0.5f, 2.0f, 0.5f});
  zone.gameObject().AddComponent<Thrower>();
  EventLog& after = Log(zone);
  int raised = 0;
  zone.OnTriggerEntered.Join([&](Collider&) { ++raised; });
  LogCapture log;
  Simulate(0.6f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the handler broke (in OnTriggerEnter of Zone)"));
  ASSERT_GE(after.lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(after.lines.begin(), after.lines.begin() + 2),
            (std::vector<std::string>{"enter:Player", "enter:Stick"}));
  EXPECT_EQ(raised, 2);
}

TEST_F(EventTest, SteppingFromInsideAHandlerIsRefused) {
  struct Stepper : Component, PhysicsListener {
    void OnTriggerEnter(Collider&) override { Runtime::Current().Module<PhysicsWorld>().Step(); }
  };
  Runner();
  CreateTrigger("Zone", {0.0f, 1.0f, 2.0f}, {0.5f, 2.0f, 0.5f}).gameObject().AddComponent<Stepper>();
  LogCapture log;
  AssertCapture asserts;  // a programming fault: unwinds the handler instead of stopping the test
  Simulate(0.6f);
  ASSERT_EQ(asserts.Messages().size(), 2u) << "the runner's body and its stick entered";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PhysicsWorld::Step was called during a physics step"));
  EXPECT_EQ(world.stepCount(), 30);
}

namespace {
// Counts enters into a number that outlives it.
struct EnterCounter : Component, PhysicsListener {
  int* enters = nullptr;
  void OnTriggerEnter(Collider&) override { ++*enters; }
};
}  // namespace

TEST_F(EventTest, ListenersSwitchedOffOrAddedByAHandlerHearFromTheNextEventOn) {
  // At the zone's first enter its second listener switches the third off and adds a fourth.
  struct Switcher : Component, PhysicsListener {
    EventLog* silenced = nullptr;
    EventLog* added = nullptr;
    void OnTriggerEnter(Collider&) override {
      if (added) return;
      silenced->SetEnabled(false);
      added = &gameObject().AddComponent<EventLog>();
    }
  };
  Runner();
  BoxCollider& zone = CreateTrigger("Zone", {0.0f, 1.0f, 3.0f}, {6.0f, 2.0f, 0.5f});
  EventLog& witness = Log(zone);
  auto& switcher = zone.gameObject().AddComponent<Switcher>();
  EventLog& silenced = Log(zone);
  switcher.silenced = &silenced;
  Simulate(2.0f);
  ASSERT_EQ(witness.lines.size(), 4u) << "the body and the stick each went in and out";
  EXPECT_TRUE(silenced.lines.empty()) << "switched off before its turn in the first event";
  ASSERT_NE(switcher.added, nullptr);
  EXPECT_EQ(switcher.added->lines, std::vector<std::string>(witness.lines.begin() + 1, witness.lines.end()));
}

TEST_F(EventTest, ListenersDestroyedByAnEarlierHandlerHearNothingAndThePairIsDropped) {
  struct Destroyer : Component, PhysicsListener {
    void OnTriggerEnter(Collider&) override { DestroyImmediate(&gameObject()); }
  };
  Character c = Runner();
  BoxCollider& zone = CreateTrigger("Zone", {0.0f, 1.0f, 3.0f}, {6.0f, 2.0f, 0.5f});
  zone.gameObject().AddComponent<Destroyer>();
  int zoneEnters = 0, runnerEnters = 0, raised = 0;
  zone.gameObject().AddComponent<EnterCounter>().enters = &zoneEnters;  // freed before its turn
  c.stick.AddComponent<EnterCounter>().enters = &runnerEnters;
  c.root.AddComponent<EnterCounter>().enters = &runnerEnters;
  zone.OnTriggerEntered.Join([&](Collider&) { ++raised; });
  Handle<GameObject> zoneObject(zone.gameObject());
  Simulate(1.0f);
  EXPECT_FALSE(zoneObject);
  EXPECT_EQ(zoneEnters, 0);
  EXPECT_EQ(runnerEnters, 0) << "the trigger hears first; once it is gone the runner's side is dropped";
  EXPECT_EQ(raised, 0);
}

// In a small scene and beside many sleepers (where a step looks again only at the pairs that
// changed), touches begin and end alike.
TEST_F(EventTest, ATouchBetweenSleepersLastsUntilOneIsWokenAndPulledAway) {
  EXPECT_EQ(SleeperPulledAway(), (std::vector<std::string>{"hit:Floor", "apart:Floor"}));
}
TEST_F(EventTest, ATouchBetweenSleepersLastsUntilOneIsWokenAndPulledAwayAmongManySleepers) {
  CrowdWithSleepers();
  EXPECT_EQ(SleeperPulledAway(), (std::vector<std::string>{"hit:Floor", "apart:Floor"}));
}

TEST_F(EventTest, ATouchedColliderThatJoinsABodyGoesOnTouching) {
  EXPECT_EQ(CrateJoinsABodyUnderABall(), (std::vector<std::string>{"hit:Crate", "apart:Crate"}));
}
TEST_F(EventTest, ATouchedColliderThatJoinsABodyGoesOnTouchingAmongManySleepers) {
  CrowdWithSleepers();
  EXPECT_EQ(CrateJoinsABodyUnderABall(), (std::vector<std::string>{"hit:Crate", "apart:Crate"}));
}

TEST_F(EventTest, AStickPassingATriggerAmongManySleepersEntersAndLeavesOnce) {
  CrowdWithSleepers();
  EXPECT_EQ(StickPassesATrigger(), (std::vector<std::string>{"enter:Stick", "exit:Stick"}));
}
