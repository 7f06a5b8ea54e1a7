#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "game/player/PlayerBehaviourJumpUsingStick.h"

namespace PlayerTest {
namespace {

using Game::Player::Behaviours::PlayerBehaviourJumpUsingStick;

struct JumpUsingStickTest : PlayerFixture {
  BoxCollider* floor = nullptr;

  void SetUp() override {
    settings.StickJumpCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);  // 135 degrees over the vault
    settings.JumpDuration = 1.0f;
    camera->jumpOffset = Vector3(4.0f, 2.0f, -3.0f);
    floor = &CreateFloor(-10.0f, 80.0f);
  }
  /// Running, then into a vault stretch.
  void EnterStretch(Vector3 at = Vector3::zero) {
    Spawn(at);
    Frame();
    player->StartPlayer();
    Simulate(0.2f);
    Touch(CreateTrigger("Start", position(), {4.0f, 1.0f, 1.0f}), TriggerType::StartJumpUsingStickZone);
  }
  /// The stretch's pole is up and a press would vault.
  void PoleUp() {
    for (int i = 0; i < 100 && !vault().CanJump(); ++i) Frame();
    ASSERT_TRUE(vault().CanJump());
  }
  /// Presses and waits until the character leaves the ground on the planted pole.
  void Vault() {
    Press();
    for (int i = 0; i < 30 && !vault().IsRotate(); ++i) Frame();
    ASSERT_TRUE(vault().IsRotate());
  }
  PlayerBehaviourJumpUsingStick& vault() {
    auto* v = dynamic_cast<PlayerBehaviourJumpUsingStick*>(player->Behaviour());
    if (!v) throw Error("not in a vault stretch");
    return *v;
  }
  /// The flying character's probe touches the ground for one frame (it reaches 50 down).
  void Bump() {
    view().GroundChecker().distance = 50.0f;
    Frame();
    view().GroundChecker().distance = 0.15f;
    Frame();
  }
  Transform* StickParent() { return view().StickView().transform().parent(); }
};

TEST_F(JumpUsingStickTest, TakingUpThePoleCentresTheCharacterThenRunsWithThePoleForward) {
  EnterStretch({1.5f, 0.0f, 0.0f});
  EXPECT_EQ(state(), PlayerBehaviourType::JumpUsingStick);
  EXPECT_TRUE(view().PlayerRb().isKinematic());
  EXPECT_FALSE(view().StickView().Collider().enabled());
  ExpectNear(camera->TargetOffset(), camera->jumpOffset, 1e-6f, "side view of the stretch");

  Frame();
  EXPECT_NEAR(position().x, 0.0f, 1e-5f) << "moved to the middle";
  EXPECT_FALSE(view().PlayerRb().isKinematic());
  EXPECT_TRUE(HasFlag(view().PlayerRb().constraints(), RigidbodyConstraints::FreezePositionX));
  EXPECT_FALSE(vault().IsRun());

  Simulate(0.12f);
  EXPECT_TRUE(vault().IsRun());
  EXPECT_FALSE(vault().CanJump());
  EXPECT_TRUE(view().StickView().Collider().enabled());
  EXPECT_TRUE(view().Animator().IsInState("RunWithStick"));

  Press();  // too early to vault; the finger then sweeps right
  for (int i = 0; i < 20; ++i) {
    Drag(40.0f);
    Frame();
  }
  EXPECT_NEAR(position().x, 0.0f, 1e-4f) << "no steering in the stretch";
  EXPECT_GT(view().PlayerRbVelocity().z, 1.0f) << "running on";
  Release();

  PoleUp();
  ExpectNear(vault().DefaultPos(), {0.15f, 0.2f, 0.8f}, 1e-5f, "the hand bone is 2 from the last bone");
  EXPECT_EQ(StickParent(), &view().RightPalm());
  ExpectNear(view().StickView().transform().localPosition(), {0.15f, 0.2f, 0.8f}, 1e-4f);
  ExpectNear(view().StickView().FirstBoneTransform().position() - view().StickView().HandBoneTransform().position(),
             {0.0f, 0.0f, 2.0f}, 1e-4f, "the far end points ahead");
}

TEST_F(JumpUsingStickTest, APressBeforeThePoleIsUpDoesNothing) {
  EnterStretch();
  Simulate(0.3f);
  Press();
  Frame();
  PoleUp();
  EXPECT_FALSE(vault().IsRotate());
  Simulate(0.5f);
  EXPECT_FALSE(vault().IsRotate());
  EXPECT_TRUE(vault().CanJump());
}

TEST_F(JumpUsingStickTest, APressWithoutGroundUnderThePoleOrTheFeetIsLost) {
  EnterStretch();
  PoleUp();
  SetGroundVisible(false);  // the feet see no ground
  Frame();
  Press();
  Simulate(0.5f);
  EXPECT_FALSE(vault().IsRotate());
  EXPECT_TRUE(vault().CanJump());

  // The feet stand on ground again, but the track is no longer ground for the pole's ray.
  floor->gameObject().SetLayer(0);
  view().GroundChecker().layerMask = LayerMask::Layer(0);
  Frame();
  ASSERT_TRUE(view().GroundChecker().IsGround());
  Press();
  Simulate(0.5f);
  EXPECT_FALSE(vault().IsRotate());
  EXPECT_TRUE(vault().CanJump());
}

TEST_F(JumpUsingStickTest, AVaultPlantsThePoleFliesLandsAndRunsOn) {
  EnterStretch();
  PoleUp();
  haptics->Reset();
  ::Common::VibrationDecorator::canVibrate = true;
  Press();
  Frame();
  EXPECT_FALSE(vault().CanJump()) << "planting";
  EXPECT_TRUE(vault().IsRun());
  Vault();
  // In the air: the pole stays planted in the world, the body rides it.
  EXPECT_FALSE(vault().IsRun());
  EXPECT_TRUE(view().PlayerRb().isKinematic());
  EXPECT_EQ(StickParent(), nullptr);
  EXPECT_TRUE(camera->ignoreYPos);
  EXPECT_EQ(haptics->Count(HapticTypes::MediumImpact), 1);
  Frame();
  EXPECT_TRUE(view().Animator().IsInState("JumpWithStick"));
  EXPECT_TRUE(stickAnimator().IsInState("Shake"));
  ExpectNear(position(), view().StickView().HandBoneTransform().position() + Vector3(-0.15f, -0.2f, 0.0f), 1e-4f,
             "carried at the hand bone");

  Press();  // a second press in the air does nothing
  Bump();   // nor does ground found in the first 0.3 s
  EXPECT_TRUE(vault().IsRotate());
  EXPECT_FALSE(vault().IsRun());

  Simulate(0.3f);
  Bump();  // now it lands
  EXPECT_FALSE(vault().IsRotate());
  EXPECT_FALSE(vault().IsRun());
  EXPECT_TRUE(view().Animator().IsInState("OutJumpWithStick"));

  Simulate(0.3f);  // the landing clip's end event
  EXPECT_TRUE(vault().IsRun());
  EXPECT_FALSE(vault().CanJump());
  EXPECT_FALSE(view().PlayerRb().isKinematic());
  EXPECT_EQ(view().PlayerRb().constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(view().PlayerRb().collisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
  EXPECT_FALSE(camera->ignoreYPos);

  Simulate(0.5f);
  EXPECT_TRUE(vault().CanJump()) << "the pole is up again";
  EXPECT_EQ(StickParent(), &view().RightPalm());
  EXPECT_TRUE(view().StickView().Collider().enabled());
  EXPECT_EQ(state(), PlayerBehaviourType::JumpUsingStick);
}

// With a 4 long pole the curve must turn it past about 175 degrees for the body to come down
// on flat ground (at 0.5, 135 degrees, it stays up on the pole until the stretch ends).
TEST_F(JumpUsingStickTest, OverFlatGroundAVaultCarriesTheCharacterAheadAndLandsOnItsOwn) {
  settings.StickJumpCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.7f);
  EnterStretch();
  PoleUp();
  const float z = position().z;
  Vault();
  for (int i = 0; i < 150 && !vault().IsRun(); ++i) Frame();
  EXPECT_TRUE(vault().IsRun()) << "landed and running";
  EXPECT_GT(position().z, z + 3.0f) << "over the pole";
  Simulate(1.0f);
  EXPECT_TRUE(vault().CanJump());
  EXPECT_NEAR(position().y, 0.0f, 0.05f) << "on the ground";
  EXPECT_EQ(state(), PlayerBehaviourType::JumpUsingStick);
}

// The pole's direction in the y-z plane, in degrees; a vault turns it about the world x axis.
float PlaneAngle(Vector3 d) { return std::atan2(d.y, d.z) * 57.29578f; }

TEST_F(JumpUsingStickTest, TheCurveTurnsThePoleAboutItsPlantedEndBy270DegreesAtOne) {
  settings.StickJumpCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  EnterStretch();
  PoleUp();
  Press();
  float before = 0.0f;
  auto pole = [this] {
    return view().StickView().HandBoneTransform().position() - view().StickView().FirstBoneTransform().position();
  };
  for (int i = 0; i < 30 && !vault().IsRotate(); ++i) {
    before = PlaneAngle(pole());  // after the last share of the planting swing
    Frame();
  }
  ASSERT_TRUE(vault().IsRotate());
  const Vector3 planted = view().StickView().FirstBoneTransform().position();
  SetGroundVisible(false);  // no landing
  float turned = 0.0f;      // unwrapped, frame by frame
  float last = before;
  for (int i = 0; i < 60; ++i) {
    float now = PlaneAngle(pole());
    float step = now - last;
    if (step > 180.0f) step -= 360.0f;
    if (step < -180.0f) step += 360.0f;
    turned += step;
    last = now;
    Frame();
  }
  EXPECT_NEAR(-turned, 270.0f, 0.05f) << "a positive turn lowers the far end of a forward pole";
  ExpectNear(view().StickView().FirstBoneTransform().position(), planted, 1e-4f, "about the planted end");
}

TEST_F(JumpUsingStickTest, LeavingTheStretchMidVaultGivesBackANormalBodyAndTheStickInTheHand) {
  EnterStretch();
  PoleUp();
  Vault();
  Simulate(0.2f);
  Touch(CreateTrigger("End", position(), {4.0f, 1.0f, 1.0f}), TriggerType::FinishJumpUsingStickZone);
  EXPECT_EQ(state(), PlayerBehaviourType::Walk);
  EXPECT_FALSE(view().PlayerRb().isKinematic());
  EXPECT_EQ(view().PlayerRb().collisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
  EXPECT_EQ(StickParent(), &view().HandTransform());
  EXPECT_FALSE(camera->ignoreYPos);
  Simulate(0.6f);
  ExpectNear(view().StickView().transform().localPosition(), Vector3::zero, 1e-4f, "back across the hands");
  EXPECT_TRUE(view().StickView().Collider().enabled());
}

TEST_F(JumpUsingStickTest, APlantingSwingThatEndsAfterTheStretchStartsNoVault) {
  EnterStretch();
  PoleUp();
  Press();
  Simulate(0.06f);  // the pole is swinging down
  Touch(CreateTrigger("End", position(), {4.0f, 1.0f, 1.0f}), TriggerType::FinishJumpUsingStickZone);
  ASSERT_EQ(state(), PlayerBehaviourType::Walk);
  Simulate(0.3f);  // the swing has ended
  EXPECT_FALSE(view().PlayerRb().isKinematic());
  EXPECT_EQ(StickParent(), &view().HandTransform()) << "not left planted in the world";
  EXPECT_FALSE(camera->ignoreYPos);
}

TEST_F(JumpUsingStickTest, ADeadZoneDuringTheStretchKillsWithAShakeAndTheCameraStaysOn) {
  EnterStretch();
  PoleUp();
  Touch(CreateTrigger("Dead", position(), {4.0f, 1.0f, 1.0f}), TriggerType::DeadZone);
  EXPECT_EQ(state(), PlayerBehaviourType::Death);
  EXPECT_TRUE(camera->CanMove());
  Frame();
  EXPECT_TRUE(stickAnimator().IsInState("Shake"));
}

TEST_F(JumpUsingStickTest, DestroyingTheCharacterMidVaultTakesThePlantedStickToo) {
  EnterStretch();
  PoleUp();
  Vault();
  const Handle<StickView> pole(view().StickView());
  const Handle<PlayerView> character(view());
  ASSERT_EQ(StickParent(), nullptr);
  container().Ticks().Remove(*player);
  player->DestroyPlayer();
  Frame();
  EXPECT_FALSE(pole);
  EXPECT_FALSE(character);
}

TEST(JumpUsingStickAngle, ThePlantingAngleIsTheAngleAtTheHand) {
  struct {
    Vector3 first, hand, ground;
    float degrees;
  } cases[] = {
      {{0, 1, 2}, {0, 1, 0}, {0, 0, 2}, 26.56505f},  // the far end 1 above the ground, 2 ahead
      {{0, 0, 1}, {0, 0, 0}, {0, -1, 0}, 90.0f},
      {{0, 1, 2}, {0, 1, 0}, {0, 1, 3}, 0.0f},       // the ground point on the stick's own line
      {{0, 1, 2}, {0, 1, 0}, {0, 1, 2}, 0.0f},       // the far end on the ground already
  };
  for (const auto& c : cases)
    EXPECT_NEAR(PlayerBehaviourJumpUsingStick::CalculateAngle(c.first, c.hand, c.ground) * 57.29578f, c.degrees,
                1e-2f);
}

}  // namespace
}  // namespace PlayerTest
