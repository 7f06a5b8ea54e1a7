/*
 * Validates the vault's tuning as data is read. The two fault functions return an empty string for
 * a good value and otherwise a phrase saying what is required, which Check builds into its failure
 * message.
 */
#include "game/player/PlayerSettings.h"

#include <cmath>

namespace Game::Settings {

namespace {

constexpr float kLongestJump = 60.0f;  // seconds; the shipped vault takes one

}  // namespace

void PlayerSettings::Check(const PlayerSettings& record, const Engine::DataNode& root) {
  if (root.Find("StickJumpCurve")) return;  // checked as it was read
  if (std::string fault = StickJumpCurveFault(record.StickJumpCurve); !fault.empty())
    root.Fail("a member \"StickJumpCurve\": " + fault);
}

std::string PlayerSettings::JumpDurationFault(float seconds) {
  // Zero, negative, infinite and NaN durations are refused, while exactly 60 passes.
  if (std::isfinite(seconds) && seconds > 0.0f && seconds <= kLongestJump) return {};
  return "a number of seconds above 0 and at most 60 (the vault's curve is run through over it)";
}

std::string PlayerSettings::StickJumpCurveFault(const Engine::AnimationCurve& curve) {
  const auto& keys = curve.keys();
  if (keys.empty()) return "a curve with keys (with none the stick never turns and the vault never ends)";
  for (const Engine::Keyframe& key : keys)
    if (!std::isfinite(key.time) || !std::isfinite(key.value))
      return "a curve whose key times and values are finite numbers";
  if (keys.back().time < 1.0f) return "a curve whose keys reach normalised time 1 (the end of the vault)";
  // Written as a negated "greater than" so that a NaN result is refused too, as is a curve that
  // ends level with its start.
  if (!(curve.Evaluate(1.0f) > curve.Evaluate(0.0f)))
    return "a curve that ends higher than it starts (one that does not rise never brings the runner down)";
  return {};
}

}  // namespace Game::Settings
