#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PhysicsTestContext.h"
#include "engine/physics/CylinderCollider.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {
struct ColliderTest : PhysicsTestContext {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}
}  // namespace

TEST_F(ColliderTest, TheStickAcrossTwoRailsHoldsTheCharacterAndOneRailDoesNot) {
  // rails 0.6 wide on both sides of a 3.6 m gap, tops at y = 0; nothing below
  BoxCollider& left = CreateBox("Rail", {-2.1f, -0.1f, 0.0f}, {0.6f, 0.2f, 10.0f});
  CreateBox("Rail", {2.1f, -0.1f, 0.0f}, {0.6f, 0.2f, 10.0f});
  // the 5 m stick rests on both rails; the body hangs in the gap below them
  Character c = CreateCharacter({0.0f, -0.35f, 0.0f}, 5.0f, {0.0f, 0.4f, 0.0f});
  c.body.SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY);
  Simulate(3.0f);
  EXPECT_NEAR(c.root.transform().position().y, -0.35f, 0.03f);
  EXPECT_TRUE(c.body.IsSleeping());  // hanging still long enough to sleep

  left.SetEnabled(false);  // the rail goes; the sleeping character must notice
  Simulate(2.0f);
  EXPECT_LT(c.root.transform().position().y, -5.0f);
}

TEST_F(ColliderTest, SwitchingTheStickOffDropsTheCharacterThroughTheGap) {
  CreateBox("Rail", {-2.1f, -0.1f, 0.0f}, {0.6f, 0.2f, 10.0f});
  CreateBox("Rail", {2.1f, -0.1f, 0.0f}, {0.6f, 0.2f, 10.0f});
  Character c = CreateCharacter({0.0f, -0.35f, 0.0f}, 5.0f, {0.0f, 0.4f, 0.0f});
  Simulate(1.0f);
  EXPECT_NEAR(c.root.transform().position().y, -0.35f, 0.03f);
  c.stickBox.SetEnabled(false);
  EXPECT_EQ(c.stickBox.attachedRigidbody(), nullptr);
  Simulate(0.5f);
  const float fallen = c.root.transform().position().y;
  EXPECT_LT(fallen, -1.5f);
  c.stickBox.SetEnabled(true);  // back in the hands, below the rails now: it falls on with the body
  EXPECT_EQ(c.stickBox.attachedRigidbody(), &c.body);
  Simulate(0.1f);
  EXPECT_LT(c.root.transform().position().y, fallen - 0.3f);
  EXPECT_NEAR(c.stickBox.bounds().center().y, c.root.transform().position().y + 0.4f, 1e-4f);
}

TEST_F(ColliderTest, DestroyingTheCharacterTakesItAndItsStickOutOfTheWorld) {
  CreateFloor();
  Character c = CreateCharacter({0.0f, 0.9f, 0.0f});
  Simulate(0.2f);
  ASSERT_TRUE(world.Raycast({1.8f, 5.0f, 0.3f}, Vector3::down, 10.0f, LayerMask::AllLayers ^ (1u << kGroundLayer)));
  Destroy(&c.root);
  Simulate(0.02f);  // gone at the end of that frame
  EXPECT_FALSE(world.Raycast({1.8f, 5.0f, 0.3f}, Vector3::down, 10.0f, LayerMask::AllLayers ^ (1u << kGroundLayer)));
  EXPECT_FALSE(world.Raycast({0.0f, 5.0f, 0.0f}, Vector3::down, 10.0f, LayerMask::AllLayers ^ (1u << kGroundLayer)));
  EXPECT_EQ(world.OverlapBox({0.0f, 1.0f, 0.0f}, {3.0f, 0.8f, 1.0f}).size(), 0u);
  Simulate(0.1f);
}

