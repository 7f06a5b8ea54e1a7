// The play field's reading of the finger: presses that start a level, sideways movement that steers.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Runtime.h"
#include "game/track/InputHandler.h"

using Game::Common::InputHandler;
using Game::Settings::InputSettings;

namespace {

// A finger on a screen of the given width, one handler tick per frame.
class InputHandlerTest : public ::testing::Test {
 protected:
  void SetUpScreen(int width, float sensitivity) {
    Engine::Screen::SetSize(width, 1920);
    settings_.ScreenSensitivity = sensitivity;
  }

  void Frame(bool down, bool held, bool up, float x) {
    Engine::Input::SetFrame({down, held, up, {x, 500.0f}});
    handler_.Tick();
  }
  void Press(float x) { Frame(true, true, false, x); }
  void HoldAt(float x) { Frame(false, true, false, x); }
  void Release(float x) { Frame(false, false, true, x); }
  void Idle() { Frame(false, false, false, 0.0f); }

  Engine::Runtime runtime_;  // its own pointer and screen
  InputSettings settings_;
  InputHandler handler_{settings_};
  int presses_ = 0;
  int swipes_ = 0;

  void SetUp() override {
    handler_.OnMouseDown.Join([this] { ++presses_; });
    handler_.OnSwipe.Join([this] { ++swipes_; });
  }
};

}  // namespace

TEST_F(InputHandlerTest, NinePixelsOnA1080PixelScreenAreTenUnitsAt1200) {
  SetUpScreen(1080, 1200.0f);
  Press(540.0f);
  EXPECT_EQ(handler_.DeltaPosition(), 0.0f);  // the frame of the press
  HoldAt(549.0f);
  EXPECT_NEAR(handler_.DeltaPosition(), 10.0f, 1e-4f);
  HoldAt(549.0f);
  EXPECT_EQ(handler_.DeltaPosition(), 0.0f);  // the finger rests
  HoldAt(540.0f);
  EXPECT_NEAR(handler_.DeltaPosition(), -10.0f, 1e-4f);
  // Between two ticks the value stays (every physics step of the frame reads the same).
  EXPECT_NEAR(handler_.DeltaPosition(), -10.0f, 1e-4f);
}

TEST_F(InputHandlerTest, TheUnitScalesWithTheSensitivityAndTheScreenWidth) {
  struct Case {
    int width;
    float sensitivity;
    float pixels;
    float units;
  };
  for (Case c : {Case{1080, 1200.0f, 9.0f, 10.0f}, Case{720, 1200.0f, 9.0f, 15.0f}, Case{1080, 600.0f, 9.0f, 5.0f},
                 Case{1200, 1200.0f, -30.0f, -30.0f}}) {
    SetUpScreen(c.width, c.sensitivity);
    Press(300.0f);
    HoldAt(300.0f + c.pixels);
    EXPECT_NEAR(handler_.DeltaPosition(), c.units, 1e-3f) << c.width << " px, sensitivity " << c.sensitivity;
    Release(300.0f + c.pixels);
  }
}

TEST_F(InputHandlerTest, APressOnThePlayFieldIsReportedOnceAndAPressOverUiNever) {
  SetUpScreen(1080, 1200.0f);
  Press(100.0f);
  HoldAt(100.0f);
  Release(100.0f);
  EXPECT_EQ(presses_, 1);

  Engine::Input::SetPointerOverUiTest([] { return true; });
  Press(100.0f);
  EXPECT_EQ(presses_, 1);
  // The finger that went down on a button still steers.
  HoldAt(109.0f);
  EXPECT_NEAR(handler_.DeltaPosition(), 10.0f, 1e-4f);
}

TEST_F(InputHandlerTest, ASwipeNeedsMoreThanATenthOfAUnitInOneFrame) {
  SetUpScreen(1200, 1200.0f);  // one pixel is one unit
  Press(600.0f);
  float x = 600.0f;
  for (int i = 0; i < 5; ++i) HoldAt(x += 0.05f);
  EXPECT_EQ(swipes_, 0);
  for (int i = 0; i < 5; ++i) HoldAt(x += 0.2f);
  EXPECT_EQ(swipes_, 5);  // one every frame
  HoldAt(x -= 0.2f);
  EXPECT_EQ(swipes_, 6);  // either way
}

TEST_F(InputHandlerTest, TheFrameOfTheReleaseAndTheFramesAfterItReadZeroAndRaiseNoSwipe) {
  SetUpScreen(1200, 1200.0f);
  Press(600.0f);
  HoldAt(650.0f);
  EXPECT_EQ(swipes_, 1);
  Release(700.0f);  // the finger moved on before it lifted: not counted
  EXPECT_EQ(handler_.DeltaPosition(), 0.0f);
  Idle();
  EXPECT_EQ(handler_.DeltaPosition(), 0.0f);
  EXPECT_EQ(swipes_, 1);
}

TEST_F(InputHandlerTest, ANewPressMeasuresFromItsOwnPositionNotTheLastRelease) {
  SetUpScreen(1200, 1200.0f);
  Press(100.0f);
  HoldAt(120.0f);
  Release(120.0f);
  Press(900.0f);
  EXPECT_EQ(handler_.DeltaPosition(), 0.0f);
  HoldAt(905.0f);
  EXPECT_NEAR(handler_.DeltaPosition(), 5.0f, 1e-4f);
}
