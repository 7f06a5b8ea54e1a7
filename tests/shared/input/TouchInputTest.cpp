// The touch input as the movement models hear it: which finger is the main one, what counts as a
// drag or a hold, and what a lost main finger does.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Runtime.h"
#include "shared/input/EditorPlayerInput.h"
#include "shared/input/TouchPushPlayerInput.h"

namespace {

using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using QuorlinCommon::Input::EditorPlayerInput;
using QuorlinCommon::Input::IDragListener;
using QuorlinCommon::Input::IInputListener;
using QuorlinCommon::Input::PlayerInputSettings;
using QuorlinCommon::Input::TouchPushPlayerInput;

constexpr TouchPhase B = TouchPhase::Began, M = TouchPhase::Moved, S = TouchPhase::Stationary, E = TouchPhase::Ended,
                     C = TouchPhase::Canceled;
// A frame lasts an eighth of a second: exact in binary, so the hold delay's comparison is exact.
constexpr double kFrame = 0.125;

std::string Format(const char* what, Vector2 v) {
  char text[64];
  std::snprintf(text, sizeof text, "%s(%.3f,%.3f)", what, v.x, v.y);
  return text;
}

// Writes down every notification it hears: "end", "drag(x,y)", "hold(x,y)".
struct Recorder final : IInputListener {
  std::vector<std::string> heard;
  void OnInputHold(Vector2 position) override { heard.push_back(Format("hold", position)); }
  void OnInputDrag(Vector2 offset) override { heard.push_back(Format("drag", offset)); }
  void OnInputFinished() override { heard.push_back("end"); }
};

struct DragsOnly final : IDragListener {
  int drags = 0;
  void OnInputDrag(Vector2) override { ++drags; }
};

// A runtime whose screen is 1000 x 2000 pixels, so 10 pixels across are 0.01 of the width.
class TouchInput : public ::testing::Test {
 protected:
  TouchInput() {
    Engine::Screen::SetSize(1000, 2000);
    input.Inject(std::make_shared<PlayerInputSettings>());  // 0.01 and 0.2, as a new asset has
  }

  // One frame: game time moves on, the touches are reported, the input ticks.
  template <typename Input>
  void Frame(Input& target, std::vector<Touch> touches, Engine::PointerFrame pointer = {}) {
    runtime.loop().Frame(kFrame);
    Engine::Input::SetFrame(pointer, std::move(touches));
    target.Tick();
  }

  Engine::Runtime runtime;
  TouchPushPlayerInput input;
  Recorder recorder;
};

struct TouchCase {
  const char* name;
  std::vector<std::vector<Touch>> frames;
  std::vector<std::string> heard;
  int errors = 0;           // "Cannot find touch by fingerId" lines logged
  int mainTouchAfter = -1;  // the main finger once the frames are played
};

Touch T(int finger, TouchPhase phase, float x, float y) { return Touch{finger, phase, {x, y}, {}}; }

const std::vector<TouchCase>& TouchCases() {
  static const std::vector<TouchCase> cases = {
      {"a frame with no touches raises nothing, even in the middle of a drag",
       {{T(0, B, 100, 100)}, {T(0, M, 130, 100)}, {}, {T(0, M, 160, 100)}},
       {"drag(0.030,0.000)", "drag(0.030,0.000)"},
       0,
       0},
      {"a move of 1% of the screen or less is no drag, and small moves do not add up",
       {{T(0, B, 100, 100)}, {T(0, M, 110, 100)}, {T(0, M, 120, 100)}, {T(0, M, 120, 119)}, {T(0, M, 131, 119)}},
       {"drag(0.011,0.000)"},
       0,
       0},
      {"with two fingers the first down is the main one; lifting the second is a touch end before the main drag",
       {{T(0, B, 100, 100)},
        {T(0, S, 100, 100), T(1, B, 500, 500)},
        {T(0, M, 150, 100), T(1, M, 700, 900)},
        {T(0, M, 200, 300), T(1, E, 700, 900)}},
       {"drag(0.050,0.000)", "end", "drag(0.050,0.100)"},
       0,
       0},
      {"after the main finger lifts, a finger already down never becomes main; the next one down does",
       {{T(0, B, 100, 100)},
        {T(0, E, 100, 100), T(1, B, 500, 500)},
        {T(1, M, 600, 500)},
        {T(1, M, 700, 500), T(2, B, 300, 300)},
        {T(1, M, 800, 500), T(2, M, 300, 340)}},
       {"end", "drag(0.000,0.020)"},
       0,
       2},
      {"a cancelled main finger lets go without a touch end",
       {{T(0, B, 100, 100)}, {T(0, C, 100, 100)}, {T(1, B, 400, 400)}, {T(1, M, 450, 400)}},
       {"drag(0.050,0.000)"},
       0,
       1},
      {"a resting main finger holds in every frame once more than 0.2 s passed since it began or moved",
       {{T(0, B, 500, 1000)},
        {T(0, S, 500, 1000)},    // 0.125 s
        {T(0, S, 500, 1000)},    // 0.25 s
        {T(0, S, 500, 1000)},    // 0.375 s
        {T(0, M, 600, 1000)},    // moved: the delay starts over
        {T(0, S, 600, 1000)},    // 0.125 s
        {T(0, S, 600, 1000)}},   // 0.25 s
       {"hold(0.500,0.500)", "hold(0.500,0.500)", "drag(0.100,0.000)", "hold(0.600,0.500)"},
       0,
       0},
      {"a main finger gone without an end is let go with one error; the next finger down takes over",
       {{T(0, B, 100, 100)}, {T(5, S, 100, 100)}, {T(5, M, 300, 100)}, {T(5, S, 300, 100), T(6, B, 400, 400)},
        {T(5, S, 300, 100), T(6, M, 450, 400)}},
       {"drag(0.050,0.000)"},
       1,
       6},
      {"a main finger lost in the frame another begins: that one becomes main at once",
       {{T(0, B, 100, 100)}, {T(1, B, 200, 200)}, {T(1, M, 250, 200)}},
       {"drag(0.050,0.000)"},
       1,
       1},
  };
  return cases;
}

TEST_F(TouchInput, FingersInEveryOrderGiveTheNotificationsListenersRelyOn) {
  for (const TouchCase& c : TouchCases()) {
    SCOPED_TRACE(c.name);
    TouchPushPlayerInput fresh;
    fresh.Inject(std::make_shared<PlayerInputSettings>());
    Recorder heard;
    fresh.Subscribe(static_cast<IInputListener&>(heard));
    Engine::LogCapture log;
    for (const auto& touches : c.frames) Frame(fresh, touches);
    EXPECT_EQ(heard.heard, c.heard);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.errors);
    if (c.errors > 0) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Cannot find touch by fingerId: 0"));
    }
    EXPECT_EQ(fresh.MainTouchId(), c.mainTouchAfter);
  }
}

