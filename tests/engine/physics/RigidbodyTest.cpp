/*
 * Checks how a Rigidbody falls, is pushed, frozen, stopped and put to sleep, by building small
 * scenes, stepping them for a set time and comparing poses and velocities with values worked out
 * by hand. The fixture tests reach a box's body through BodyOf, change its settings, then call
 * Simulate, whose 0.02 s steps turn pending forces and kinematic moves into motion. Tests that
 * compare settings run a table of cases side by side in one world, where the body at index i
 * belongs to case i. An exact comparison marks a value the simulation must leave untouched or
 * repeat bit for bit; a tolerance marks one the solver computes. The determinism test stays
 * outside the fixture because it needs two separate runtimes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestContext.h"
#include "engine/core/Error.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {
struct RigidbodyTest : PhysicsTestContext {};

// Dereferences the lookup unchecked, so it may only be given a collider whose own object has a
// Rigidbody, such as a box created with a mass.
Rigidbody& BodyOf(Collider& c) { return *c.GetComponent<Rigidbody>(); }
}  // namespace

TEST_F(RigidbodyTest, ABoxFallsAndRestsOnTheFloorUnlessGravityIsOff) {
  CreateFloor();
  BoxCollider& falling = CreateBox("Falling", {0.0f, 3.0f, 0.0f}, Vector3::one, 1.0f);
  BoxCollider& floating = CreateBox("Floating", {3.0f, 3.0f, 0.0f}, Vector3::one, 1.0f);
  BodyOf(floating).SetUseGravity(false);
  Simulate(0.5f);
  // half a second of free fall from 3 m: 1.23 m down
  EXPECT_NEAR(falling.transform().position().y, 3.0f - 0.5f * 9.81f * 0.25f, 0.05f);
  // Exact on purpose: with gravity off and nothing touching it, the box must not drift by even a
  // rounding error.
  EXPECT_EQ(floating.transform().position().y, 3.0f);
  Simulate(2.0f);
  // The floor's top is at y = 0, so the centre of a box 1 m high settles at 0.5.
  EXPECT_NEAR(falling.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(BodyOf(falling).velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, AddForceModes) {
  // The modes differ in whether mass and step time count. For a push of 4 on mass 2, Force gives 4
  // / 2 * 0.02 = 0.04 m/s and Acceleration 4 * 0.02 = 0.08, both only once a step has run; Impulse
  // gives 4 / 2 = 2 and VelocityChange 4, both at once.
  struct Case {
    ForceMode mode;
    float beforeStep;  // x velocity right after the call
    float afterStep;   // and after one 0.02 s step
  };
  // a push of 4 on a body of mass 2
  const std::vector<Case> cases = {{ForceMode::Force, 0.0f, 4.0f / 2.0f * 0.02f},
                                   {ForceMode::Acceleration, 0.0f, 4.0f * 0.02f},
                                   {ForceMode::Impulse, 2.0f, 2.0f},
                                   {ForceMode::VelocityChange, 4.0f, 4.0f}};
  std::vector<Rigidbody*> bodies;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Unit boxes 3 m apart leave 2 m between neighbours, so no contact disturbs the velocities.
    Rigidbody& body = BodyOf(CreateBox("Box", {0.0f, 0.0f, 3.0f * static_cast<float>(i)}, Vector3::one, 2.0f));
    body.SetUseGravity(false);
    bodies.push_back(&body);
  }
  Simulate(0.02f);  // the bodies are in the world
  for (std::size_t i = 0; i < cases.size(); ++i) {
    bodies[i]->AddForce({4.0f, 0.0f, 0.0f}, cases[i].mode);
    EXPECT_NEAR(bodies[i]->velocity().x, cases[i].beforeStep, 1e-5f) << "case " << i;
  }
  Simulate(0.02f);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_NEAR(bodies[i]->velocity().x, cases[i].afterStep, 1e-5f) << "case " << i;
  Simulate(0.02f);  // forces last one step only
  // A force that was not cleared after its step would show here as 0.08 instead of 0.04 in the
  // Force case.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_NEAR(bodies[i]->velocity().x, cases[i].afterStep, 1e-5f) << "case " << i;
}

TEST_F(RigidbodyTest, KinematicToDynamicKeepsThePoseAndStartsAtRest) {
  Rigidbody& body = BodyOf(CreateBox("Mover", {0.0f, 2.0f, 0.0f}, Vector3::one, 1.0f));
  body.SetKinematic(true);
  // moved by MovePosition, a kinematic body travels with the matching velocity
  for (int i = 1; i <= 10; ++i) {
    // Each target is 0.1 m past the last, and 0.1 m in 0.02 s is the 5 m/s expected below.
    body.MovePosition({0.1f * static_cast<float>(i), 2.0f, 0.0f});
    Simulate(0.02f);
  }
  EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(body.velocity().x, 5.0f, 1e-3f);
  EXPECT_EQ(body.transform().position().y, 2.0f);  // no gravity while kinematic

  body.SetKinematic(false);
  EXPECT_NEAR(body.position().x, 1.0f, 1e-5f);
  EXPECT_EQ(body.position().y, 2.0f);
  // The 5 m/s of the kinematic motion must not carry over. If it did, the body would drift about
  // 2.5 m along x in the next half second, which the last check would catch.
  EXPECT_EQ(body.velocity(), Vector3::zero);
  Simulate(0.5f);  // and then it falls as a simulated body does
  EXPECT_NEAR(body.transform().position().y, 2.0f - 0.5f * 9.81f * 0.25f, 0.05f);
  EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, MoveRotationTurnsAKinematicBodyDuringTheNextStep) {
  Rigidbody& body = BodyOf(CreateBox("Turner", {0.0f, 2.0f, 0.0f}, Vector3::one, 1.0f));
  body.SetKinematic(true);
  Simulate(0.02f);
  // Both targets are set before one step, so this also shows that a turn and a move do not
  // overwrite each other.
  body.MoveRotation(Quaternion::Euler(0.0f, 9.0f, 0.0f));
  body.MovePosition({0.0f, 2.0f, 0.1f});
  EXPECT_EQ(body.transform().rotation(), Quaternion::identity) << "not before the step";
  Simulate(0.02f);
  EXPECT_LT(Quaternion::Angle(body.transform().rotation(), Quaternion::Euler(0.0f, 9.0f, 0.0f)), 0.01f);
  EXPECT_NEAR(body.transform().position().z, 0.1f, 1e-5f);
  // 9 degrees in one step of 0.02 s: 450 degrees a second about y, 5 m/s along z
  EXPECT_NEAR(body.angularVelocity().y, 450.0f * Mathf::Deg2Rad, 0.01f);
  EXPECT_NEAR(body.velocity().z, 5.0f, 1e-3f);
}

TEST_F(RigidbodyTest, DynamicToKinematicStopsWhereItIs) {
  Rigidbody& body = BodyOf(CreateBox("Falling", {0.0f, 5.0f, 0.0f}, Vector3::one, 1.0f));
  Simulate(0.3f);
  const Vector3 there = body.transform().position();
  // Makes sure the body really was falling, about 0.44 m by now; otherwise the checks below would
  // pass on a body that never moved.
  ASSERT_LT(there.y, 4.7f);
  body.SetKinematic(true);
  EXPECT_EQ(body.velocity(), Vector3::zero);
  Simulate(1.0f);
  EXPECT_EQ(body.transform().position(), there);
}

TEST_F(RigidbodyTest, AKinematicBodyMovedStepByStepPushesABox) {
  CreateFloor();
  Rigidbody& pusher = BodyOf(CreateBox("Pusher", {0.0f, 0.5f, 0.0f}, Vector3::one, 1.0f));
  pusher.SetKinematic(true);
  BoxCollider& box = CreateBox("Box", {1.5f, 0.5f, 0.0f}, Vector3::one, 1.0f);
  for (int i = 1; i <= 100; ++i) {  // 2 m in 2 s
    pusher.MovePosition({0.02f * static_cast<float>(i), 0.5f, 0.0f});
    Simulate(0.02f);
  }
  EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-4f);
  // Two unit boxes touching face to face have centres 1 m apart; 0.95 leaves 5 cm for the overlap
  // the solver may allow. The box starts 0.5 m clear of the pusher, so contact begins about a
  // quarter of the way through.
  EXPECT_GT(box.transform().position().x, 2.0f + 0.95f);  // ahead of the pusher, not run through
}

TEST_F(RigidbodyTest, FrozenAxesStayFixedWhenAWallIsHit) {
  using C = RigidbodyConstraints;
  struct Case {
    RigidbodyConstraints constraints;
    bool xFrozen;
    bool rotationFrozen;
  };
  const std::vector<Case> cases = {{C::None, false, false},
                                   {C::FreezePositionX, true, false},
                                   {C::FreezeRotation, false, true},
                                   {C::FreezePositionX | C::FreezeRotation, true, true}};
  std::vector<Rigidbody*> bodies;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Lanes are 30 m apart and the walls 20 m long, so a runner deflected sideways stays clear of
    // the next case.
    const float lane = 30.0f * static_cast<float>(i);
    // a long wall across the lane, turned 45 degrees so that it deflects sideways
    BoxCollider& wall = CreateBox("Wall", {lane, 0.0f, 3.0f}, {20.0f, 4.0f, 0.5f});
    wall.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    Rigidbody& body = BodyOf(CreateBox("Runner", {lane, 0.0f, 0.0f}, Vector3::one, 1.0f));
    body.SetUseGravity(false);
    body.SetConstraints(cases[i].constraints);
    body.SetVelocity({0.0f, 0.0f, 5.0f});
    bodies.push_back(&body);
  }
  // Unhindered, a runner would reach z = 7.5 in this time, well past the wall at z = 3.
  Simulate(1.5f);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const float lane = 30.0f * static_cast<float>(i);
    const Vector3 p = bodies[i]->transform().position();
    const Quaternion r = bodies[i]->transform().rotation();
    if (cases[i].xFrozen) {
      // Exact, since a frozen axis must take nothing from the contact, not even a small correction
      // that pushes the box out of the wall.
      EXPECT_EQ(p.x, lane) << "case " << i;
      EXPECT_LT(p.z, 2.5f) << "held at the wall, case " << i;
    } else {
      EXPECT_GT(std::fabs(p.x - lane), 0.5f) << "slid along the wall, case " << i;
    }
    if (cases[i].rotationFrozen) {
      EXPECT_EQ(r, Quaternion::identity) << "case " << i;
      EXPECT_EQ(bodies[i]->angularVelocity(), Vector3::zero) << "case " << i;
    } else {
      EXPECT_GT(Quaternion::Angle(r, Quaternion::identity), 1.0f) << "turned by the hit, case " << i;
    }
  }
}

TEST_F(RigidbodyTest, FreezingAnAxisAtRunTimeDropsTheMotionAlongIt) {
  Rigidbody& body = BodyOf(CreateBox("Drifter", Vector3::zero, Vector3::one, 1.0f));
  body.SetUseGravity(false);
  body.SetVelocity({1.0f, 0.0f, 1.0f});
  Simulate(0.2f);
  // Kept to compare exactly later: while x is frozen, neither the old 1 m/s nor the new 3 m/s may
  // move it.
  const float x = body.transform().position().x;
  EXPECT_GT(x, 0.15f);
  body.SetConstraints(RigidbodyConstraints::FreezePositionX);
  EXPECT_EQ(body.velocity().x, 0.0f);
  body.SetVelocity({3.0f, 0.0f, 1.0f});  // a frozen axis ignores what it is told
  Simulate(0.2f);
  EXPECT_EQ(body.transform().position().x, x);
  // The free axis keeps its 1 m/s through both runs, 0.4 m in all, so freezing x must not stop z
  // as well.
  EXPECT_GT(body.transform().position().z, 0.35f);
  body.SetConstraints(RigidbodyConstraints::None);
  body.SetVelocity({3.0f, 0.0f, 0.0f});
  Simulate(0.2f);
  // Once unfrozen, the axis obeys again: 3 m/s for 0.2 s is 0.6 m from where it was held.
  EXPECT_NEAR(body.transform().position().x, x + 0.6f, 1e-4f);
}

TEST_F(RigidbodyTest, ContinuousModesStopFastBodiesAtAThinWall) {
  using M = CollisionDetectionMode;
  struct Case {
    M mode;
    bool character;  // the compound capsule + stick, else a small ball
    bool stops;
  };
  const std::vector<Case> cases = {
      {M::Discrete, false, false},         {M::Continuous, false, true},        {M::ContinuousDynamic, false, true},
      {M::ContinuousSpeculative, false, true}, {M::Discrete, true, false},      {M::ContinuousDynamic, true, true},
      {M::Continuous, true, true}};
  std::vector<Rigidbody*> bodies;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const float lane = 10.0f * static_cast<float>(i);
    // The wall spans z = 2.95 to 3.05. A body stepping from z = 0 to z = 6 overlaps it at neither
    // end, so only a sweep or a look ahead can find the hit. At 6 m wide in lanes 10 m apart, the
    // walls do not reach each other.
    CreateBox("Wall", {lane, 0.0f, 3.0f}, {6.0f, 4.0f, 0.1f});
    Rigidbody* body;
    if (cases[i].character) {
      body = &CreateCharacter({lane, 0.0f, 0.0f}).body;
    } else {
      GameObject& ball = CreateObject("Ball", {lane, 0.0f, 0.0f});
      body = &ball.AddComponent<Rigidbody>();
      ball.AddComponent<SphereCollider>(0.1f);
    }
    body->SetUseGravity(false);
    body->SetCollisionDetectionMode(cases[i].mode);
    body->SetVelocity({0.0f, 0.0f, 300.0f});  // 6 m per step
    bodies.push_back(body);
  }
  // Five steps, enough to carry a body that is not stopped to about z = 30, so the side of the
  // wall it ends on leaves no doubt.
  Simulate(0.1f);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const float z = bodies[i]->transform().position().z;
    if (cases[i].stops) EXPECT_LT(z, 3.0f) << "case " << i;
    else EXPECT_GT(z, 3.0f) << "case " << i;
  }
}

TEST_F(RigidbodyTest, ABodyThatMayNotSleepStaysAwakeAtRest) {
  CreateFloor();
  Rigidbody& sleeper = BodyOf(CreateBox("Sleeper", {0.0f, 0.5f, 0.0f}, Vector3::one, 1.0f));
  Rigidbody& runner = BodyOf(CreateBox("Runner", {3.0f, 0.5f, 0.0f}, Vector3::one, 1.0f));
  runner.SetCanSleep(false);
  Simulate(4.0f);
  EXPECT_TRUE(sleeper.IsSleeping());
  EXPECT_FALSE(runner.IsSleeping());
  sleeper.SetVelocity({0.0f, 0.0f, 1.0f});  // a new velocity wakes it
  // Checked without a step in between: setting the velocity must wake the body at once.
  EXPECT_FALSE(sleeper.IsSleeping());
}

TEST_F(RigidbodyTest, MassMustBePositive) {
  Rigidbody& body = BodyOf(CreateBox("Box", Vector3::zero, Vector3::one, 1.0f));
  EXPECT_THROW(body.SetMass(0.0f), Error);
  EXPECT_THROW(body.SetMass(-1.0f), Error);
  // A rejected mass must leave the previous one in place.
  EXPECT_EQ(body.mass(), 1.0f);
}

namespace {
// Boxes dropped in a heap, a character sweeping through them; every pose after 3 s.
std::vector<float> RunHeap() {
  // A runtime of its own for each call, so the second run starts from the same state as the first
  // and inherits no bodies or contacts.
  Runtime runtime;
  Scene& scene = runtime.scenes().CreateScene("Heap");
  GameObject& floor = scene.CreateGameObject("Floor");
  floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
  floor.AddComponent<BoxCollider>(Vector3(20.0f, 1.0f, 20.0f));
  std::vector<Transform*> moving;
  for (int i = 0; i < 12; ++i) {
    GameObject& box = scene.CreateGameObject("Box");
    // The boxes start at heights from 0.6 to 12.7 m, each shifted and tilted differently, so they
    // tumble over one another and give small differences in contact order a chance to grow.
    box.transform().SetPosition({0.3f * static_cast<float>(i % 3), 0.6f + 1.1f * static_cast<float>(i), 2.0f});
    box.transform().SetEulerAngles({10.0f * static_cast<float>(i), 7.0f * static_cast<float>(i), 0.0f});
    box.AddComponent<Rigidbody>();
    box.AddComponent<BoxCollider>(Vector3(0.8f, 0.5f, 0.6f));
    moving.push_back(&box.transform());
  }
  GameObject& runner = scene.CreateGameObject("Runner");
  runner.transform().SetPosition({0.0f, 0.9f, -2.0f});
  auto& body = runner.AddComponent<Rigidbody>();
  body.SetConstraints(RigidbodyConstraints::FreezeRotation);
  runner.AddComponent<CapsuleCollider>(0.3f, 1.8f);
  moving.push_back(&runner.transform());
  for (int frame = 0; frame < 150; ++frame) {
    // Set again each frame so that contacts cannot bring the runner to a halt; y is passed through
    // so that gravity still acts on it.
    body.SetVelocity({0.0f, body.velocity().y, 3.0f});
    runtime.loop().Frame(0.02);
  }
  std::vector<float> poses;
  for (Transform* t : moving) {
    const Vector3 p = t->position();
    const Quaternion r = t->rotation();
    // Seven floats a body, with the runner last: its x, y and z sit at size - 7, size - 6 and size
    // - 5, and the determinism test reads its z from that last index. Adding a value or a body
    // after it would shift this.
    poses.insert(poses.end(), {p.x, p.y, p.z, r.x, r.y, r.z, r.w});
  }
  return poses;
}
}  // namespace

TEST(RigidbodyDeterminism, TheSameInputsGiveTheSameTrajectories) {
  const std::vector<float> first = RunHeap();
  const std::vector<float> second = RunHeap();
  EXPECT_EQ(first, second);  // bit for bit
  // and the heap did move: the runner ran 4.5 m into it
  EXPECT_GT(first[first.size() - 5], 1.0f);
}

// A body whose only collider sits off its object's origin (a pillar standing on its base): the
// object comes to rest with the collider on the floor, reports its own position, and moves and
// carries a trigger child where its object is.
TEST_F(RigidbodyTest, AnOffCentreColliderRestsAndMovesWithItsObject) {
  CreateFloor();
  GameObject& pillar = CreateObject("Pillar", {0.0f, 0.5f, 0.0f});
  BoxCollider& box = pillar.AddComponent<BoxCollider>();
  box.SetSize({0.6f, 1.3f, 0.6f});
  // Half the height of 1.3, which puts the collider's bottom face exactly at the object's origin.
  box.SetCenter({0.0f, 0.65f, 0.0f});
  Rigidbody& body = pillar.AddComponent<Rigidbody>();
  body.SetConstraints(RigidbodyConstraints::FreezeRotation);
  GameObject& marker = CreateObject("Marker", {0.0f, 0.5f, 0.0f});
  // With false the marker keeps its position as a local one, so it rides 0.5 m above the pillar's
  // origin, as the last check expects.
  marker.transform().SetParent(&pillar.transform(), false);
  SphereCollider& trigger = marker.AddComponent<SphereCollider>();
  trigger.SetTrigger(true);
  trigger.SetRadius(0.1f);

  Simulate(1.5f);
  EXPECT_NEAR(pillar.transform().position().y, 0.0f, 0.02f);  // the base on the floor, not the centre
  // The body must report the object's origin at 0, not the collider's centre at 0.65.
  EXPECT_NEAR(body.position().y, 0.0f, 0.02f);
  EXPECT_NEAR(box.bounds().min.y, 0.0f, 0.02f);
  EXPECT_NEAR(box.bounds().max.y, 1.3f, 0.02f);

  body.MovePosition({2.0f, 0.0f, 1.0f});
  Simulate(0.02f);
  EXPECT_NEAR(pillar.transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(box.bounds().center().x, 2.0f, 1e-3f);
  EXPECT_NEAR(trigger.bounds().center().y, pillar.transform().position().y + 0.5f, 1e-3f);
}
