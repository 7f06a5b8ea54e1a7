#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "PhysicsTestContext.h"
#include "engine/physics/Physics.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {
struct QueryTest : PhysicsTestContext {};

std::set<std::string> Names(const std::vector<Collider*>& found) {
  std::set<std::string> names;
  for (Collider* c : found) names.insert(c->gameObject().name());
  return names;
}
}  // namespace

TEST_F(QueryTest, ADownwardRayAgainstTheGroundLayerIgnoresABoxOnAnotherLayer) {
  BoxCollider& floor = CreateFloor();
  BoxCollider& crate = CreateBox("Crate", {0.0f, 0.75f, 0.0f}, {0.5f, 0.5f, 0.5f});  // layer 0, top at 1
  const Vector3 from{0.0f, 1.5f, 0.0f};

  RaycastHit hit;
  ASSERT_TRUE(world.Raycast(from, Vector3::down, hit, 2.0f, LayerMask::Layer(kGroundLayer)));
  EXPECT_EQ(hit.collider, &floor);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_EQ(hit.rigidbody, nullptr);

  ASSERT_TRUE(world.Raycast(from, Vector3::down, hit, 2.0f));  // the default mask sees the crate
  EXPECT_EQ(hit.collider, &crate);
  EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);

  EXPECT_FALSE(world.Raycast(from, Vector3::down, 1.0f, 256u)) << "the ground is 1.5 away";
  EXPECT_TRUE(Physics::Raycast(from, {0.0f, -3.0f, 0.0f}, 2.0f, 256u)) << "direction need not be unit length";
}

TEST_F(QueryTest, WhichCollidersAQuerySees) {
  struct Case {
    const char* what;
    int layer;
    bool trigger;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    bool seen;
  };
  using Q = QueryTriggerInteraction;
  const std::vector<Case> cases = {
      {"solid, default mask", 0, false, LayerMask(), Q::UseGlobal, true, true},
      {"ignore-raycast layer, default mask", LayerMask::IgnoreRaycastLayer, false, LayerMask(), Q::UseGlobal, true, false},
      {"ignore-raycast layer, asked for", LayerMask::IgnoreRaycastLayer, false, LayerMask::AllLayers, Q::UseGlobal, true,
       true},
      {"other layer than the mask", 3, false, LayerMask::Layer(4), Q::UseGlobal, true, false},
      {"trigger, by default", 0, true, LayerMask(), Q::UseGlobal, true, true},
      {"trigger, ignored", 0, true, LayerMask(), Q::Ignore, true, false},
      {"trigger, globally off", 0, true, LayerMask(), Q::UseGlobal, false, false},
      {"trigger, globally off but asked for", 0, true, LayerMask(), Q::Collide, false, true},
  };
  for (const Case& c : cases) {
    BoxCollider& box = CreateBox(c.what, {0.0f, 0.0f, 0.0f}, Vector3::one);
    box.gameObject().SetLayer(c.layer);
    box.SetTrigger(c.trigger);
    world.SetQueriesHitTriggers(c.globalHitsTriggers);
    EXPECT_EQ(world.Raycast({0.0f, 5.0f, 0.0f}, Vector3::down, 10.0f, c.mask, c.triggers), c.seen) << c.what;
    EXPECT_EQ(world.OverlapSphere(Vector3::zero, 0.2f, c.mask, c.triggers).size(), c.seen ? 1u : 0u) << c.what;
    box.SetEnabled(false);  // and a collider that is off is seen by none
    EXPECT_FALSE(world.Raycast({0.0f, 5.0f, 0.0f}, Vector3::down, 10.0f, LayerMask::AllLayers, Q::Collide)) << c.what;
    Destroy(&box.gameObject());
    Simulate(0.02f);
  }
}