TEST_F(TouchInput, ALostMainFingerIsReportedOnceNotEveryFrameWhileItStaysAway) {
  Engine::LogCapture log;
  Frame(input, {T(3, B, 100, 100)});
  for (int i = 0; i < 10; ++i) Frame(input, {T(4, S, 100, 100)});  // finger 3 never comes back
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_EQ(input.MainTouchId(), -1);
}

TEST_F(TouchInput, SubscriptionsCountOnePerSubscribeAndEachUnsubscribeRemovesOne) {
  DragsOnly drags;
  input.Subscribe(static_cast<IInputListener&>(recorder));
  input.Subscribe(static_cast<IDragListener&>(drags));
  input.Subscribe(static_cast<IDragListener&>(drags));
  Frame(input, {T(0, B, 100, 100)});
  Frame(input, {T(0, M, 200, 100), T(1, B, 5, 5)});
  Frame(input, {T(0, E, 200, 100), T(1, S, 5, 5)});
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"drag(0.100,0.000)", "end"})) << "all three kinds reach an IInputListener";
  EXPECT_EQ(drags.drags, 2) << "subscribed twice as a drag listener: every drag twice, nothing else";

  input.Unsubscribe(static_cast<IDragListener&>(drags));
  input.Unsubscribe(static_cast<IInputListener&>(recorder));
  input.Unsubscribe(static_cast<IInputListener&>(recorder));  // not subscribed any more: ignored
  recorder.heard.clear();
  Frame(input, {T(1, S, 5, 5), T(2, B, 100, 100)});
  Frame(input, {T(1, S, 5, 5), T(2, M, 300, 100)});
  EXPECT_TRUE(recorder.heard.empty());
  EXPECT_EQ(drags.drags, 3) << "one of its two subscriptions is left";
}

TEST_F(TouchInput, ThePointerVariantHoldsInPixelsAndEndsOnTheRelease) {
  EditorPlayerInput pointer;
  pointer.Inject(std::make_shared<PlayerInputSettings>());
  pointer.Subscribe(static_cast<IInputListener&>(recorder));
  auto held = [](float x, float y) { return Engine::PointerFrame{false, true, false, {x, y}}; };
  Frame(pointer, {}, held(100, 100));  // the press: its own reference point
  Frame(pointer, {}, held(100, 100));  // 0.125 s
  Frame(pointer, {}, held(100, 100));  // 0.25 s: a hold, at the pointer's pixels
  Frame(pointer, {}, held(108, 100));  // below the threshold: no drag, and the delay goes on
  Frame(pointer, {}, held(200, 100));  // a drag; the delay starts over
  Frame(pointer, {}, held(200, 100));
  Frame(pointer, {}, Engine::PointerFrame{});  // released
  Frame(pointer, {}, Engine::PointerFrame{});
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"hold(100.000,100.000)", "hold(108.000,100.000)",
                                                      "drag(0.092,0.000)", "end"}));
}

}  // namespace
