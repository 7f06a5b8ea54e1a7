/*
 * Blends pairs of colours channel by channel, alpha included. Lerp only limits the factor and
 * passes it on, so both entry points share one formula.
 */
#include "visual/QuorlinShaderColors.h"

#include "engine/core/Mathf.h"

namespace BaseShaders::Colors {

namespace {
// From 0.2 to 0.6, t = 0.25 gives 0.3 and t = 1.5 gives 0.8.
Engine::Color Mix(Engine::Color x, Engine::Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
}  // namespace

QuorlinShaderColors QuorlinShaderColors::Lerp(const QuorlinShaderColors& a, const QuorlinShaderColors& b, float value) {
  return LerpUnclamped(a, b, Engine::Mathf::Clamp01(value));
}

QuorlinShaderColors QuorlinShaderColors::LerpUnclamped(const QuorlinShaderColors& a, const QuorlinShaderColors& b,
                                                       float value) {
  return {Mix(a.front, b.front, value), Mix(a.back, b.back, value)};
}

}  // namespace BaseShaders::Colors
