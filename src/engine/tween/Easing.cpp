/*
 * Turns a tween's linear progress into eased progress, either by a formula chosen from the enum or
 * by a designer curve. The enum path settles both ends itself and passes only the values between
 * them to the formulas. The curve path clamps the progress and stretches it over the curve's keyed
 * time.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Mathf.h"

namespace Engine::Easing {
namespace {

constexpr float kBack = 1.70158f;          // the classic 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

float Shaped(Ease ease, float t) {
  using Mathf::PI;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InSine: return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine: return std::sin(t * PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1.0f) / 2.0f;
    // Tends to 2^-10, about 0.001, as t nears 0, so it relies on Evaluate for an exact 0.
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    // Dips below 0 before rising: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      float u = 2.0f * t;
      return t < 0.5f ? u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f
                      : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    }
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are pinned so that a finished tween lands exactly on its end value.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Shaped(ease, t);
}

float Evaluate(const AnimationCurve& curve, float t) {
  t = Mathf::Clamp01(t);
  if (curve.length() == 0) return t;
  float first = curve.keys().front().time;
  float last = curve.keys().back().time;
  // Keys from 0.5 to 2.5 s put t = 0.25 at 1.0 s. The ends are the curve's own values, not pinned
  // to 0 and 1.
  return curve.Evaluate(first + (last - first) * t);
}

}  // namespace Engine::Easing
