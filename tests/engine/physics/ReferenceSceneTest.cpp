#include <gtest/gtest.h>

#include "physics/EngineReferenceScene.h"
#include "physics/RawReferenceScene.h"

namespace {

template <typename Scene>
ReferenceScene::Result RunToTheEnd() {
  Scene scene;
  for (int i = 0; i < ReferenceScene::kSteps; ++i) scene.Step();
  return scene.Finish();
}

}  // namespace

// The benchmark's scene, 60 s of it: through our layer it matches raw Bullet.
TEST(ReferenceScene, OurLayerRunsItAsRawBulletDoes) {
  const ReferenceScene::Result raw = RunToTheEnd<ReferenceScene::RawScene>();
  const ReferenceScene::Result ours = RunToTheEnd<ReferenceScene::EngineScene>();
  EXPECT_EQ(ours.steps, ReferenceScene::kSteps);
  EXPECT_EQ(raw.steps, ReferenceScene::kSteps);
  // nothing tunnels through the floor
  EXPECT_GT(ours.lowestCoinY, -1.0f);
  EXPECT_GT(raw.lowestCoinY, -1.0f);
  // the runner's trigger enters (capsule and sweeper) are those counted on raw Bullet
  EXPECT_EQ(ours.runnerEnters, raw.runnerEnters);
  EXPECT_EQ(ours.triggersEntered, raw.triggersEntered);
  EXPECT_GT(raw.runnerEnters, 40);  // it did meet the walls and pickups on its path
  EXPECT_GT(raw.runnerZ, 280.0f);   // and ran nearly the whole track
  // our islands (from contacts) and the segmented floor change Bullet's numbers, not the run:
  // the runner pushing the coin field ends within a few centimetres of raw Bullet's runner
  EXPECT_NEAR(ours.runnerZ, raw.runnerZ, 0.5f);
}