TEST_F(QueryTest, ARayNamesThePartOfTheCharacterItHit) {
  Character c = CreateCharacter({0.0f, 0.9f, 0.0f});
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({1.8f, 5.0f, 0.3f}, Vector3::down, hit));  // over the stick's end
  EXPECT_EQ(hit.collider, &c.stickBox);
  EXPECT_EQ(hit.rigidbody, &c.body);
  EXPECT_NEAR(hit.point.y, 0.9f + 0.4f + 0.05f, 1e-4f);
  ASSERT_TRUE(world.Raycast({0.0f, 5.0f, 0.0f}, Vector3::down, hit));  // over the head
  EXPECT_EQ(hit.collider, &c.capsule);
  // from the side at hand height: the stick's end, or the body behind it when the stick's
  // layer is masked out
  const Vector3 side{3.0f, 1.3f, 0.27f};
  ASSERT_TRUE(world.Raycast(side, Vector3::left, hit));
  EXPECT_EQ(hit.collider, &c.stickBox);
  EXPECT_NEAR(hit.point.x, 2.0f, 2e-3f);  // rays into compound parts are cast by Bullet's GJK
  c.stick.SetLayer(5);
  ASSERT_TRUE(world.Raycast(side, Vector3::left, hit, 10.0f, ~(1u << 5)));
  EXPECT_EQ(hit.collider, &c.capsule);
  EXPECT_NEAR(hit.point.x, 0.1308f, 2e-3f);
}