TEST_F(ColliderTest, BoundsFollowTheXScaleAfterTheNextStep) {
  BoxCollider& wall = CreateBox("Wall", {3.0f, 1.0f, 5.0f}, {1.0f, 2.0f, 0.5f});
  Character c = CreateCharacter({0.0f, 0.9f, 0.0f}, 4.0f);
  CreateFloor();
  Simulate(0.1f);
  ExpectNear(wall.bounds().size(), {1.0f, 2.0f, 0.5f}, 1e-5f, "wall before");
  ExpectNear(c.stickBox.bounds().size(), {4.0f, 0.1f, 0.1f}, 1e-5f, "stick before");

  wall.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
  c.stick.transform().SetLocalScale({1.5f, 1.0f, 1.0f});  // the stick grows from 4 to 6
  EXPECT_NEAR(wall.bounds().size().x, 1.0f, 1e-5f) << "not before the step";
  EXPECT_NEAR(c.stickBox.bounds().size().x, 4.0f, 1e-5f) << "not before the step";
  Simulate(0.02f);
  ExpectNear(wall.bounds().size(), {3.0f, 2.0f, 0.5f}, 1e-5f, "wall after");
  ExpectNear(wall.bounds().center(), {3.0f, 1.0f, 5.0f}, 1e-5f, "wall centre");
  ExpectNear(c.stickBox.bounds().size(), {6.0f, 0.1f, 0.1f}, 1e-5f, "stick after");
  EXPECT_NEAR(c.stickBox.bounds().min.x, -3.0f, 1e-4f);
}

// The world hears of a static collider's moves from its Transform: each move, its own or its
// parent's, and each again after the world has looked, reaches the next sync.
TEST_F(ColliderTest, AStaticColliderFollowsEveryMoveOfItsObjectAndItsParent) {
  GameObject& holder = CreateObject("Holder", Vector3::zero);
  BoxCollider& crate = CreateBox("Crate", {1.0f, 0.0f, 0.0f}, Vector3::one);
  crate.transform().SetParent(&holder.transform());
  struct Move {
    const char* what;
    std::function<void()> apply;
    Vector3 center;
    Vector3 size;
  };
  const std::vector<Move> moves = {
      {"the crate itself", [&] { crate.transform().SetLocalPosition({2.0f, 0.0f, 0.0f}); }, {2, 0, 0}, {1, 1, 1}},
      {"its parent", [&] { holder.transform().SetPosition({0.0f, 3.0f, 0.0f}); }, {2, 3, 0}, {1, 1, 1}},
      {"its parent again", [&] { holder.transform().SetPosition({0.0f, 4.0f, 0.0f}); }, {2, 4, 0}, {1, 1, 1}},
      {"its parent's scale", [&] { holder.transform().SetLocalScale({2.0f, 1.0f, 1.0f}); }, {4, 4, 0}, {2, 1, 1}},
      {"twice before a look", [&] {
         crate.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
         holder.transform().SetPosition({0.0f, 0.0f, 5.0f});
       }, {0, 0, 5}, {2, 1, 1}},
  };
  for (const Move& m : moves) {
    m.apply();
    world.SyncTransforms();
    ExpectNear(crate.bounds().center(), m.center, 1e-5f, m.what);
    ExpectNear(crate.bounds().size(), m.size, 1e-5f, m.what);
    EXPECT_TRUE(world.CheckSphere(m.center, 0.1f)) << m.what << ": queries find it there";
  }
  Simulate(0.1f);  // steps in between change nothing
  ExpectNear(crate.bounds().center(), {0.0f, 0.0f, 5.0f}, 1e-5f, "after steps");
}

TEST_F(ColliderTest, AChildColliderMovesWithItsParentsBody) {
  CreateFloor();
  Character c = CreateCharacter({0.0f, 3.0f, 0.0f});
  EXPECT_EQ(c.stickBox.attachedRigidbody(), &c.body);
  EXPECT_EQ(c.capsule.attachedRigidbody(), &c.body);
  Simulate(2.0f);
  const Vector3 root = c.root.transform().position();
  EXPECT_NEAR(root.y, 0.9f, 0.02f);  // standing on the capsule
  ExpectNear(c.stickBox.bounds().center(), root + Vector3(0.0f, 0.4f, 0.3f), 1e-4f, "stick in the hands");
  ExpectNear(c.stick.transform().position(), root + Vector3(0.0f, 0.4f, 0.3f), 1e-4f, "stick object");
}

