// The camera rig: following, easing toward the target offset, the pull-back of a growing stick,
// the vault's side view and fixed height, the scales' view, stopping; the shake and the watch
// over a falling runner; the circle follower and the camera linker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Error.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "shared/common/CommonComponents.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/player/camera/CameraFollower.h"
#include "shared/common/CameraLinker.h"
#include "game/player/camera/PlayerFollower.h"
#include "game/player/camera/CameraComponents.h"

using namespace Engine;
using Game::Player::CameraFollower;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Degrees between a rotation and the Euler angles `euler`.
float OffBy(Quaternion rotation, Vector3 euler) { return Quaternion::Angle(rotation, Quaternion::Euler(euler)); }

// A rig as the game scene holds it and a character to follow, run at 60 frames a second.
class CameraRigTest : public ::testing::Test {
 protected:
  static constexpr Vector3 kRunning{0.0f, 6.0f, -8.0f};
  static constexpr Vector3 kRunAngle{30.0f, 0.0f, 0.0f};
  static constexpr Vector3 kJump{6.0f, 3.0f, -2.0f};
  static constexpr Vector3 kJumpAngle{10.0f, -70.0f, 0.0f};
  static constexpr Vector3 kScales{0.0f, 8.0f, -12.0f};

  CameraRigTest() {
    // Fields are set before the rig wakes, as a template copy does.
    GameObject& rigObject = Create("CameraRig");
    rigObject.SetActive(false);
    rig = &rigObject.AddComponent<CameraFollower>();
    holder = &Create("Holder").transform();
    holder->SetParent(&rigObject.transform(), false);
    rig->offsetTransform = holder;
    rig->offset = kRunning;
    rig->angle = kRunAngle;
    rig->jumpOffset = kJump;
    rig->jumpAngle = kJumpAngle;
    rig->scalesOffset = kScales;
    rig->smothnessOffset = 5.0f;
    rigObject.SetActive(true);
    player = &Create("Player").transform();
    player->SetPosition({1.0f, 1.0f, 10.0f});
  }

  GameObject& Create(const std::string& name) { return runtime.scenes().ActiveOrDefault().CreateGameObject(name); }
  void Frames(int n) { runtime.loop().RunFrames(n, 1.0 / 60.0); }
  /// Where the holder is relative to the rig's root.
  Vector3 HolderOffset() const { return holder->localPosition(); }

  Runtime runtime;
  CameraFollower* rig = nullptr;
  Transform* holder = nullptr;
  Transform* player = nullptr;
};

}  // namespace

TEST_F(CameraRigTest, TheRootSticksToTheTargetAndEachFrameClosesATwelfthOfTheOffsetGap) {
  EXPECT_EQ(rig->DefaultOffset(), kRunning);
  EXPECT_EQ(rig->TargetOffset(), kRunning);
  rig->StartFollow(*player);
  rig->SetScalesState();

  Vector3 expected = kRunning;
  for (int frame = 0; frame < 3; ++frame) {
    player->Translate({0.0f, 0.0f, 0.5f});
    Frames(1);
    expected = expected + (kScales - expected) * (1.0f / 12.0f);  // smothness 5 at 60 frames a second
    ExpectNear(rig->transform().position(), player->position(), 0.0f);
    ExpectNear(rig->offset, expected);
    ExpectNear(HolderOffset(), expected);
  }
  Frames(300);
  ExpectNear(HolderOffset(), kScales);
}

TEST_F(CameraRigTest, AGrowingStickPullsTheCameraBackFromWhereItIsAndTheDeadLengthBringsItBack) {
  rig->StartFollow(*player);
  rig->ResetTargetOffset();  // the character was created
  EXPECT_LT(OffBy(holder->rotation(), kRunAngle), 1e-3f);

  // The stick grew by 4 units at 0.5 camera units each: back by 2, up by 1.
  rig->AddOffset(2.0f);
  ExpectNear(rig->TargetOffset(), kRunning + Vector3(0.0f, 1.0f, -2.0f));
  // A second growth before the holder moved starts from the same place: it replaces, not adds.
  rig->AddOffset(3.0f);
  ExpectNear(rig->TargetOffset(), kRunning + Vector3(0.0f, 1.5f, -3.0f));
  Frames(300);
  ExpectNear(HolderOffset(), kRunning + Vector3(0.0f, 1.5f, -3.0f));

  // Cut back to the dead length: the running offset again, eased.
  rig->ResetTargetOffset();
  Frames(1);
  EXPECT_GT(std::fabs(HolderOffset().z - kRunning.z), 0.1f);
  Frames(300);
  ExpectNear(HolderOffset(), kRunning);
}

