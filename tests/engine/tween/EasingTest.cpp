/*
 * Checks the easing functions against a table of expected values, then at and beyond both ends of
 * their range, and finally checks tweens eased by an AnimationCurve. The first two tests walk the
 * same table, so an ease missing from it is covered by neither.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Easing.h"

using namespace Engine;

namespace {

// Expected results at progress 0.25, 0.5 and 0.75. For InQuad the first is 0.25 squared, 0.0625;
// for OutQuad it is 1 - 0.75 squared, 0.4375.
struct EaseCase {
  Ease ease;
  float quarter, half, threeQuarters;
};

// Reference values of the standard formulas (Back overshoots by the classic 1.70158).
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InExpo, 0.0055243f, 0.03125f, 0.1767767f},
    {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
    {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::InOutBack, -0.0996818f, 0.5f, 1.0996818f},
};

}  // namespace

TEST(Easing, MatchesTheReferenceCurvesAtKeyPoints) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.75f), c.threeQuarters, 1e-5f);
  }
}

TEST(Easing, EveryEaseStartsAtZeroEndsAtOneAndClampsOutsideTheRange) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // Exact on purpose, as a tween must land on its end values. A bare formula can miss: 2^(10t -
    // 10) gives about 0.001 at 0, not 0.
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f);
  }
}

TEST(Easing, ACurveSpansItsKeyedTimeAndItsValuesAreUsedAsTheyStand) {
  // Keyed over two seconds and rising to 2: half-way through the tween reads the curve at 1 s.
  AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
  EXPECT_NEAR(Easing::Evaluate(curve, 0.5f), 1.0f, 1e-5f);
  // The end value stays 2 and is not scaled down to 1.
  EXPECT_NEAR(Easing::Evaluate(curve, 1.0f), 2.0f, 1e-5f);
  // A shrinking curve (1 to 0), as the coin icon's scale curve might be.
  AnimationCurve shrink = AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
  // With flat ends the curve falls by 3t^2 - 2t^3, which is 0.1875 - 0.03125 = 0.15625 at 0.25,
  // leaving 0.84375.
  EXPECT_NEAR(Easing::Evaluate(shrink, 0.25f), 0.84375f, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(AnimationCurve(), 0.3f), 0.3f, 1e-6f);  // no keys: linear
}
