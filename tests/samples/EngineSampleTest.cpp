/*
 * Runs the engine's sample scene for 600 frames on the source tree's assets and compares the
 * counts it returns, with the log capture opened first so that an error or warning logged during
 * the run fails the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "samples/engine/EngineSample.h"

TEST(EngineSample, TenSecondsOfTheSampleSceneRunClean) {
  Engine::LogCapture log;
  Sample::EngineSampleReport r = Sample::RunEngineSample(STICKSTRIDE_SOURCE_DIR "/assets", 600);
  EXPECT_EQ(r.frames, 600);
  EXPECT_EQ(r.beacons, 2);
  EXPECT_EQ(r.beats, 20);  // each beacon's one-second pulse calls its event once per loop
  EXPECT_GE(r.ticks, 599);
  EXPECT_EQ(r.delayedCalls, 1);
  EXPECT_EQ(r.realTimeCalls, 1);
  EXPECT_EQ(r.finishedTweens, 2);
  EXPECT_NEAR(r.travelled, 5.0f, 1e-3f);
  EXPECT_EQ(r.objectsLeft, 0u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}
