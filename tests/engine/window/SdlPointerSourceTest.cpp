/*
 * Feeds hand-built SDL mouse and finger events to an SdlPointerSource and checks what comes out
 * per frame. Events go in through Handle and stay inside the source until Poll reads the single
 * pointer or PollTouches reads the list of touches. Both outputs grow from the same events but are
 * read separately, so a test may drain one and leave the other waiting. The last test plugs the
 * source into a Runtime and reads the result through the static Input calls.
 */
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_touch.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/window/SdlPointerSource.h"

using namespace Engine;

namespace {

// Coordinates are window points with y growing downward, as SDL reports them. A `which` of 0
// stands for a real mouse, while SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event Button(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Finger coordinates are fractions of the window from 0 to 1, not points as for the mouse. The
// default device 1 only has to differ from SDL_MOUSE_TOUCHID, which marks touches that SDL made
// from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A 540×960 screen shown in a 270×480 window (a high-density display).
struct PointerTest : ::testing::Test {
  SdlPointerSource source;
  // Poll() passes this number and then raises it, so a PollTouches(frame) written after Poll()
  // gets a number one higher than the pointer's.
  long frame = 0;
  // Two pixels per point on both axes: window point (100, 100) becomes pixel (200, 960 - 200) =
  // (200, 760).
  PointerTest() { source.SetSizes(270, 480, 540, 960); }
  PointerFrame Poll() { return source.Poll(frame++); }
};

}  // namespace

TEST(SdlPointerMapping, FlipsSdlsDownwardYAndScalesPointsToPixels) {
  struct Case {
    int x, y;
    // The expected point counts y from the bottom: (135, 120) gives x = 135 * 2 = 270 and y = 960
    // - 120 * 2 = 720.
    Vector2 pixels;
  } mouse[] = {{0, 0, {0, 960}}, {270, 480, {540, 0}}, {135, 120, {270, 720}}};
  for (const Case& c : mouse) EXPECT_EQ(SdlPointerSource::MousePoint(c.x, c.y, 270, 480, 540, 960), c.pixels) << c.x << "," << c.y;
  EXPECT_EQ(SdlPointerSource::MousePoint(10, 20, 540, 960, 540, 960), Vector2(10, 940));
  // Fractions scale straight to pixels without the window size: x = 0.25 * 540 = 135, y = (1 -
  // 0.75) * 960 = 240.
  EXPECT_EQ(SdlPointerSource::FingerPoint(0.25f, 0.75f, 540, 960), Vector2(135, 240));
  EXPECT_EQ(SdlPointerSource::FingerPoint(0.0f, 0.0f, 540, 960), Vector2(0, 960));
}

// Both events arrive before the first Poll, so the release has to wait a frame; otherwise a game
// that looks once per frame could miss the click. The third Poll shows that wentUp lasts one
// frame.
TEST_F(PointerTest, AClickInsideOneFrameIsAPressThenAReleaseOnTheNext) {
  source.Handle(Button(true, 100, 100));
  source.Handle(Button(false, 100, 100));
  PointerFrame first = Poll();
  EXPECT_TRUE(first.wentDown);
  EXPECT_TRUE(first.held);
  EXPECT_FALSE(first.wentUp);
  EXPECT_EQ(first.position, Vector2(200, 760));
  PointerFrame second = Poll();
  EXPECT_FALSE(second.wentDown);
  EXPECT_FALSE(second.held);
  EXPECT_TRUE(second.wentUp);
  PointerFrame third = Poll();
  EXPECT_FALSE(third.wentDown || third.held || third.wentUp);
}

TEST_F(PointerTest, ADragMovesTheHeldPointerAndMovesWithoutAPressStillMoveIt) {
  source.Handle(Motion(10, 10));
  PointerFrame hover = Poll();
  EXPECT_FALSE(hover.held);
  EXPECT_EQ(hover.position, Vector2(20, 940));
  source.Handle(Button(true, 10, 10));
  source.Handle(Motion(20, 10));
  source.Handle(Motion(30, 10));
  // Several motions between two polls collapse into the latest one, here x = 30 * 2 = 60, and the
  // press that came before them is still reported.
  PointerFrame drag = Poll();
  EXPECT_TRUE(drag.wentDown && drag.held);
  EXPECT_EQ(drag.position, Vector2(60, 940));
  source.Handle(Motion(40, 50));
  EXPECT_EQ(Poll().position, Vector2(80, 860));
}