TEST_F(CameraRigTest, AVaultStretchTakesTheSideViewAndAfterwardsGrowthAimsXAtZero) {
  rig->StartFollow(*player);
  rig->ResetTargetOffset();
  rig->UpdateOffsetLocal({1.5f, 6.0f, -8.0f});  // a little off centre when the stretch begins

  rig->SetJumpUsingStickState();
  EXPECT_EQ(rig->TargetOffset(), kJump);
  EXPECT_EQ(rig->PrevOffset(), Vector3(0.0f, 6.0f, -8.0f));
  Frames(12);  // 0.2 s into the 0.45 s turn
  const float midway = OffBy(holder->rotation(), kJumpAngle);
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, OffBy(Quaternion::Euler(kRunAngle), kJumpAngle));
  Frames(30);
  EXPECT_LT(OffBy(holder->rotation(), kJumpAngle), 1e-2f);

  // Before the first stretch ends, growth keeps the holder's x.
  rig->AddOffset(1.0f);
  EXPECT_EQ(rig->TargetOffset().x, rig->offset.x);

  rig->SetDefaultState();
  EXPECT_TRUE(rig->ZeroX());
  EXPECT_EQ(rig->TargetOffset(), Vector3(0.0f, 6.0f, -8.0f));
  Frames(30);
  EXPECT_LT(OffBy(holder->rotation(), kRunAngle), 1e-2f);
  Frames(300);
  ExpectNear(HolderOffset(), {0.0f, 6.0f, -8.0f});

  rig->UpdateOffsetLocal({2.0f, 6.0f, -8.0f});
  rig->AddOffset(1.0f);
  EXPECT_EQ(rig->TargetOffset(), Vector3(0.0f, 6.5f, -9.0f)) << "after a vault stretch, x is aimed at 0";
}

TEST_F(CameraRigTest, WhileTheHeightIsFixedTheHolderKeepsItsWorldHeightButFollowsXAndZ) {
  rig->StartFollow(*player);
  Frames(1);
  const float heldY = holder->position().y;
  rig->SetJumpUsingStickState();
  rig->SetIgnoreYPos(true, true);  // the pole is planted
  EXPECT_EQ(rig->YWorld(), heldY);
  const Vector3 buffered = rig->BufferedOffset();

  // The character flies up 4 and forward 3.
  for (int frame = 0; frame < 30; ++frame) {
    player->Translate({0.0f, 4.0f / 30.0f, 0.1f});
    Frames(1);
    EXPECT_NEAR(holder->position().y, heldY, 1e-4f);
    // x and z stay on the character, at the eased offset.
    EXPECT_NEAR(holder->position().x, player->position().x + rig->offset.x, 1e-4f);
    EXPECT_NEAR(holder->position().z, player->position().z + rig->offset.z, 1e-4f);
  }
  EXPECT_GT(rig->offset.x, 3.0f) << "still easing toward the side view";
  EXPECT_EQ(rig->BufferedOffset(), buffered) << "world-height moves leave the last local offset";

  rig->SetIgnoreYPos(false, true);  // landed
  EXPECT_EQ(rig->TargetOffset(), buffered);
  player->Translate({0.0f, 2.0f, 0.0f});
  Frames(1);
  EXPECT_GT(holder->position().y, heldY) << "the holder follows the height again";
}

TEST_F(CameraRigTest, StopFollowLeavesTheRigWhereItStoppedWithTheHolderAtTheRunningOffset) {
  rig->StartFollow(*player);
  rig->AddOffset(4.0f);
  rig->SetIgnoreYPos(true, false);
  Frames(20);
  const Vector3 stoppedAt = rig->transform().position();

  rig->StopFollow();  // the character died
  EXPECT_EQ(rig->Target(), nullptr);
  EXPECT_FALSE(rig->CanMove());
  EXPECT_FALSE(rig->ignoreYPos);
  EXPECT_EQ(HolderOffset(), kRunning);
  EXPECT_EQ(rig->TargetOffset(), kRunning);

  player->Translate({0.0f, -10.0f, 5.0f});
  Frames(30);
  EXPECT_EQ(rig->transform().position(), stoppedAt);
  EXPECT_EQ(HolderOffset(), kRunning);
}

