/*
 * Checks how the player controller turns touches, lost ground and start or stop calls into
 * behaviour states, loss and completion reports, camera changes and stick length. Most tests build
 * a floor, call Start() and then report a touch directly through the fixture, without waiting for
 * the physics to find it. Failures arrive through delayed calls, so the tests step simulated time
 * to just before and just after the moment they are due. The rail and wall tests instead let the
 * character run into real colliders.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayerFixture.h"
#include "engine/core/Log.h"
#include "game/track/GiveObject.h"
#include "game/track/Obstacle.h"

namespace PlayerTest {
namespace {

struct PlayerControllerTest : PlayerFixture {
  int fails = 0;
  int completes = 0;

  /// Spawned, a frame standing (as the level waits for the first press), then running.
  void Start(Vector3 at = Vector3::zero) {
    // Spawn() makes a new controller, so the listeners can be joined only after it, and they are
    // joined before the run begins.
    Spawn(at);
    player->OnFail.Join([this] { ++fails; });
    player->OnComplete.Join([this] { ++completes; });
    Frame();
    player->StartPlayer();
    Frame();
  }
  // The zone lies out of the runner's way: from z = 0 at no more than 5 units a second, its near
  // face at 29.5 is 5.9 seconds off. The tests report the touch themselves.
  BoxCollider& Zone(const std::string& name) { return CreateTrigger(name, {0.0f, 0.5f, 30.0f}, {4.0f, 1.0f, 1.0f}); }
};

TEST_F(PlayerControllerTest, ASpawnedCharacterStandsIdleAndHearsNothingUntilItStarts) {
  CreateFloor();
  Spawn({1.0f, 0.0f, 2.0f});
  Frame();
  EXPECT_EQ(state(), PlayerBehaviourType::Idle);
  ExpectNear(position(), {1.0f, 0.0f, 2.0f}, 1e-3f);
  EXPECT_EQ(camera->Target(), &view().CameraTargetTransform());
  EXPECT_EQ(camera->TargetOffset(), camera->DefaultOffset());
  EXPECT_TRUE(view().Animator().IsInState("Idle"));

  Touch(Zone("Wall"), TriggerType::ObstacleObject);
  SetGroundVisible(false);
  Simulate(1.5f);
  EXPECT_EQ(state(), PlayerBehaviourType::Idle) << "not started: touches and the ground are not heard";

  player->StartPlayer();
  Frame();
  EXPECT_EQ(state(), PlayerBehaviourType::Walk) << "the ground was lost before the start: no report";
  // The checker reports a change, not a condition, so the ground has to come back before it can be
  // lost again.
  SetGroundVisible(true);
  Frame();
  SetGroundVisible(false);
  Frame();
  EXPECT_EQ(state(), PlayerBehaviourType::Slide) << "now the ground checker is heard";
}

TEST_F(PlayerControllerTest, StartRunsAndStopStands) {
  CreateFloor();
  Start();
  EXPECT_EQ(state(), PlayerBehaviourType::Walk);
  EXPECT_TRUE(view().Animator().IsInState("Run"));
  Simulate(0.5f);
  EXPECT_GT(position().z, 0.3f);
  player->StopPlayer();
  Frame();
  EXPECT_EQ(state(), PlayerBehaviourType::Idle);
  const Vector3 stood = position();
  Simulate(0.5f);
  ExpectNear(position(), stood, 1e-3f, "idle is frozen");
}

struct TouchCase {
  const char* what;
  TriggerType kind;
  bool byStick;
  PlayerBehaviourType state;
  float failAfter;  // seconds until OnFail; 0: never
  bool completes;
  bool cameraFollows;
  bool zoneSwitchedOff;
};

TEST_F(PlayerControllerTest, WhatTheBodyAndTheStickTouchDecidesTheRun) {
  // The outcome depends on what was touched and by which part. A dead zone on the body is a fall,
  // reported after 1.5 s, while the same zone on the stick is a Death, reported after 3 s. A
  // finish reached by the body completes the run and stops the camera, but the state stays Walk.
  const TouchCase cases[] = {
      {"wall on the body", TriggerType::ObstacleObject, false, PlayerBehaviourType::Death, 3.0f, false, false, true},
      {"dead zone on the body", TriggerType::DeadZone, false, PlayerBehaviourType::FalingDeath, 1.5f, false, false,
       true},
      {"dead zone on the stick", TriggerType::DeadZone, true, PlayerBehaviourType::Death, 3.0f, false, false, true},
      {"wall on the stick", TriggerType::ObstacleObject, true, PlayerBehaviourType::Walk, 0.0f, false, true, false},
      {"finish", TriggerType::FinishZone, false, PlayerBehaviourType::Walk, 0.0f, true, false, true},
      {"finish on the stick", TriggerType::FinishZone, true, PlayerBehaviourType::Walk, 0.0f, false, true, false},
      {"coin", TriggerType::CoinObject, false, PlayerBehaviourType::Walk, 0.0f, false, true, false},
      {"start of a vault stretch", TriggerType::StartJumpUsingStickZone, false, PlayerBehaviourType::JumpUsingStick,
       0.0f, false, true, true},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.what);
    CreateFloor();
    Start();
    BoxCollider& zone = Zone("Zone");
    c.byStick ? TouchStick(zone, c.kind) : Touch(zone, c.kind);
    EXPECT_EQ(state(), c.state);
    EXPECT_EQ(completes, c.completes ? 1 : 0);
    EXPECT_EQ(camera->CanMove(), c.cameraFollows);
    EXPECT_EQ(!zone.enabled(), c.zoneSwitchedOff);
    // Rows that never fail are watched for 3.1 s in all, as long as the slowest failing row. A
    // wall on the body must show no failure at 2.9 s and one at 3.1 s.
    const float wait = c.failAfter > 0.0f ? c.failAfter : 3.0f;
    Simulate(wait - 0.1f);
    EXPECT_EQ(fails, 0) << "not yet";
    Simulate(0.2f);
    EXPECT_EQ(fails, c.failAfter > 0.0f ? 1 : 0);

    // The next row needs an empty track. The controller leaves the tick list before it is deleted,
    // and the camera rig and spawn point are kept because the fixture still points to them.
    container().Ticks().Remove(*player);
    player->DestroyPlayer();
    player.reset();
    fails = completes = 0;
    for (GameObject* go : runtime.scenes().ActiveOrDefault().GetRootGameObjects())
      if (go->name() != "CameraRig" && go->name() != "Spawn") Destroy(go);
    Frame();
  }
}

TEST_F(PlayerControllerTest, DeathsBuzzTheFailurePattern) {
  CreateFloor();
  Start();
  haptics->Reset();
  Touch(Zone("Wall"), TriggerType::ObstacleObject);
  EXPECT_EQ(haptics->Count(HapticTypes::Failure), 1);
}

TEST_F(PlayerControllerTest, AWallOnTheBodyKillsWhileAnotherIsCuttingTheStick) {
  CreateFloor();
  Start();
  TouchStick(Zone("Side wall"), TriggerType::ObstacleObject);
  // The wall waits in the pool for the next physics step. No frame is run before the second touch,
  // so the cut is still pending when the body is hit.
  EXPECT_EQ(stick().PooledWalls(), 1u);
  Touch(Zone("Wall ahead"), TriggerType::ObstacleObject);
  EXPECT_EQ(state(), PlayerBehaviourType::Death);
  EXPECT_TRUE(stickAnimator().IsInState("Still")) << "no shake outside a vault";
}

TEST_F(PlayerControllerTest, DeathIsFinalButEveryDeadlyTouchStillReportsTheLoss) {
  CreateFloor();
  Start();
  Touch(Zone("Wall"), TriggerType::ObstacleObject);
  ASSERT_EQ(state(), PlayerBehaviourType::Death);
  Frame();
  EXPECT_TRUE(view().Animator().IsInState("Death"));

  player->StopPlayer();
  Touch(Zone("Start"), TriggerType::StartJumpUsingStickZone);
  Touch(Zone("End"), TriggerType::FinishJumpUsingStickZone);
  SetGroundVisible(false);
  Frame();
  SetGroundVisible(true);
  Frame();
  EXPECT_EQ(state(), PlayerBehaviourType::Death);

  Simulate(1.0f);  // the fall check of the lost ground finds no rails: a fall, refused
  Touch(Zone("Dead zone"), TriggerType::DeadZone);  // a fall too, refused
  EXPECT_EQ(state(), PlayerBehaviourType::Death);
  // Counted from the wall, the ground is lost at about 0.04 s, so its fall check comes at 1.04 and
  // that loss is due at 2.54. The dead zone is touched at 1.06 and due at 2.56, the wall's own
  // loss at 3.0. The checks fall at 2.36, 2.66 and 3.06, hence 0, 2 and 3.
  Simulate(1.3f);
  EXPECT_EQ(fails, 0);
  Simulate(0.3f);
  EXPECT_EQ(fails, 2) << "the two falls, 1.5 s after each";
  Simulate(0.4f);
  EXPECT_EQ(fails, 3) << "the wall, 3 s after it";
  EXPECT_EQ(state(), PlayerBehaviourType::Death);
}

TEST_F(PlayerControllerTest, NothingIsReportedOnceTheCharacterIsGone) {
  CreateFloor();
  Start();
  Touch(Zone("Wall"), TriggerType::ObstacleObject);
  SetGroundVisible(false);
  Frame();
  player->DestroyPlayer();
  // Four seconds outlast both pending calls: the wall's report at 3 s, and the fall check at 1 s
  // with its report 1.5 s later.
  Simulate(4.0f);
  EXPECT_EQ(fails, 0);
  EXPECT_EQ(player->View(), nullptr);

  // A controller dropped with its calls still pending is not called back either.
  Spawn();
  player->StartPlayer();
  Touch(Zone("Wall"), TriggerType::ObstacleObject);
  container().Ticks().Remove(*player);
  player.reset();
  // Nobody listens to this controller, so the point is to run past the due time of the wall's
  // report after the object has been deleted.
  Simulate(4.0f);
}

TEST_F(PlayerControllerTest, APickupTouchedByTheBodyGrowsTheStickAndGoes) {
  CreateFloor();
  Start();
  BoxCollider& box = Zone("Pickup");
  auto& pickup = box.gameObject().AddComponent<Game::Level::Objects::GiveObject>();
  pickup.AdditiveScaleX = 0.75f;
  TouchStick(box, TriggerType::GiveObject);
  EXPECT_FLOAT_EQ(view().StickScale().x, 4.0f) << "the stick's touch does not grow it";
  haptics->Reset();
  Touch(box, TriggerType::GiveObject);
  EXPECT_FLOAT_EQ(view().StickScale().x, 4.75f);
  EXPECT_EQ(haptics->Count(HapticTypes::MediumImpact), 1);
  // The handle is taken while the pickup still exists, as the reference must not be used once the
  // object is destroyed.
  const Handle<GameObject> gone(box.gameObject());
  Frame();
  EXPECT_FALSE(gone);
}

TEST_F(PlayerControllerTest, ARoofJumpZoneThrowsTheBodyUp) {
  CreateFloor();
  Start();
  const float before = view().PlayerRbVelocity().y;
  Touch(Zone("Roof"), TriggerType::RoofJumpZone);
  // The speed is compared before another frame runs, so neither gravity nor easing blurs the force
  // / mass change.
  EXPECT_NEAR(view().PlayerRbVelocity().y - before, settings.RoofJumpForce / view().PlayerRb().mass(), 1e-3f);
  Simulate(0.3f);
  EXPECT_GT(position().y, 2.0f);
}

TEST_F(PlayerControllerTest, TheEndOfAVaultStretchWhileWalkingRestartsTheRunFromRest) {
  CreateFloor();
  Start();
  Simulate(1.0f);
  ASSERT_GT(view().PlayerRbVelocity().z, 3.5f);
  ASSERT_FALSE(view().Animator().IsTriggerSet("Run")) << "the first walk's run animation has begun";
  BoxCollider& end = Zone("End");
  Touch(end, TriggerType::FinishJumpUsingStickZone);
  EXPECT_EQ(state(), PlayerBehaviourType::Walk);
  // A trigger stays set until the animator uses it, so finding it set again before a frame has run
  // shows that Walk was entered anew.
  EXPECT_TRUE(view().Animator().IsTriggerSet("Run")) << "a new walk started";
  EXPECT_EQ(view().PlayerRbVelocity(), Vector3::zero);
  Frame();
  EXPECT_NEAR(view().PlayerRbVelocity().z, 5.0f / 30.0f, 1e-4f) << "the run eases in again from rest";
  EXPECT_TRUE(end.enabled()) << "the end zone stays on";
}

// Walk, slide and idle carry nothing from one stay to the next, so the controller gets back the
// object of the last stay; each stay still starts afresh, and a new character gets its own.
TEST_F(PlayerControllerTest, AStateEnteredAgainStartsAfreshOnTheBehaviourItKept) {
  CreateFloor();
  Start();
  const Game::Player::Behaviours::IPlayerBehaviour* walk = player->Behaviour();
  Simulate(1.0f);
  ASSERT_GT(view().PlayerRbVelocity().z, 3.5f);
  SetGroundVisible(false);
  Frame();
  ASSERT_EQ(state(), PlayerBehaviourType::Slide);
  EXPECT_NE(player->Behaviour(), walk);
  SetGroundVisible(true);
  Frame();
  ASSERT_EQ(state(), PlayerBehaviourType::Walk);
  EXPECT_EQ(player->Behaviour(), walk) << "the walk of the first stay";
  // One eased step from rest gives about 0.17, whereas a speed carried over from the first walk
  // would be about 4.
  EXPECT_LT(view().PlayerRbVelocity().z, 0.5f) << "the run eases in again from rest";

  player->DestroyPlayer();
  Frame();
  // The new start lies well ahead of where the first character got to, so passing 10.3 takes a
  // character that was spawned here and then moved.
  spawn->transform().SetPosition({0.0f, 0.0f, 10.0f});
  player->SpawnPlayer(spawn->transform());
  player->StartPlayer();
  Simulate(0.5f);
  EXPECT_EQ(state(), PlayerBehaviourType::Walk);
  EXPECT_GT(position().z, 10.3f) << "the walk drives the new character";
}

TEST_F(PlayerControllerTest, GroundRegainedWithinTheSecondStillGetsItsFallCheck) {
  CreateFloor();
  Start();
  SetGroundVisible(false);
  Frame();
  EXPECT_EQ(state(), PlayerBehaviourType::Slide);
  EXPECT_TRUE(view().Animator().IsInState("Freehang"));
  Simulate(0.3f);
  SetGroundVisible(true);
  Frame();
  EXPECT_EQ(state(), PlayerBehaviourType::Walk);
  // By now 46 frames, or 0.92 s, have passed since the ground was lost. The next five bring it to
  // 1.02 s, just past the check, which regaining the ground did not cancel.
  Simulate(0.6f);
  EXPECT_EQ(state(), PlayerBehaviourType::Walk);
  Simulate(0.1f);
  EXPECT_EQ(state(), PlayerBehaviourType::FalingDeath) << "no rails under the stick";
  EXPECT_FALSE(camera->CanMove());
  Simulate(1.5f);
  EXPECT_EQ(fails, 1);
}

// Walls as the level builds them: a trigger box with an Obstacle, unit-sized and scaled.
TEST_F(PlayerControllerTest, RunningPastAWallCutsTheStickAndRunningIntoOneKills) {
  CreateFloor();
  // These walls report through their own Obstacle when the physics finds an overlap, so the whole
  // path from collider to state is exercised.
  auto wall = [this](Vector3 at, float width) {
    GameObject& go = CreateObject("Wall", at);
    go.transform().SetLocalScale({width, 2.0f, 0.5f});
    go.AddComponent<BoxCollider>().SetTrigger(true);
    go.AddComponent<Game::Level::Objects::Obstacle>();
  };
  wall({2.2f, 1.0f, 3.0f}, 1.0f);  // beside the track: only the stick's right end reaches into it
  wall({0.0f, 1.0f, 8.0f}, 1.0f);  // across the track
  Start();
  while (position().z < 4.0f) Frame();
  EXPECT_EQ(state(), PlayerBehaviourType::Walk);
  // The wall's near face is at 2.2 - 0.5 = 1.7 and the stick's end at 2.0, so 0.3 of the 4 is cut
  // off.
  EXPECT_NEAR(view().StickScale().x, 3.7f, 1e-3f);
  EXPECT_NEAR(view().StickView().Collider().bounds().max.x, 1.7f, 1e-3f) << "cut at the wall's face";
  while (state() == PlayerBehaviourType::Walk && position().z < 9.0f) Frame();
  // The loop above gives up at z = 9, beyond the wall, so a wall that fails to kill ends in a
  // failed check and not in an endless run.
  EXPECT_EQ(state(), PlayerBehaviourType::Death);
  EXPECT_NEAR(view().StickScale().x, 3.7f, 1e-3f) << "a wall in the middle does not cut";
  Simulate(3.1f);
  EXPECT_EQ(fails, 1);
}

// The track ends at z = 3; rails 0.4 wide run on from z = 2 under the stick's ends (x = ±1.8),
// their tops at 0.9, just below the stick (bottom at 0.95 while the character stands).
struct RailsTest : PlayerControllerTest {
  void Build(bool bothRails) {
    // The rails span z = 2 to 38 and overlap the floor by one unit, so the stick is already above
    // them when the ground ends.
    CreateFloor(-10.0f, 3.0f);
    BoxCollider& right = CreateBox("Rail", {1.8f, 0.85f, 20.0f}, {0.4f, 0.1f, 36.0f});
    right.gameObject().SetTag("Rail");
    if (bothRails) CreateBox("Rail", {-1.8f, 0.85f, 20.0f}, {0.4f, 0.1f, 36.0f}).gameObject().SetTag("Rail");
    Start();
  }
  void RunOffTheTrack() {
    // The edge at z = 3 is reached after roughly 55 frames; the limit of 200 keeps a run that
    // never loses the ground from looping forever.
    for (int i = 0; i < 200 && state() == PlayerBehaviourType::Walk; ++i) Frame();
    ASSERT_EQ(state(), PlayerBehaviourType::Slide) << "the ground ran out";
  }
};

TEST_F(RailsTest, TheStickAcrossTwoRailsCarriesTheCharacterOverTheGap) {
  Build(true);
  RunOffTheTrack();
  const float z = position().z;
  // Three seconds cover the fall check at 1 s and the loss report that would follow 1.5 s after a
  // failed one.
  Simulate(3.0f);
  EXPECT_EQ(state(), PlayerBehaviourType::Slide) << "survived the fall check";
  EXPECT_EQ(fails, 0);
  EXPECT_NEAR(position().y, -0.05f, 0.05f) << "hanging from the rails";
  EXPECT_GT(position().z, z + 5.0f) << "sliding on along them";
  EXPECT_NEAR(position().x, 0.0f, 1e-3f);
}

TEST_F(RailsTest, WithOneEndOnARailTheCharacterFalls) {
  Build(false);
  RunOffTheTrack();
  Simulate(1.05f);
  EXPECT_EQ(state(), PlayerBehaviourType::FalingDeath);
  EXPECT_TRUE(view().Animator().IsInState("FallingDeath"));
  Simulate(1.0f);
  EXPECT_LT(position().y, -1.0f) << "it fell";
  EXPECT_EQ(fails, 0);
  Simulate(0.5f);
  EXPECT_EQ(fails, 1) << "1.5 s after the fall";
}

struct CameraCase {
  const char* what;
  float length;      // before the change
  float wallFace;    // 0: a pickup of 0.5 instead of a cut
  Vector3 target;    // the camera holder's target offset afterwards
};

// The rig runs at the offset (0, 3, -6); CameraDeadScale 12, 2 units of pull-back per unit.
TEST_F(PlayerControllerTest, TheCameraPullsBackOnlyWhileTheStickIsLongerThanTheDeadScale) {
  settings.CameraDeadScale = 12.0f;
  settings.CameraOffsetPerScaleUnit = 2.0f;
  CreateFloor();
  Start();
  const CameraCase cases[] = {
      {"pickup at 11.5", 11.5f, 0.0f, {0.0f, 3.0f, -6.0f}},
      {"pickup at 12: the length read is still 12", 12.0f, 0.0f, {0.0f, 3.0f, -6.0f}},
      {"pickup at 12.5", 12.5f, 0.0f, {0.0f, 3.5f, -7.0f}},
      {"cut of 0.3 from 13: 12.7 after the cut", 13.0f, 6.2f, {0.0f, 2.7f, -5.4f}},
      {"cut of 0.3 from 12.2: 11.9 after the cut", 12.2f, 5.8f, {0.0f, 3.0f, -6.0f}},
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(c.what);
    camera->UpdateOffsetLocal(camera->DefaultOffset());
    camera->AddOffset(10.0f);  // somewhere else, so that a reset shows
    // A cut moves the stick off centre, so it is centred again for each row. A length of 13 then
    // ends at 6.5, and a face at 6.2 takes off 0.3.
    view().SetStickLocPos(Vector3::zero);
    view().SetStickScale({c.length, 1.0f, 1.0f});
    if (c.wallFace == 0.0f) {
      // The length is read before it grows. At 12.5 the pull-back is 0.5 × 2 = 1, taking z from -6
      // to -7 and y in proportion from 3 to 3.5.
      stick().UpStickScale({0.5f, 1.0f, 1.0f});
    } else {
      BoxCollider& wall = CreateTrigger("Wall", {c.wallFace + 0.5f, 1.0f, position().z + 0.3f}, {1.0f, 2.0f, 0.5f});
      stick().CutStick(wall);
      // CutStick() only queues the wall, so the physics action is invoked by hand. This makes the
      // cut without running a frame that would also move the character.
      stick().fixedUpdateAction().Invoke();
      Destroy(&wall.gameObject());
    }
    ExpectNear(camera->TargetOffset(), c.target, 1e-4f);
  }
}

}  // namespace
}  // namespace PlayerTest