TEST_F(PointerTest, EachPhysicalInputCountsOnce) {
  // SDL's mouse copies of touches, its finger copies of the mouse, and other buttons.
  source.Handle(Button(true, 5, 5, SDL_TOUCH_MOUSEID));
  source.Handle(Button(true, 5, 5, 0, SDL_BUTTON_RIGHT));
  source.Handle(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  // One Poll after all three events is enough, since accepting either mouse press or the finger
  // would set wentDown.
  EXPECT_FALSE(Poll().wentDown);
  EXPECT_TRUE(source.PollTouches(frame).empty());
}

TEST_F(PointerTest, TheFirstFingerDrivesThePointerAndEveryFingerIsATouch) {
  source.Handle(Finger(SDL_FINGERDOWN, 41, 0.5f, 0.5f));
  source.Handle(Finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f));
  PointerFrame p = Poll();
  EXPECT_TRUE(p.wentDown);
  EXPECT_EQ(p.position, Vector2(270, 480));
  std::vector<Touch> touches = source.PollTouches(frame);
  ASSERT_EQ(touches.size(), 2u);
  // Touches carry small numbers handed out from 0, not SDL's own ids 41 and 42.
  EXPECT_EQ(touches[0].fingerId, 0);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(touches[1].fingerId, 1);
  EXPECT_EQ(touches[1].position, Vector2(54, 864));

  // The second finger moves, the first stays; then the first lifts.
  source.Handle(Finger(SDL_FINGERMOTION, 42, 0.2f, 0.1f));
  // The pointer stays at the centre because it belongs to finger 41; motion of finger 42 shows up
  // only in the touches.
  EXPECT_EQ(Poll().position, Vector2(270, 480));
  touches = source.PollTouches(frame);
  EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
  // The delta is in pixels: x went from 0.1 to 0.2 of 540, which is 54, and y did not change.
  EXPECT_EQ(touches[1].deltaPosition, Vector2(54, 0));
  source.Handle(Finger(SDL_FINGERUP, 41, 0.5f, 0.5f));
  EXPECT_TRUE(Poll().wentUp);
  touches = source.PollTouches(frame);
  EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
  // Next frame the lifted finger is gone and a new one takes its number.
  source.Handle(Finger(SDL_FINGERDOWN, 43, 0.9f, 0.9f));
  // The frame number is the same as in the previous call; it is the call itself that drops the
  // ended touch and moves the list on. Number 0 is free again, so finger 43 gets it and comes
  // first.
  touches = source.PollTouches(frame);
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].fingerId, 0);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);
  // The second finger did not take the pointer over when the first lifted; the new one, pressed
  // while the pointer was free, does.
  PointerFrame next = Poll();
  EXPECT_TRUE(next.wentDown);
  // 0.9 * 540 = 486 and (1 - 0.9) * 960 = 96, compared with a tolerance because 0.9f is not exact.
  EXPECT_NEAR(next.position.x, 486.0f, 1e-3f);
  EXPECT_NEAR(next.position.y, 96.0f, 1e-3f);
}

TEST_F(PointerTest, ATapInsideOneFrameBeginsThenEnds) {
  source.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  source.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  // The touches advance without Poll being called. at(0) throws on an empty list, so a lost touch
  // fails the test instead of reading past the end.
  EXPECT_EQ(source.PollTouches(0).at(0).phase, TouchPhase::Began);
  EXPECT_EQ(source.PollTouches(1).at(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(source.PollTouches(2).empty());
}

TEST_F(PointerTest, TheMouseIsFingerZeroUnlessSwitchedOff) {
  source.Handle(Button(true, 100, 100));
  source.Handle(Motion(110, 100));
  std::vector<Touch> touches = source.PollTouches(0);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].fingerId, 0);
  // A touch that begins and moves before it is read is reported as Began, not Moved, but already
  // at its latest position.
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(touches[0].position, Vector2(220, 760));
  source.Handle(Button(false, 110, 100));
  EXPECT_EQ(source.PollTouches(1).at(0).phase, TouchPhase::Ended);

  SdlPointerSource plain;
  // Switching this off takes the mouse out of the touches only; the pointer still sees the press.
  plain.SetMouseAsTouch(false);
  plain.Handle(Button(true, 1, 1));
  EXPECT_TRUE(plain.PollTouches(0).empty());
  EXPECT_TRUE(plain.Poll(0).wentDown);
}

TEST_F(PointerTest, LosingFocusCancelsTouchesAndReleasesThePointer) {
  source.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // The press is read from both outputs first, so that the release and the Canceled phase below
  // can come only from CancelAll.
  Poll();
  source.PollTouches(frame);
  source.CancelAll();
  EXPECT_TRUE(Poll().wentUp);
  std::vector<Touch> touches = source.PollTouches(frame);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Canceled);
  EXPECT_TRUE(source.PollTouches(frame).empty());
  // A finger lifted after the cancel is a release nobody holds: nothing happens.
  source.Handle(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  EXPECT_FALSE(Poll().wentUp);
}

TEST(SdlPointerInput, TheGameReadsWindowPointerEventsThroughInput) {
  Runtime runtime;
  auto source = std::make_shared<SdlPointerSource>();
  // Window and screen have the same size, so only the y flip is left: 960 - 60 = 900.
  source->SetSizes(540, 960, 540, 960);
  runtime.Module<InputSystem>().SetSource(source);
  source->Handle(Button(true, 40, 60));
  runtime.loop().RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(40, 900, 0));
  // The mouse press counts as a touch here as well, because that is the source's default setting.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  runtime.loop().RunFrames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
}
