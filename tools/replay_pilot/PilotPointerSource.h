#pragma once
#include <optional>
#include <vector>

#include "RouteFile.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/IPointerSource.h"
#include "engine/input/PointerRecorder.h"

namespace Tools {

/// A finger that plays a route's steps one after the other. In a level it presses on the play
/// field to start, then drags sideways each frame so that the runner follows the leg's path (a
/// damped steer on the runner's x and sideways speed), lifts and presses again at the leg's
/// press points, and re-grips near the screen's edges; it keeps steering until the next step's
/// button is up. A button is pressed at the centre of its object's rectangle: down on one frame,
/// up a few frames later. Focus and pause changes go to the application before their frame.
/// Every frame it gives, and every change, is also written down as a replay. Polled on the frame
/// thread with the game's runtime current (it looks for objects in the loaded scenes).
class PilotPointerSource final : public Engine::IPointerSource {
 public:
  /// `pixelsPerSpeed`: finger pixels per frame that ask the runner for 1 m/s sideways.
  PilotPointerSource(Route route, int screenWidth, int screenHeight, float pixelsPerSpeed);

  Engine::PointerFrame Poll(long frame) override;
  /// Where the runner is after a frame (nothing when no runner is on the track).
  void Observe(std::optional<Engine::Vector3> runner);
  /// Before frame `frame` runs: passes the route's focus and pause changes that are due.
  void BeforeFrame(long frame);
  /// True while a step after the current level is still to be done (a press, a change).
  bool stepsLeft() const;

  /// What the finger and the application did, as a replay.
  Engine::ReplayFile replay() const;

  /// The centre of the rectangle of the active object named `name` in the loaded scenes, if any.
  static std::optional<Engine::Vector2> FindButton(const std::string& name);

 private:
  static constexpr long kStartDelay = 10;  // frames between seeing the runner and the first press
  static constexpr long kPressFrames = 3;  // frames a button is held

  const RouteStep* step() const { return next_ < route_.steps.size() ? &route_.steps[next_] : nullptr; }
  void NextStep();
  Engine::PointerFrame Play(const Leg& leg);
  Engine::PointerFrame PressButton(const RouteStep& step);
  Engine::PointerFrame Steer(const Leg& leg);
  Engine::PointerFrame Idle() const { return {false, false, false, {x_, kFingerY}}; }

  static constexpr float kFingerY = 300.0f;
  Route route_;
  int width_;
  float pixelsPerSpeed_;
  Engine::PointerRecorder recorder_;
  std::vector<Engine::AppStateEvent> appState_;
  std::size_t next_ = 0;  // the step being done
  long stepFrames_ = 0;   // frames polled in this step
  std::optional<Engine::Vector3> runner_;
  std::optional<Engine::Vector3> previous_;
  long runnerFrames_ = 0;  // frames the runner has been seen in this level, before it started
  bool started_ = false;   // this level's first press was given
  std::size_t nextPress_ = 0;
  bool held_ = false;
  bool lifted_ = false;  // lifted this frame to press again
  float x_ = 0.0f;
  std::optional<Engine::Vector2> button_;  // where the button being pressed is held
};

}  // namespace Tools
