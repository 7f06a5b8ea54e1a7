// The rig driven by the character, as a level runs it: following the camera target from the
// spawn, and pulling back as the stick grows past the dead length.
#include <gtest/gtest.h>

#include "game/player/PlayerFixture.h"

using namespace PlayerTest;

namespace {

struct CameraWithTheCharacter : PlayerFixture {
  CameraWithTheCharacter() {
    settings.CameraDeadScale = 5.0f;  // the stick starts 4 long
    settings.CameraOffsetPerScaleUnit = 0.5f;
    CreateFloor();
  }
};

}  // namespace

TEST_F(CameraWithTheCharacter, FollowsTheCameraTargetAndPullsBackOnlyPastTheDeadLength) {
  Spawn();
  EXPECT_EQ(camera->Target(), &view().CameraTargetTransform());
  EXPECT_LT(Quaternion::Angle(camera->offsetTransform->rotation(), Quaternion::Euler(20.0f, 0.0f, 0.0f)), 1e-3f)
      << "turned to the running angle at the spawn";
  player->StartPlayer();
  Simulate(0.5f);
  ExpectNear(camera->transform().position(), view().CameraTargetTransform().position(), 1e-4f, "root on the target");

  // 4 → 6: the length before the growth is within the dead length, the camera keeps its place.
  stick().UpStickScale({2.0f, 1.0f, 1.0f});
  EXPECT_EQ(camera->TargetOffset(), camera->DefaultOffset());

  // 6 → 8: back by 0.5 × 2 and up by half of that, from where the holder is.
  Simulate(0.5f);
  const Vector3 now = camera->offset;
  stick().UpStickScale({2.0f, 1.0f, 1.0f});
  ExpectNear(camera->TargetOffset(), now + Vector3(0.0f, 0.5f, -1.0f), 1e-5f);
  Simulate(3.0f);
  ExpectNear(camera->offsetTransform->localPosition(), Vector3(0.0f, 3.5f, -7.0f), 1e-3f);
}
