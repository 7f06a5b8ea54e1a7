#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, LinearCurveInterpolatesAndClampsItsEnds) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(3), 10);
}

TEST(AnimationCurve, HermiteUsesBothTangents) {
  // Flat tangents give the smoothstep shape: 0.5 in the middle, 0.15625 at a quarter.
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  // A hump: rises with slope 4, comes back with slope -4.
  AnimationCurve hump({{0, 0, 0, 4}, {1, 0, -4, 0}});
  EXPECT_FLOAT_EQ(hump.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, KeysAreSortedAndInfiniteTangentsStep) {
  AnimationCurve c({{1, 10, 0, 0}, {0, 0, 0, INFINITY}});
  EXPECT_FLOAT_EQ(c.keys().front().time, 0);
  EXPECT_FLOAT_EQ(c.Evaluate(0.9f), 0);
  c.AddKey({0.5f, 7, 0, 0});
  EXPECT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}
