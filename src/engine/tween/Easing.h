#pragma once
#include <cstdint>

namespace Engine {

class AnimationCurve;

/// The shapes a tween can take between its start and end values.
enum class Ease : std::uint8_t {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
};

namespace Easing {

/// The eased fraction for `t` in 0..1 (clamped). Every ease maps 0 to 0 and 1 to 1 exactly;
/// the Back eases overshoot in between.
float Evaluate(Ease ease, float t);

/// A designer curve used as an ease: `t` 0..1 spans the curve's keyed time range, so a curve
/// keyed over 0..2 s works the same as one keyed over 0..1.
float Evaluate(const AnimationCurve& curve, float t);

}  // namespace Easing
}  // namespace Engine
