/*
 * Drives the game through a route as a state machine with one current step. Each frame runs
 * BeforeFrame, then Poll, then Observe: the first passes application changes, the second gives the
 * finger's state from the runner's last known place, and the third stores the new place for the
 * next Poll. The finger's x is carried from frame to frame, because steering moves it by small
 * amounts, and each polled state goes to the recorder as it is returned.
 */
#include "PilotPointerSource.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Tools {
namespace {

// The runner's sideways speed lags its asked speed by about 0.6 s; with these gains the steer
// settles on the path with little overshoot.
constexpr float kGain = 4.0f;
constexpr float kDamping = 1.5f;
// At rest, the limit is reached when the runner is 3 m off its path: 4 * 3 = 12.
constexpr float kMaxSpeed = 12.0f;
constexpr float kEdge = 8.0f;

// The scenes the game loads, and the one of the objects kept across loads (an advertisement's
// overlay): buttons are looked for in them.
constexpr std::array<const char*, 5> kScenes = {"Splash", "Loading", "Game", "Ui", "DontDestroyOnLoad"};

// Finger positions in 1/64 pixel, so that a replay written as text reads back exactly.
float Quantise(float pixels) { return std::round(pixels * 64.0f) / 64.0f; }

}  // namespace

PilotPointerSource::PilotPointerSource(Route route, int screenWidth, int screenHeight, float pixelsPerSpeed)
    : route_(std::move(route)),
      width_(screenWidth),
      pixelsPerSpeed_(pixelsPerSpeed),
      recorder_(screenWidth, screenHeight),
      x_(static_cast<float>(screenWidth) / 2.0f) {}

std::optional<Engine::Vector2> PilotPointerSource::FindButton(const std::string& name) {
  Engine::SceneManager& scenes = Engine::Runtime::Current().scenes();
  for (const char* sceneName : kScenes) {
    Engine::Scene* scene = scenes.GetSceneByName(sceneName);
    if (!scene) continue;
    Engine::GameObject* found = scene->FindActiveObject(name);
    if (auto* rect = found ? found->GetComponent<Engine::Ui::RectTransform>() : nullptr) {
      const Engine::Vector2 centre = rect->screenRect().center();
      return Engine::Vector2{Quantise(centre.x), Quantise(centre.y)};
    }
  }
  return std::nullopt;
}

// Both places shift together, so after a frame without a runner there is no previous place, and
// Steer takes the speed as 0 instead of measuring across the gap.
void PilotPointerSource::Observe(std::optional<Engine::Vector3> runner) {
  previous_ = runner_;
  runner_ = runner;
}

// A final play step does not count, since no button follows to end it. For a play and then a press
// this is true during both steps and false once the button is released.
bool PilotPointerSource::stepsLeft() const {
  return next_ + 1 < route_.steps.size() || (step() && step()->kind != RouteStep::Kind::Play);
}

// Past the last step step() is null and Poll stays idle. The level state is reset only on entering
// a play step, so a second level waits for its own runner and starts again from the screen's
// centre.
void PilotPointerSource::NextStep() {
  ++next_;
  stepFrames_ = 0;
  button_.reset();
  if (!step() || step()->kind != RouteStep::Kind::Play) return;
  started_ = held_ = lifted_ = false;
  runnerFrames_ = 0;
  nextPress_ = 0;
  x_ = static_cast<float>(width_) / 2.0f;
}

void PilotPointerSource::BeforeFrame(long frame) {
  // A loop, so that neighbouring changes all reach the application before the same frame. Poll
  // leaves these steps alone: if a button release in frame 50 uncovers one, it is passed before
  // frame 51.
  while (step() && (step()->kind == RouteStep::Kind::Focus || step()->kind == RouteStep::Kind::Pause)) {
    const bool focus = step()->kind == RouteStep::Kind::Focus;
    appState_.push_back({frame, focus ? Engine::AppStateKind::Focus : Engine::AppStateKind::Pause, step()->value});
    if (focus)
      Engine::Application::NotifyFocus(step()->value);
    else
      Engine::Application::NotifyPause(step()->value);
    NextStep();
  }
}