TEST_F(ColliderTest, ABodyAddedToTheStickTakesItsColliderOverAndItFallsAway) {
  CreateFloor();
  Character c = CreateCharacter({0.0f, 0.9f, 0.0f}, 4.0f, {0.0f, 0.4f, 0.5f});  // held clear of the body
  c.capsule.SetMaterial({0.0f, 0.0f});  // the character slides freely
  Simulate(0.5f);
  auto& stickBody = c.stick.AddComponent<Rigidbody>();
  EXPECT_EQ(c.stickBox.attachedRigidbody(), &stickBody);
  EXPECT_EQ(c.capsule.attachedRigidbody(), &c.body);
  c.body.SetVelocity({0.0f, 0.0f, -2.0f});  // the character runs off; its child stick is not carried
  Simulate(1.0f);
  EXPECT_NEAR(c.stick.transform().position().y, 0.05f, 0.03f);  // lying on the floor
  EXPECT_NEAR(c.stick.transform().position().z, 0.5f, 0.01f);   // where it was dropped
  EXPECT_NEAR(c.stickBox.bounds().center().y, 0.05f, 0.03f);
  EXPECT_NEAR(c.root.transform().position().y, 0.9f, 0.02f);  // the character stays up
  EXPECT_LT(c.root.transform().position().z, -1.9f);

  // without its own body again the stick is part of the character's once more
  c.stick.transform().SetLocalPosition({0.0f, 0.4f, 0.5f});
  c.stick.transform().SetLocalRotation(Quaternion::identity);
  stickBody.SetEnabled(false);
  EXPECT_EQ(c.stickBox.attachedRigidbody(), &c.body);
  Simulate(0.5f);
  EXPECT_NEAR(c.stickBox.bounds().center().z, c.root.transform().position().z + 0.5f, 1e-4f);
  EXPECT_LT(c.root.transform().position().z, -2.9f);
}

TEST_F(ColliderTest, ReParentingAColliderChangesItsBodyAtTheNextStep) {
  Character c = CreateCharacter({0.0f, 5.0f, 0.0f});
  c.body.SetUseGravity(false);
  BoxCollider& loose = CreateBox("Loose", {0.0f, 5.0f, 2.0f}, {0.5f, 0.5f, 0.5f});
  Simulate(0.02f);
  EXPECT_EQ(loose.attachedRigidbody(), nullptr);

  loose.transform().SetParent(&c.root.transform());  // keeps its world place, 2 m ahead
  EXPECT_EQ(loose.attachedRigidbody(), nullptr) << "not before the step";
  Simulate(0.02f);
  EXPECT_EQ(loose.attachedRigidbody(), &c.body);
  c.body.SetVelocity({1.0f, 0.0f, 0.0f});
  Simulate(1.0f);
  EXPECT_NEAR(loose.bounds().center().x, c.root.transform().position().x, 1e-4f);
  EXPECT_NEAR(loose.bounds().center().z, 2.0f, 1e-4f);

  // the vault takes the stick off the character: it stays where it was let go
  loose.transform().SetParent(nullptr);
  Simulate(0.02f);
  EXPECT_EQ(loose.attachedRigidbody(), nullptr);
  const float x = loose.bounds().center().x;
  Simulate(0.5f);
  EXPECT_EQ(loose.bounds().center().x, x);
  EXPECT_GT(c.root.transform().position().x, x + 0.4f);
}

