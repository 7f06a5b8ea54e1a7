/*
 * Checks rotations, matrices and scalar helpers against values worked out by hand or reached by a
 * second route. Rotations are judged mostly by where they send a vector, because q and -q turn it
 * alike though their components differ. Angles are in degrees, and vectors are compared component
 * by component within a tolerance for float rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"

using namespace Engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Quaternion, PositiveXTurnsUpTowardForwardAndForwardTowardDown) {
  Quaternion q = Quaternion::Euler(90, 0, 0);
  ExpectNear(q * Vector3::up, Vector3::forward);
  ExpectNear(q * Vector3::forward, Vector3::down);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  Quaternion q = Quaternion::Euler(30, 40, 50);
  // The rightmost factor reaches the vector first: 50 about z, then 30 about x, then 40 about y.
  Quaternion manual = Quaternion::AngleAxis(40, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                      Quaternion::AngleAxis(50, Vector3::forward);
  Vector3 v(0.3f, -0.7f, 1.1f);
  ExpectNear(q * v, manual * v);
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case { Vector3 in, out; };
  const Case cases[] = {
      {{30, 40, 50}, {30, 40, 50}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{10, 725, -5}, {10, 5, 355}},
      {{120, 0, 0}, {60, 180, 180}},  // x folds into -90..90
  };
  for (const Case& c : cases) {
    // Angles wrap by full turns, 725 - 720 = 5 and -5 + 360 = 355; an x of 120 is read back as 180
    // - 120 = 60 with y and z turned by 180.
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    ExpectNear(e, c.out, 2e-3f);
    // and the read-back angles describe the same rotation
    ExpectNear(Quaternion::Euler(e) * Vector3(1, 2, 3), Quaternion::Euler(c.in) * Vector3(1, 2, 3), 1e-3f);
  }
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirection) {
  Vector3 dir = Vector3(1, 0.5f, 2).normalized();
  Quaternion q = Quaternion::LookRotation(dir);
  ExpectNear(q * Vector3::forward, dir);
  // Forward alone leaves the roll open; this rules out a result that is upside down.
  EXPECT_GT((q * Vector3::up).y, 0.0f);
  ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
}

TEST(Quaternion, SlerpAndLerpMeetTheEndsAndTheMiddle) {
  Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
  ExpectNear(Quaternion::Slerp(a, b, 0.5f) * Vector3::forward, Quaternion::Euler(0, 45, 0) * Vector3::forward);
  ExpectNear(Quaternion::Lerp(a, b, 1.0f) * Vector3::forward, Vector3::right);
  ExpectNear(Quaternion::Slerp(a, b, 2.0f) * Vector3::forward, Vector3::right);  // clamped
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
}

TEST(Matrix4x4, TrsAndInverseMapPointsBothWays) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Vector3 p(0.5f, -1, 2);
  Vector3 world = m.MultiplyPoint3x4(p);
  // Scale comes first, (0.5 * 2, -1 * 3, 2 * 4) = (1, -3, 8), then the rotation, then the
  // translation.
  ExpectNear(world, Vector3(1, 2, 3) + Quaternion::Euler(10, 20, 30) * Vector3(1, -3, 8));
  ExpectNear(m.inverse().MultiplyPoint3x4(world), p);
}

TEST(Mathf, HelpersClampAndStepAsExpected) {
  EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  // 9 + 3 would overshoot, so the step ends on the target.
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // Equal ends would divide by zero; the answer is 0 even for a value of 5 outside them.
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
}
