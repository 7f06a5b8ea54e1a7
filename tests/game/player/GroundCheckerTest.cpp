/*
 * Places a GroundChecker probe near boxes, moves it, and records each value it raises through
 * OnGroundChanged. The whole recorded sequence is compared, so a repeated report fails as surely
 * as a missing one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayerFixture.h"

namespace PlayerTest {
namespace {

struct GroundCheckerTest : PlayerFixture {
  std::vector<bool> reports;

  /// A probe of radius 0.2 over ground-layer colliders, at `at`, woken like a template copy.
  Game::Player::GroundChecker& Probe(Vector3 at) {
    GameObject& go = CreateObject("Feet", at);
    // The object is inactive while the component is added and set up, so the checker wakes with
    // its final radius and mask.
    go.SetActive(false);
    auto& checker = go.AddComponent<Game::Player::GroundChecker>();
    checker.distance = 0.2f;
    checker.layerMask = LayerMask::Layer(kGround);
    go.SetActive(true);
    checker.OnGroundChanged.Join([this](bool grounded) { reports.push_back(grounded); });
    return checker;
  }
};

TEST_F(GroundCheckerTest, AProbeMadeOnTheGroundStartsGroundedAndReportsOnlyChanges) {
  CreateFloor();
  Game::Player::GroundChecker& feet = Probe({0.0f, 0.1f, 0.0f});
  EXPECT_TRUE(feet.IsGround());
  Simulate(0.2f);
  EXPECT_TRUE(reports.empty()) << "the first value is not reported";

  feet.transform().SetPosition({0.0f, 1.0f, 0.0f});
  // Each position needs its own frame; two moves within one frame would end where they began and
  // show no change.
  Frame();
  feet.transform().SetPosition({0.0f, 0.1f, 0.0f});
  Frame();
  EXPECT_EQ(reports, (std::vector<bool>{false, true}));

  feet.transform().SetPosition({0.0f, 3.0f, 0.0f});
  Simulate(0.5f);
  EXPECT_EQ(reports, (std::vector<bool>{false, true, false})) << "staying up reports nothing more";
  EXPECT_FALSE(feet.IsGround());
}

TEST_F(GroundCheckerTest, OnlyTheLayersOfItsMaskCountAsGround) {
  // The top of this box is at y = 0 and the probe reaches down to 0.1 - 0.2 = -0.1, so only the
  // mask keeps it from counting.
  CreateBox("Wall", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});  // solid, but on the default layer
  CreateTrigger("Coin", {0.0f, 0.1f, 0.0f}, {0.5f, 0.5f, 0.5f});
  Game::Player::GroundChecker& feet = Probe({0.0f, 0.1f, 0.0f});
  EXPECT_FALSE(feet.IsGround());
  CreateBox("Rail", {0.0f, 0.0f, 0.0f}, {0.4f, 0.1f, 4.0f}, /*ground=*/true);
  Frame();
  EXPECT_TRUE(feet.IsGround());
  EXPECT_EQ(reports, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace PlayerTest