TEST_F(ColliderTest, FrictionAndRestitutionAreProductsOfBothColliders) {
  struct Case {
    float boxFriction, floorFriction;
    bool slides;  // keeps most of its speed over 1 s
  };
  const std::vector<Case> cases = {{0.0f, 1.0f, true}, {1.0f, 0.0f, true}, {1.0f, 1.0f, false}, {0.5f, 0.5f, false}};
  std::vector<Rigidbody*> boxes;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const float lane = 5.0f * static_cast<float>(i);
    BoxCollider& floor = CreateBox("Floor", {lane, -0.5f, 0.0f}, {2.0f, 1.0f, 40.0f});
    floor.SetMaterial({cases[i].floorFriction, 0.0f});
    BoxCollider& box = CreateBox("Box", {lane, 0.5f, 0.0f}, Vector3::one, 1.0f);
    box.SetMaterial({cases[i].boxFriction, 0.0f});
    boxes.push_back(box.GetComponent<Rigidbody>());
  }
  Simulate(0.1f);  // settled
  for (Rigidbody* b : boxes) b->SetVelocity({0.0f, 0.0f, 3.0f});
  Simulate(1.0f);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (cases[i].slides) EXPECT_GT(boxes[i]->velocity().z, 2.9f) << "case " << i;
    else EXPECT_LT(boxes[i]->velocity().z, 0.5f) << "case " << i;
  }

  // bounciness: a ball bounces off a bouncy floor only if it is bouncy itself
  for (float ballRestitution : {0.0f, 1.0f}) {
    const float lane = ballRestitution * 5.0f + 30.0f;
    CreateBox("Pad", {lane, -0.5f, 0.0f}, {2.0f, 1.0f, 2.0f}).SetMaterial({0.5f, 1.0f});
    GameObject& ball = CreateObject("Ball", {lane, 1.0f, 0.0f});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>(0.25f).SetMaterial({0.5f, ballRestitution});
    boxes.push_back(ball.GetComponent<Rigidbody>());
  }
  float highest[2] = {0.0f, 0.0f};
  Simulate(0.45f);  // both have landed (0.75 m of fall takes 0.39 s)
  for (int frame = 0; frame < 20; ++frame) {
    Simulate(0.02f);
    for (int k = 0; k < 2; ++k) highest[k] = std::max(highest[k], boxes[cases.size() + k]->transform().position().y);
  }
  EXPECT_LT(highest[0], 0.3f);
  EXPECT_GT(highest[1], 0.6f);
}

TEST_F(ColliderTest, ASolidColliderSwitchedToTriggerLetsThingsThrough) {
  BoxCollider& shelf = CreateBox("Shelf", Vector3::zero, {2.0f, 0.2f, 2.0f});
  BoxCollider& box = CreateBox("Box", {0.0f, 0.7f, 0.0f}, Vector3::one, 1.0f);
  Simulate(1.0f);
  EXPECT_NEAR(box.transform().position().y, 0.6f, 0.02f);
  shelf.SetTrigger(true);
  Simulate(1.0f);
  EXPECT_LT(box.transform().position().y, -1.0f);
}

TEST_F(ColliderTest, ShapesAreSizedByTheirObjectsScale) {
  struct Case {
    Collider* collider;
    Vector3 size;
  };
  GameObject& a = CreateObject("Sphere", {0.0f, 0.0f, 0.0f});
  a.transform().SetLocalScale({1.0f, 3.0f, 2.0f});  // the largest axis scales a sphere
  GameObject& b = CreateObject("Capsule", {5.0f, 0.0f, 0.0f});
  b.transform().SetLocalScale({2.0f, 1.0f, 1.0f});  // radius 0.5 x 2, height 2
  GameObject& c = CreateObject("Coin", {10.0f, 0.0f, 0.0f});
  c.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // a coin on its edge: its axis along z
  GameObject& d = CreateObject("Rod", {15.0f, 0.0f, 0.0f});
  const std::vector<Case> cases = {
      {&a.AddComponent<SphereCollider>(0.5f), {3.0f, 3.0f, 3.0f}},
      {&b.AddComponent<CapsuleCollider>(0.5f, 2.0f), {2.0f, 2.0f, 2.0f}},
      {&c.AddComponent<CylinderCollider>(0.3f, 0.1f), {0.6f, 0.6f, 0.1f}},
      {&d.AddComponent<CapsuleCollider>(0.25f, 3.0f, 0), {3.0f, 0.5f, 0.5f}},
  };
  for (const Case& k : cases) ExpectNear(k.collider->bounds().size(), k.size, 1e-4f, k.collider->name().c_str());
}