Engine::PointerFrame PilotPointerSource::Poll(long frame) {
  Engine::PointerFrame pointer = Idle();
  if (const RouteStep* s = step()) {
    // A wait step takes at least one polled frame, so waits of 0 and 1 frames last equally long.
    if (s->kind == RouteStep::Kind::Play) pointer = Play(s->leg);
    else if (s->kind == RouteStep::Kind::Press) pointer = PressButton(*s);
    else if (s->kind == RouteStep::Kind::Wait && ++stepFrames_ >= s->frames) NextStep();
  }
  recorder_.Record(frame, pointer);
  return pointer;
}

Engine::PointerFrame PilotPointerSource::Play(const Leg& leg) {
  if (!started_) {
    if (runner_) ++runnerFrames_;
    // The scenes are searched for the start object only once the runner has been seen long enough.
    // Frames without a runner do not set the count back.
    if (runnerFrames_ < kStartDelay || (!route_.startOn.empty() && !FindButton(route_.startOn))) return Idle();
    started_ = held_ = true;
    return {true, true, false, {x_, kFingerY}};
  }
  // The level is over once the button of its end window is up: the finger leaves the field.
  const RouteStep* after = next_ + 1 < route_.steps.size() ? &route_.steps[next_ + 1] : nullptr;
  // The finger must be up before PressButton can press elsewhere, so this frame only releases it,
  // and reports a release only if it was down.
  if (after && after->kind == RouteStep::Kind::Press && FindButton(after->object)) {
    const bool wasHeld = held_;
    NextStep();
    return {false, false, wasHeld, {x_, kFingerY}};
  }
  if (lifted_) {
    // Press again where the finger is (it was lifted for a vault or to re-grip).
    lifted_ = false;
    held_ = true;
    return {true, true, false, {x_, kFingerY}};
  }
  return held_ ? Steer(leg) : Idle();
}

Engine::PointerFrame PilotPointerSource::PressButton(const RouteStep& s) {
  if (!button_) {
    button_ = FindButton(s.object);
    if (!button_) return Idle();
    return {true, true, false, *button_};
  }
  // The button goes down on the first poll, is held for two more, and goes up on the fourth. The
  // place is copied because NextStep clears button_.
  if (++stepFrames_ < kPressFrames) return {false, true, false, *button_};
  const Engine::Vector2 at = *button_;
  NextStep();
  return {false, false, true, at};
}

Engine::PointerFrame PilotPointerSource::Steer(const Leg& leg) {
  if (!runner_) return {false, true, false, {x_, kFingerY}};
  const float z = runner_->z;
  // One press point is used up per call. If the runner passes two at once, the finger goes up,
  // down, and up again on three successive frames.
  if (nextPress_ < leg.presses.size() && z >= leg.presses[nextPress_]) {
    ++nextPress_;
    held_ = false;
    lifted_ = true;
    return {false, false, true, {x_, kFingerY}};
  }
  const float x = runner_->x;
  // Metres per frame times 60 frames a second gives metres per second.
  const float speed = previous_ ? (x - previous_->x) * 60.0f : 0.0f;
  const float wanted = leg.TargetX(z + leg.lookahead);
  // With the path 0.5 m to the right and the runner already moving right at 0.4 m/s, the ask is 4
  // * 0.5 - 1.5 * 0.4 = 1.4 m/s. It is added to the finger's last x, so the finger's movement per
  // frame, not its place, sets the speed.
  const float ask = std::clamp(kGain * (wanted - x) - kDamping * speed, -kMaxSpeed, kMaxSpeed);
  const float next = Quantise(x_ + ask * pixelsPerSpeed_);
  // On a screen 540 wide the finger may be from 8 to 532. The release is given at the old x and
  // the next Poll presses at 270, so the jump happens while the finger is up and is not a drag.
  if (next < kEdge || next > static_cast<float>(width_) - kEdge) {
    // Re-grip in the middle of the screen.
    held_ = false;
    lifted_ = true;
    Engine::PointerFrame up{false, false, true, {x_, kFingerY}};
    x_ = static_cast<float>(width_) / 2.0f;
    return up;
  }
  x_ = next;
  return {false, true, false, {x_, kFingerY}};
}

// The recorder knows only pointer frames, so the focus and pause changes kept by BeforeFrame are
// added here.
Engine::ReplayFile PilotPointerSource::replay() const {
  Engine::ReplayFile replay = recorder_.replay();
  replay.appState = appState_;
  return replay;
}

}  // namespace Tools