TEST_F(QueryTest, AnOverlapBoxFindsExactlyTheCollidersInsideIt) {
  CreateBox("Inside", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
  CreateBox("Across", {1.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});      // half in
  CreateBox("Outside", {1.3f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});     // 0.05 beyond the face
  CreateBox("Above", {0.0f, 1.3f, 0.0f}, {0.5f, 0.5f, 0.5f});       // 0.05 above
  CreateTrigger("Zone", {0.0f, 0.0f, -0.8f}, {0.5f, 0.5f, 0.5f});   // a trigger, in
  BoxCollider& off = CreateBox("Off", {0.0f, 0.0f, 0.5f}, {0.2f, 0.2f, 0.2f});
  off.SetEnabled(false);
  GameObject& ball = CreateObject("Ball", {0.0f, -0.8f, 0.0f});
  ball.AddComponent<Rigidbody>().SetUseGravity(false);
  ball.AddComponent<SphereCollider>(0.3f);  // a body, in

  const Vector3 half{1.0f, 1.0f, 1.0f};
  EXPECT_EQ(Names(world.OverlapBox(Vector3::zero, half)), (std::set<std::string>{"Inside", "Across", "Zone", "Ball"}));
  EXPECT_EQ(Names(world.OverlapBox(Vector3::zero, half, Quaternion::identity, LayerMask(), QueryTriggerInteraction::Ignore)),
            (std::set<std::string>{"Inside", "Across", "Ball"}));
  // each collider once, though it touches the box in several points
  EXPECT_EQ(world.OverlapBox(Vector3::zero, half).size(), 4u);

  // a long thin box turned 45 degrees about y: its own box would hold them all, it does not
  CreateBox("Corner", {1.6f, 0.0f, -1.6f}, {0.4f, 0.4f, 0.4f});
  CreateBox("OnTheDiagonal", {1.6f, 0.0f, 1.6f}, {0.4f, 0.4f, 0.4f});
  const Quaternion turned = Quaternion::Euler(0.0f, 45.0f, 0.0f);
  EXPECT_EQ(Names(world.OverlapBox(Vector3::zero, {0.3f, 0.3f, 2.5f}, turned, LayerMask(),
                                   QueryTriggerInteraction::Ignore)),
            (std::set<std::string>{"Inside", "OnTheDiagonal"}));
}

TEST_F(QueryTest, AnOverlapBoxIntoAKeptListFindsWhatTheReturnedListHoldsAndAllocatesNothing) {
  CreateBox("Inside", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
  CreateBox("Outside", {1.3f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
  CreateTrigger("Zone", {0.0f, 0.0f, -0.8f}, {0.5f, 0.5f, 0.5f});
  const Vector3 half{1.0f, 1.0f, 1.0f};
  std::vector<Collider*> kept;
  kept.reserve(8);
  Physics::OverlapBox(Vector3::zero, half, kept);  // the first query adds the boxes to the world
  kept.assign(5, nullptr);                         // what a check before left: emptied first
  struct Case {
    QueryTriggerInteraction triggers;
    std::set<std::string> found;
  };
  const Case cases[] = {{QueryTriggerInteraction::Collide, {"Inside", "Zone"}},
                        {QueryTriggerInteraction::Ignore, {"Inside"}}};
  for (const Case& k : cases) {
    std::size_t allocations = 0;
    int count = 0;
    {
      AllocationCount counting;
      count = Physics::OverlapBox(Vector3::zero, half, kept, Quaternion::identity, LayerMask(), k.triggers);
      allocations = counting.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(count, static_cast<int>(kept.size()));
    EXPECT_EQ(Names(kept), k.found);
    EXPECT_EQ(Names(world.OverlapBox(Vector3::zero, half, Quaternion::identity, LayerMask(), k.triggers)), k.found);
  }
}

TEST_F(QueryTest, AnOverlapSphereIsRoundNotBoxed) {
  CreateBox("Near", {1.1f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});        // face at 0.85
  CreateBox("Corner", {1.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f});      // nearest corner at 1.06
  CreateBox("Far", {0.0f, 0.0f, 1.3f}, {0.5f, 0.5f, 0.5f});         // face at 1.05
  EXPECT_EQ(Names(world.OverlapSphere(Vector3::zero, 1.0f)), (std::set<std::string>{"Near"}));
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 1.1f)), (std::set<std::string>{"Near", "Corner", "Far"}));
}

TEST_F(QueryTest, QueriesSeeTheCurrentTransforms) {
  BoxCollider& wall = CreateBox("Wall", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 0.2f});
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast(Vector3::zero, Vector3::forward, hit));
  EXPECT_NEAR(hit.distance, 4.9f, 1e-4f);
  // moved and widened by game code, no step in between
  wall.transform().SetPosition({0.0f, 0.0f, 3.0f});
  wall.transform().SetLocalScale({4.0f, 1.0f, 1.0f});
  ASSERT_TRUE(world.Raycast(Vector3::zero, Vector3::forward, hit));
  EXPECT_NEAR(hit.distance, 2.9f, 1e-4f);
  EXPECT_TRUE(world.Raycast({1.8f, 0.0f, 0.0f}, Vector3::forward, 10.0f));

  // a body moved by the last step is found where the step left it
  GameObject& ball = CreateObject("Ball", {-5.0f, 0.0f, 0.0f});
  auto& body = ball.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  ball.AddComponent<SphereCollider>(0.25f);
  body.SetVelocity({0.0f, 0.0f, 10.0f});
  Simulate(0.2f);  // now at z = 2
  ASSERT_TRUE(world.Raycast({-5.0f, 5.0f, 2.0f}, Vector3::down, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ball");
  EXPECT_TRUE(world.OverlapSphere({-5.0f, 0.0f, 2.3f}, 0.1f).size() == 1u);
}

TEST_F(QueryTest, ACheckSphereAgreesWithTheOverlapAsItsSizeAndMaskChange) {
  Character c = CreateCharacter({0.0f, 0.9f, 0.0f});  // capsule on layer 0, stick from x -2 to 2
  c.stick.SetLayer(5);
  CreateFloor();  // on the ground layer, under the character's feet
  const Vector3 stickEnd{1.8f, 1.3f, 0.3f};
  const std::uint32_t ground = 1u << kGroundLayer;
  struct Case {
    Vector3 center;
    float radius;
    std::uint32_t layers;
    std::set<std::string> found;
  };
  // One after another through the same probe: each size and mask must be the one asked for.
  const Case cases[] = {
      {stickEnd, 0.1f, 1u << 5, {"Stick"}},
      {stickEnd, 0.1f, 1u << 0, {}},                     // only the stick is that near
      {stickEnd, 0.1f, ground, {}},                      // no part of the body on that layer
      {stickEnd, 2.0f, 1u << 0, {"Player"}},             // a larger probe reaches the capsule
      {stickEnd, 2.0f, (1u << 0) | (1u << 5) | ground, {"Player", "Stick", "Floor"}},
      {stickEnd, 0.1f, 1u << 0, {}},                     // and shrinks again
      {{0.0f, 0.9f, 0.0f}, 0.05f, 1u << 5, {}},          // inside the capsule, looking for the stick
      {{0.0f, 0.9f, 0.0f}, 0.05f, 1u << 0, {"Player"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << k.radius << ", layers " << k.layers);
    EXPECT_EQ(Names(world.OverlapSphere(k.center, k.radius, LayerMask(k.layers))), k.found);
    EXPECT_EQ(world.CheckSphere(k.center, k.radius, LayerMask(k.layers)), !k.found.empty());
    EXPECT_EQ(Physics::CheckSphere(k.center, k.radius, LayerMask(k.layers)), !k.found.empty());
  }
}
