#include <gtest/gtest.h>

#include <vector>

#include "PlayerFixture.h"
#include "engine/core/Log.h"
#include "game/track/Obstacle.h"

namespace PlayerTest {
namespace {

struct StickControllerTest : PlayerFixture {
  std::vector<float> deltas;          // every OnScaleChanged
  std::vector<float> lengthsAtRaise;  // the stick's length when each was raised

  void SetUp() override {
    CreateFloor();
    Spawn();
    Frame();  // settled: the stick is centred and its first re-centring entry has left
    stick().OnScaleChanged.Join([this](float delta) {
      deltas.push_back(delta);
      lengthsAtRaise.push_back(view().StickScale().x);
    });
  }

  /// A wall across the stick's path: a unit box scaled to `width` along x, centred at `x`.
  Collider& Wall(float x, float width) {
    GameObject& go = CreateObject("Wall", {x, 1.0f, 0.3f});
    go.transform().SetLocalScale({width, 2.0f, 0.5f});
    auto& box = go.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    return box;
  }
  /// A fresh character standing at the start, the old one gone.
  void Respawn() {
    container().Ticks().Remove(*player);
    player->DestroyPlayer();
    Spawn();
    Frame();
  }
  /// The stick's work of one physics step (cuts at most one wall).
  void StickStep() { stick().fixedUpdateAction().Invoke(); }
  float Length() { return view().StickScale().x; }
  float Centre() { return view().StickPos().x; }
  std::vector<GameObject*> Pieces() {
    std::vector<GameObject*> out;
    for (GameObject* go : runtime.scenes().ActiveOrDefault().GetRootGameObjects())
      if (go->name() == "DropStick" && !go->isDestroyed()) out.push_back(go);
    return out;
  }
};

struct CutCase {
  const char* what;
  float wallX, wallWidth;        // the wall's centre and width (its x scale)
  float length, centre;          // the stick afterwards
  float pieceX, pieceSize;       // the piece that drops
};

TEST_F(StickControllerTest, AWallCutsOffWhatReachesIntoItAndTheFarEndStays) {
  // the stick is 4 long, centred at x = 0 under the pivot: its ends are at -2 and 2
  const CutCase cases[] = {
      {"right, face at 1.7", 2.2f, 1.0f, 3.7f, -0.15f, 1.85f, 0.3f},
      {"left, face at -1.5", -2.0f, 1.0f, 3.5f, 0.25f, -1.75f, 0.5f},
      {"right, a deep cut to a face at 0.5", 0.9f, 0.8f, 2.5f, -0.75f, 1.25f, 1.5f},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.what);
    view().SetStickScale({4.0f, 1.0f, 1.0f});
    view().SetStickLocPos(Vector3::zero);
    deltas.clear();
    lengthsAtRaise.clear();
    Collider& wall = Wall(c.wallX, c.wallWidth);

    stick().CutStick(wall);
    EXPECT_NEAR(Length(), 4.0f, 1e-6f) << "queued only";
    StickStep();

    EXPECT_NEAR(Length(), c.length, 1e-4f);
    EXPECT_NEAR(Centre(), c.centre, 1e-4f);
    const float farEnd = c.wallX > 0.0f ? Centre() - Length() / 2.0f : Centre() + Length() / 2.0f;
    EXPECT_NEAR(std::fabs(farEnd), 2.0f, 1e-4f) << "the far end stays where it was";
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_NEAR(deltas[0], -c.pieceSize, 1e-4f);
    EXPECT_NEAR(lengthsAtRaise[0], c.length, 1e-4f) << "raised after the change";
    std::vector<GameObject*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    const Transform& piece = pieces[0]->transform();
    EXPECT_NEAR(piece.position().x, c.pieceX, 1e-4f);
    EXPECT_NEAR(piece.localScale().x, c.pieceSize, 1e-4f);
    EXPECT_NEAR(piece.position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(piece.position().z, wall.bounds().min.z, 1e-4f) << "dropped at the wall's near face";
    EXPECT_NE(pieces[0]->GetComponent<Rigidbody>(), nullptr) << "the piece falls on its own";
    EXPECT_EQ(stick().PooledWalls(), 0u);

    Destroy(pieces[0]);
    Destroy(&wall.gameObject());
    Frame();
  }
}

TEST_F(StickControllerTest, AWallWithinItsOwnWidthOfThePivotWaitsInThePool) {
  Collider& wall = Wall(1.2f, 1.5f);  // centre 1.2 from the pivot, 1.5 wide
  stick().CutStick(wall);
  for (int i = 0; i < 5; ++i) StickStep();
  EXPECT_NEAR(Length(), 4.0f, 1e-6f);
  EXPECT_EQ(stick().PooledWalls(), 1u);
  EXPECT_TRUE(deltas.empty());
}

TEST_F(StickControllerTest, OfTwoWallsOnOneSideOnlyTheNearerCuts) {
  Collider& far = Wall(2.4f, 1.0f);   // face at 1.9
  Collider& near = Wall(2.2f, 1.0f);  // face at 1.7
  stick().CutStick(far);
  stick().CutStick(near);
  StickStep();
  EXPECT_NEAR(Length(), 3.7f, 1e-4f);
  EXPECT_EQ(stick().PooledWalls(), 0u) << "the further wall is beyond the new end";
  StickStep();
  EXPECT_NEAR(Length(), 3.7f, 1e-4f);
  EXPECT_EQ(deltas.size(), 1u);
}

TEST_F(StickControllerTest, WallsOnBothSidesAreCutOnePerStepNearestFirst) {
  Collider& right = Wall(2.2f, 1.0f);  // face 1.7, 2.2 from the pivot
  Collider& left = Wall(-2.0f, 1.0f);  // face -1.5, 2.0 from the pivot: nearer
  stick().CutStick(right);
  stick().CutStick(left);
  StickStep();
  EXPECT_NEAR(Length(), 3.5f, 1e-4f) << "left first";
  EXPECT_NEAR(Centre(), 0.25f, 1e-4f);
  EXPECT_EQ(stick().PooledWalls(), 1u);
  StickStep();
  EXPECT_NEAR(Length(), 3.2f, 1e-4f);
  EXPECT_NEAR(Centre(), 0.1f, 1e-4f);  // ends now at the two faces, -1.5 and 1.7
  EXPECT_EQ(stick().PooledWalls(), 0u);
  ASSERT_EQ(deltas.size(), 2u);
  EXPECT_NEAR(deltas[0], -0.5f, 1e-4f);
  EXPECT_NEAR(deltas[1], -0.3f, 1e-4f);
}

TEST_F(StickControllerTest, AWallQueuedTwiceCutsOnce) {
  Collider& wall = Wall(2.2f, 1.0f);
  stick().CutStick(wall);
  stick().CutStick(wall);
  StickStep();
  StickStep();
  EXPECT_NEAR(Length(), 3.7f, 1e-4f);
  EXPECT_EQ(deltas.size(), 1u);
  EXPECT_EQ(Pieces().size(), 1u);
  EXPECT_EQ(stick().PooledWalls(), 0u);
}

struct LeftWallCase {
  const char* what;
  bool stickOffInside;  // the stick's collider is switched off while it is in the wall (as a vault does)
};

TEST_F(StickControllerTest, AWallTheStickRanThroughNearItsMiddleDoesNotCutOnceTheRunnerSteersAway) {
  const LeftWallCase cases[] = {{"the stick leaves the wall", false},
                                {"the stick's collider is off while it is in the wall", true}};
  for (const LeftWallCase& c : cases) {
    SCOPED_TRACE(c.what);
    Respawn();
    player->StartPlayer();
    // 1.2 right of the pivot and 1.5 wide: the stick reaches into it, too near the middle to cut
    Collider& wall = Wall(1.2f, 1.5f);
    wall.transform().SetPosition({1.2f, 1.0f, 2.0f});
    wall.gameObject().AddComponent<Game::Level::Objects::Obstacle>();
    Collider& stickCollider = view().StickView().Collider();
    const float startLength = Length();
    std::size_t mostQueued = 0;
    for (int i = 0; i < 200 && position().z < 3.0f; ++i) {
      Frame();
      mostQueued = std::max(mostQueued, stick().PooledWalls());
      if (c.stickOffInside && stick().PooledWalls() > 0) stickCollider.SetEnabled(false);
    }
    stickCollider.SetEnabled(true);
    ASSERT_EQ(mostQueued, 1u) << "the wall waited while the stick was in it";
    EXPECT_EQ(stick().PooledWalls(), 0u) << "past the wall";

    // steering left puts the wall more than its width from the pivot, a metre behind the stick
    Press();
    for (int i = 0; i < 100 && position().x > -0.6f; ++i) {
      Drag(-5.0f);
      Frame();
    }
    ASSERT_LT(position().x, -0.6f);
    Simulate(0.5f);
    EXPECT_NEAR(Length(), startLength, 1e-6f);
    EXPECT_TRUE(Pieces().empty());
    Release();
    Destroy(&wall.gameObject());
    Frame();
  }
}

TEST_F(StickControllerTest, TheWallThatKilledTheRunnerDoesNotCutItsDroppedStick) {
  player->StartPlayer();
  Collider& wall = Wall(0.5f, 0.8f);  // across the stick near its middle, and the body's right side
  TouchStick(wall, TriggerType::ObstacleObject);
  Frame();
  ASSERT_EQ(stick().PooledWalls(), 1u) << "waiting: too near the pivot to cut";
  Touch(wall, TriggerType::ObstacleObject);  // the body meets it: death, the wall is switched off
  ASSERT_EQ(state(), PlayerBehaviourType::Death);
  Simulate(3.0f);  // the runner is knocked aside and the stick falls from its hands
  EXPECT_GT(position().x, 1.5f) << "the wall is now well over its width from the pivot";
  EXPECT_EQ(stick().PooledWalls(), 0u);
  EXPECT_NEAR(Length(), 4.0f, 1e-6f);
  EXPECT_TRUE(deltas.empty());
  EXPECT_TRUE(Pieces().empty());
}

TEST_F(StickControllerTest, APickupGrowsTheStickAtBothEndsAndTellsBeforeItGrows) {
  stick().UpStickScale({0.5f, 1.0f, 1.0f});
  EXPECT_NEAR(Length(), 4.5f, 1e-6f);
  ASSERT_EQ(deltas.size(), 1u);
  EXPECT_FLOAT_EQ(deltas[0], 0.5f);
  EXPECT_FLOAT_EQ(lengthsAtRaise[0], 4.0f) << "raised while the length still reads 4";
  Frame();
  const Bounds b = view().StickView().Collider().bounds();
  EXPECT_NEAR(b.min.x, -2.25f, 1e-4f);
  EXPECT_NEAR(b.max.x, 2.25f, 1e-4f);
}

TEST_F(StickControllerTest, TheStickGlidesBackUnderTheHandsOneDelayAfterTheLastCut) {
  Collider& first = Wall(2.2f, 1.0f);
  stick().CutStick(first);
  StickStep();  // centre now -0.15
  Simulate(0.5f);
  EXPECT_NEAR(view().StickLocPos().x, -0.15f, 1e-4f) << "waiting";
  Collider& second = Wall(-1.75f, 0.5f);  // face at -1.5; the left end is still at -2
  stick().CutStick(second);
  StickStep();
  const float offCentre = view().StickLocPos().x;
  EXPECT_NEAR(offCentre, 0.1f, 1e-4f);

  Simulate(0.9f);  // 1.4 s after the first cut, 0.9 s after the second: the wait began again
  EXPECT_NEAR(view().StickLocPos().x, offCentre, 1e-6f);
  Simulate(0.2f);
  EXPECT_LT(std::fabs(view().StickLocPos().x), std::fabs(offCentre)) << "gliding back";
  Simulate(3.0f);
  EXPECT_EQ(view().StickLocPos(), Vector3::zero) << "snapped to the middle";
  EXPECT_EQ(stick().updateAction().Count(), 1u) << "only the do-nothing entry is left";
}

TEST_F(StickControllerTest, ACutWhileHangingIsNotUndoneUntilTheGroundIsBack) {
  settings.DelayBeforCentralize = 0.2f;
  player->StartPlayer();
  SetGroundVisible(false);
  Frame();
  ASSERT_EQ(state(), PlayerBehaviourType::Slide);
  Collider& wall = Wall(2.2f, 1.0f);
  stick().CutStick(wall);
  StickStep();
  Simulate(0.5f);
  EXPECT_NEAR(view().StickLocPos().x, -0.15f, 1e-4f) << "no re-centring while hanging";
  SetGroundVisible(true);
  Simulate(0.2f);
  ASSERT_EQ(state(), PlayerBehaviourType::Walk);
  EXPECT_GT(view().StickLocPos().x, -0.15f + 1e-3f) << "re-centring on the ground";
}

TEST_F(StickControllerTest, TheCutPieceFallsAndIsGoneTwoSecondsLater) {
  Collider& wall = Wall(2.2f, 1.0f);
  stick().CutStick(wall);
  StickStep();
  ASSERT_EQ(Pieces().size(), 1u);
  const Handle<GameObject> piece(Pieces()[0]);
  Simulate(1.9f);
  ASSERT_TRUE(piece);
  EXPECT_LT(piece->transform().position().y, 0.5f) << "it fell";
  Simulate(0.2f);
  EXPECT_FALSE(piece);
}

TEST_F(StickControllerTest, AReCentringWaitThatEndsAfterTheCharacterIsGoneDoesNothing) {
  LogCapture log;
  Collider& wall = Wall(2.2f, 1.0f);
  stick().CutStick(wall);
  StickStep();
  container().Ticks().Remove(*player);
  player->DestroyPlayer();
  player.reset();
  Simulate(1.5f);  // the wait comes due with nobody left to glide
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(runtime.scenes().ActiveOrDefault().FindObjectOfType<PlayerView>(true), nullptr);
}

}  // namespace
}  // namespace PlayerTest
