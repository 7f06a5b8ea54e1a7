/*
 * Checks how a camera turns world points into pixels and back, and which camera counts as the main
 * one. The expected pixels rest on a screen 540 wide and 960 high and a vertical field of view of
 * 60 degrees, until a test sets its own.
 */
#include <cmath>

#include "RenderFixture.h"

using namespace RenderTest;

using CameraTest = RenderFixture;

TEST_F(CameraTest, WorldToScreenPointMapsTheViewToPixelsFromTheLowerLeftCorner) {
  Camera& camera = MakeCamera({0, 0, -10});
  // At distance d the visible half-height is d·tan(30°); the half-width that times the aspect.
  const float d = 10.0f, halfH = d * std::tan(30.0f * Mathf::Deg2Rad), halfW = halfH * 540.0f / 960.0f;
  // Pixels start at the centre, (270, 480), and move by the point's share of the visible half. The
  // fourth case lies half way right and half way down: 270 + 135 = 405 and 480 - 240 = 240. The
  // screen z is the depth in world units, so world z 10 seen from z -10 gives 20.
  struct Case {
    Vector3 world;
    Vector3 screen;
  } cases[] = {
      {{0, 0, 0}, {270, 480, 10}},
      {{halfW, halfH, 0}, {540, 960, 10}},
      {{-halfW, -halfH, 0}, {0, 0, 10}},
      {{halfW * 0.5f, -halfH * 0.5f, 0}, {405, 240, 10}},
      {{0, 0, 10}, {270, 480, 20}},
  };
  for (const Case& c : cases) {
    Vector3 s = camera.WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 0.01f) << c.world.x << "," << c.world.y << "," << c.world.z;
    EXPECT_NEAR(s.y, c.screen.y, 0.01f) << c.world.x << "," << c.world.y << "," << c.world.z;
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
  }
}

TEST_F(CameraTest, ScreenPointsFollowTheCameraTurnAndTheScreenSize) {
  // Turned a quarter to the right, the camera looks along +x.
  Camera& camera = MakeCamera({0, 0, 0}, {0, 90, 0});
  Vector3 ahead = camera.WorldToScreenPoint({5, 0, 0});
  EXPECT_NEAR(ahead.x, 270.0f, 0.01f);
  EXPECT_NEAR(ahead.y, 480.0f, 0.01f);
  EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);
  // +z is now on the camera's left: left half of the screen.
  EXPECT_LT(camera.WorldToScreenPoint({5, 0, 1}).x, 270.0f);
  // Behind the camera the depth is negative.
  EXPECT_LT(camera.WorldToScreenPoint({-5, 0, 0}).z, 0.0f);

  // The new size must reach the existing camera: the same point now lands at half of 1920 by 1080.
  Screen::SetSize(1920, 1080);
  EXPECT_NEAR(camera.aspect(), 16.0f / 9.0f, 1e-5f);
  Vector3 centre = camera.WorldToScreenPoint({5, 0, 0});
  EXPECT_NEAR(centre.x, 960.0f, 0.01f);
  EXPECT_NEAR(centre.y, 540.0f, 0.01f);
}

TEST_F(CameraTest, ScreenToWorldPointUndoesWorldToScreenPoint) {
  Camera& camera = MakeCamera({1, 2, -3}, {20, -35, 0});
  camera.fieldOfView = 45.0f;
  for (Vector3 world : {Vector3(0, 0, 4), Vector3(-2, 1, 6), Vector3(3, -1, 2)}) {
    // The round trip works because the screen z carries the depth; x and y alone would only give a
    // ray.
    Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
  }
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera();
  Camera& tagged = MakeCamera();
  EXPECT_EQ(Camera::main(), &first);
  tagged.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  // The tag counts only while the camera is enabled, so the choice falls back to the first one.
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
}
