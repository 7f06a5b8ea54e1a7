// A level's steady stretch: the same bodies meet and part again and again, the character's body
// switches between kinematic and simulated, and a pickup is switched off and shown again. Once
// one round has been played, the next makes no heap allocation: every list the physics world
// keeps between steps, and the state of a collider that comes back, reuses its storage.
#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "PhysicsTestContext.h"

namespace Engine::Testing {
namespace {

// Counts, without allocating, what its object hears.
struct Counts {
  int enters = 0, exits = 0, hits = 0, aparts = 0;
};
struct Touches : Component, PhysicsListener {
  Counts heard;
  void OnTriggerEnter(Collider&) override { ++heard.enters; }
  void OnTriggerExit(Collider&) override { ++heard.exits; }
  void OnCollisionEnter(const Collision&) override { ++heard.hits; }
  void OnCollisionExit(const Collision&) override { ++heard.aparts; }
};

class SteadyStepTest : public PhysicsTestContext {
 protected:
  // Posts along the track, a coin gate between them, loose boxes resting on the floor, and a
  // pickup beside the track.
  void BuildTrack() {
    pickup = &CreateTrigger("Pickup", {-2.0f, 1.0f, 4.0f}, {0.5f, 0.5f, 0.5f}).gameObject();
    CreateFloor();
    for (int i = 0; i < 4; ++i) CreateBox("Post" + std::to_string(i), {1.0f, 0.5f, 2.0f + 3.0f * i}, Vector3::one);
    for (int i = 0; i < 4; ++i) CreateTrigger("Gate" + std::to_string(i), {0.0f, 1.0f, 3.5f + 3.0f * i}, {3.0f, 2.0f, 0.2f});
    for (int i = 0; i < 3; ++i)
      CreateBox("Loose" + std::to_string(i), {-3.0f + 1.1f * i, 0.5f, 6.0f}, Vector3::one, 0.1f).gameObject()
          .AddComponent<Touches>();
  }

  // The runner goes up the track and back, through the gates and into the posts, and is
  // kinematic on the way back, as while vaulting on its stick.
  void RunRound(Character& c) {
    for (int step = 0; step < 100; ++step) {
      const float along = step < 50 ? 0.3f * step : 0.3f * (100 - step);
      if (step == 20) pickup->SetActive(false);  // taken
      if (step == 70) pickup->SetActive(true);   // shown again
      if (step == 50) c.body.SetKinematic(true);
      if (step == 99) c.body.SetKinematic(false);
      c.root.transform().SetPosition({0.6f, 1.0f, along});
      Simulate(0.02f);
    }
  }

  GameObject* pickup = nullptr;
};

TEST_F(SteadyStepTest, ARoundLikeTheOneBeforeAllocatesNothing) {
  BuildTrack();
  Character c = CreateCharacter({0.6f, 1.0f, 0.0f});
  c.body.SetUseGravity(false);
  const Counts& heard = c.root.AddComponent<Touches>().heard;
  Simulate(1.0f);  // the loose boxes settle and sleep
  RunRound(c);     // every pair, list and pool block the round needs is made
  const Counts first = heard;

  std::size_t allocations = 0;
  {
    AllocationCount count;
    RunRound(c);
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  // the round really met things: every gate and the posts, as in the first round
  EXPECT_GE(heard.enters - first.enters, 4);
  EXPECT_EQ(heard.enters - first.enters, first.enters);
  EXPECT_EQ(heard.exits - first.exits, heard.enters - first.enters);
  EXPECT_GT(heard.hits - first.hits, 0);
}

}  // namespace
}  // namespace Engine::Testing