TEST_F(CameraRigTest, AFollowedObjectThatIsDestroyedLeavesTheRigInPlace) {
  rig->StartFollow(*player);
  Frames(2);
  const Vector3 at = rig->transform().position();
  Destroy(&player->gameObject());
  Frames(10);
  EXPECT_EQ(rig->transform().position(), at);
  EXPECT_EQ(rig->Target(), nullptr);
}

TEST_F(CameraRigTest, ARigWithoutItsHolderSaysWhatIsMissing) {
  rig->offsetTransform.Reset();
  try {
    rig->StartFollow(*player);
    FAIL() << "expected an error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("has no offsetTransform"), std::string::npos) << e.what();
  }
}

TEST_F(CameraRigTest, TheRigFromATemplateGetsItsDesignerFields) {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  RegisterRenderComponents(registry);
  Game::Player::RegisterCameraComponents(registry);
  ::Common::RegisterCommonComponents(registry);
  auto files = std::make_shared<MemoryAssetFiles>();
  files->Set("templates/Rig.json", R"({
    "components": [{"type": "CameraFollower", "fields": {
      "jumpOffset": [5, 2, 0], "jumpAngle": [0, -90, 0], "scalesOffset": [0, 9, -14],
      "angle": [25, 0, 0], "offset": [0, 7, -9], "smothnessOffset": 4, "offsetTransform": "Holder"}},
      {"type": "CameraLinker", "fields": {"Camera": "Holder/Camera"}}],
    "children": [{"name": "Holder", "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]}]})");
  ResourceStore store(registry, files);
  GameObject& copy = Instantiate(*store.LoadTemplate("Rig"));
  auto* fromTemplate = copy.GetComponent<CameraFollower>();
  ASSERT_NE(fromTemplate, nullptr);
  EXPECT_EQ(fromTemplate->DefaultOffset(), Vector3(0, 7, -9));
  EXPECT_EQ(fromTemplate->smothnessOffset, 4.0f);
  EXPECT_EQ(fromTemplate->offsetTransform.Get(), copy.transform().Find("Holder"));
  fromTemplate->SetJumpUsingStickState();
  EXPECT_EQ(fromTemplate->TargetOffset(), Vector3(5, 2, 0));
  EXPECT_EQ(copy.GetComponent<Common::CameraLinker>()->Camera.Get(),
            copy.transform().Find("Holder/Camera")->gameObject().GetComponent<Camera>());
}

TEST(PlayerFollower, SitsOnTheCircleAroundItsTargetWithoutTurning) {
  ExpectNear(Game::Player::PlayerFollower::CirclePosition({1, 2, 3}, 2.0f, 0.0f), {1, 2, 5});
  ExpectNear(Game::Player::PlayerFollower::CirclePosition({1, 2, 3}, 2.0f, 90.0f), {1, 4, 3});
  ExpectNear(Game::Player::PlayerFollower::CirclePosition({1, 2, 3}, 2.0f, 210.0f), {1, 1, 3 - std::sqrt(3.0f)});

  Runtime runtime;
  GameObject& target = runtime.scenes().ActiveOrDefault().CreateGameObject("Player");
  target.transform().SetPosition({0, 1, 10});
  GameObject& light = runtime.scenes().ActiveOrDefault().CreateGameObject("Light");
  light.transform().SetEulerAngles({45, 45, 0});
  auto& follower = light.AddComponent<Game::Player::PlayerFollower>();
  follower.target = &target.transform();
  follower.radius = 10.0f;
  follower.angle = 90.0f;
  runtime.loop().RunFrames(1);
  ExpectNear(light.transform().position(), {0, 11, 10});
  EXPECT_EQ(light.transform().rotation(), Quaternion::identity);
}

TEST(CameraLinker, ProjectsWorldPointsWithTheLinkedCamera) {
  Runtime runtime;
  Screen::SetSize(540, 960);
  GameObject& holder = runtime.scenes().ActiveOrDefault().CreateGameObject("Linker");
  auto& linker = holder.AddComponent<Common::CameraLinker>();
  EXPECT_THROW(linker.WorldToScreenPoint({0, 0, 5}), Error);

  GameObject& cameraObject = runtime.scenes().ActiveOrDefault().CreateGameObject("Main Camera");
  cameraObject.transform().SetPosition({0, 2, -5});
  linker.Camera = &cameraObject.AddComponent<Camera>();
  const Vector3 ahead = linker.WorldToScreenPoint({0, 2, 5});
  EXPECT_NEAR(ahead.x, 270.0f, 1e-3f);
  EXPECT_NEAR(ahead.y, 480.0f, 1e-3f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  const Vector3 above = linker.WorldToScreenPoint({0, 4, 5});
  EXPECT_GT(above.y, 480.0f) << "higher in the world is higher on the screen";
}

// The shake is a look on top of the rig: the holder is thrown about and comes back exactly, and
// the offsets the game works with never carry it.
TEST_F(CameraRigTest, AShakeThrowsTheHolderAboutAndLeavesItWhereTheFollowPutsIt) {
  rig->StartFollow(*player);
  Frames(2);
  const Vector3 still = HolderOffset();
  rig->Shake({0.3f, 0.25f, 20.0f});
  float furthest = 0.0f;
  for (int frame = 0; frame < 6; ++frame) {
    Frames(1);
    furthest = std::max(furthest, (HolderOffset() - still).magnitude());
    ExpectNear(HolderOffset() - rig->ShakeOffset(), still);  // the follow's own place
    ExpectNear(rig->offset, still);                          // the game's offset stays clean
    EXPECT_LE(rig->ShakeOffset().magnitude(), 0.3f * std::sqrt(2.0f));
  }
  EXPECT_GT(furthest, 0.05f) << "the camera moved";
  Frames(15);  // past its quarter of a second
  EXPECT_EQ(rig->ShakeOffset(), Vector3::zero);
  ExpectNear(HolderOffset(), still);
}

TEST_F(CameraRigTest, AShakeSurvivesTheGameMovingTheHolderAndAFixedHeightIgnoresIt) {
  rig->StartFollow(*player);
  Frames(2);
  rig->Shake({0.4f, 1.0f, 20.0f});
  Frames(3);
  ASSERT_NE(rig->ShakeOffset(), Vector3::zero);
  // The vault fixes the height mid-shake: the height kept is the holder's own, not the jolt's.
  const float unshaken = holder->position().y - rig->ShakeOffset().y;
  rig->SetIgnoreYPos(true, false);
  EXPECT_NEAR(rig->YWorld(), unshaken, 1e-5f);
  // Stopping mid-shake puts the holder at the running offset, and the shake plays on from there.
  rig->StopFollow();
  EXPECT_EQ(HolderOffset(), kRunning);
  EXPECT_EQ(rig->BufferedOffset(), kRunning);
  Frames(1);
  ExpectNear(HolderOffset() - rig->ShakeOffset(), kRunning);
  Frames(120);
  EXPECT_EQ(HolderOffset(), kRunning);
}

TEST_F(CameraRigTest, AWeakShakeDoesNotCutAStrongOneShortAndNoShakeIsPlayedWhenNothingIsDrawn) {
  rig->StartFollow(*player);
  rig->Shake({0.5f, 1.0f, 20.0f});
  Frames(1);
  rig->Shake({0.05f, 0.1f, 20.0f});  // a cut during a death's shake
  Frames(12);                         // the weak one would be over by now
  EXPECT_NE(rig->ShakeOffset(), Vector3::zero);
  Frames(60);

  RenderSystem::Current().SetFramesBuilt(false);  // a headless run
  rig->Shake({0.5f, 1.0f, 20.0f});
  Frames(1);
  EXPECT_EQ(rig->ShakeOffset(), Vector3::zero);
  rig->StopFollow();
  rig->KeepInView(*player);
  EXPECT_EQ(rig->Watched(), nullptr);
}

TEST_F(CameraRigTest, AStoppedRigWatchingAFallingRunnerLeansOverAndTurnsToKeepItInView) {
  rig->watchDistance = 2.0f;
  rig->StartFollow(*player);
  rig->ResetTargetOffset();
  Frames(2);
  rig->StopFollow();  // the runner went off the track's edge
  rig->KeepInView(*player);
  const float height = holder->position().y;
  for (int frame = 0; frame < 120; ++frame) {
    // Carried on over the edge for a moment, then falling straight down, away below the view.
    player->Translate({0.0f, -0.15f, frame < 30 ? 0.1f : 0.0f});
    Frames(1);
    EXPECT_NEAR(holder->position().y, height, 1e-4f) << "it never comes down after the runner";
  }
  EXPECT_NEAR(holder->position().x, player->position().x, 0.05f);
  EXPECT_NEAR(holder->position().z, player->position().z - 2.0f, 0.1f) << "leaning over it";
  const Vector3 toRunner = (player->position() - holder->position()).normalized();
  EXPECT_GT(Vector3::Dot(holder->forward(), toRunner), 0.98f) << "the runner is in the middle of the view";
  EXPECT_EQ(rig->offset, kRunning) << "the game's offset is untouched";
  // The next level's follow ends the watch.
  rig->StartFollow(*player);
  EXPECT_EQ(rig->Watched(), nullptr);
}

TEST(CameraShake, RefusesValuesThatAreNoShake) {
  using Game::Player::CameraShake;
  const float nan = std::nanf("");
  for (float ok : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(CameraShake::AmplitudeFault(ok), "") << ok;
  for (float bad : {-0.1f, 1.5f, nan}) EXPECT_NE(CameraShake::AmplitudeFault(bad), "") << bad;
  for (float ok : {0.0f, 2.0f}) EXPECT_EQ(CameraShake::DurationFault(ok), "") << ok;
  for (float bad : {-1.0f, 5.0f, nan}) EXPECT_NE(CameraShake::DurationFault(bad), "") << bad;
  for (float ok : {1.0f, 25.0f, 60.0f}) EXPECT_EQ(CameraShake::FrequencyFault(ok), "") << ok;
  for (float bad : {0.0f, 100.0f, nan}) EXPECT_NE(CameraShake::FrequencyFault(bad), "") << bad;
  for (float bad : {0.0f, -1.0f, 100.0f, nan}) EXPECT_NE(CameraFollower::WatchSmoothnessFault(bad), "") << bad;
  EXPECT_EQ(CameraFollower::WatchSmoothnessFault(5.0f), "");
  for (float bad : {-1.0f, 25.0f, nan}) EXPECT_NE(CameraFollower::WatchDistanceFault(bad), "") << bad;
  EXPECT_EQ(CameraFollower::WatchDistanceFault(0.0f), "");
}

TEST_F(CameraRigTest, ShakesAreReadFromTheRigsFileAndABadOneIsRefusedWithItsPlace) {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  Game::Player::RegisterCameraComponents(registry);
  auto files = std::make_shared<MemoryAssetFiles>();
  files->Set("templates/Rig.json", R"({"components": [{"type": "CameraFollower", "fields": {
    "cutShake": {"Amplitude": 0.1, "Duration": 0.2, "Frequency": 30}, "watchSmoothness": 3}}]})");
  files->Set("templates/Loud.json", R"({"components": [{"type": "CameraFollower", "fields": {
    "deathShake": {"Amplitude": 4, "Duration": 0.2}}}]})");
  ResourceStore store(registry, files);
  auto* read = Instantiate(*store.LoadTemplate("Rig")).GetComponent<CameraFollower>();
  EXPECT_EQ(read->cutShake.Amplitude, 0.1f);
  EXPECT_EQ(read->cutShake.Frequency, 30.0f);
  EXPECT_EQ(read->deathShake.Duration, 0.0f) << "left out: no shake";
  EXPECT_EQ(read->watchSmoothness, 3.0f);
  try {
    store.LoadTemplate("Loud");
    FAIL() << "expected an error";
  } catch (const Error& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("Loud"), std::string::npos) << text;
    EXPECT_NE(text.find("Amplitude"), std::string::npos) << text;
    EXPECT_NE(text.find("metres from 0 to 1"), std::string::npos) << text;
  }
}
