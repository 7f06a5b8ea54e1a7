#pragma once
#include <functional>
#include <string>

#include "engine/input/IPointerSource.h"

namespace Tools {

/// A finger that plays a level by rule, as a player might: it waits until the runner stands on
/// the track, presses the play field's centre to start, and from then on holds or lets go by a
/// plan of its sideways offset from the press point over time. Frame thread only.
class ScriptedFinger final : public Engine::IPointerSource {
 public:
  /// Seconds since the press → the finger's sideways offset in pixels; empty: the finger lifts
  /// right after the press and touches nothing more.
  using Plan = std::function<float(double seconds)>;

  ScriptedFinger(Plan plan, int screenWidth);

  Engine::PointerFrame Poll(long frame) override;
  /// After each frame: whether a runner was on the track.
  void Observe(bool runnerSeen);
  /// The frame the start press was given, or -1.
  long pressFrame() const { return pressFrame_; }

  /// Gentle sways: ±`pixels` left and right, one full sway every `period` seconds.
  static Plan Sway(float pixels, double period);
  /// One drag of `pixels` to the right and back, then to the left and back, each way taking
  /// `legSeconds`; the finger then rests, still down.
  static Plan Drag(float pixels, double legSeconds);

 private:
  static constexpr long kStartDelay = 10;  // frames between seeing the runner and the press
  static constexpr float kFingerY = 300.0f;

  Plan plan_;
  float centreX_;
  long seenFrames_ = 0;
  long pressFrame_ = -1;
};

}  // namespace Tools
