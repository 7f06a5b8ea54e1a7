/*
 * A four-float colour value with per-component arithmetic; Lerp clamps its factor, but nothing
 * clamps the components themselves.
 */
#pragma once
#include "engine/core/Mathf.h"

namespace Engine {

/// Linear RGBA colour, components 0..1.
struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  // Only declared here: the type is incomplete inside its own body, so the constexpr definitions
  // follow the struct.
  static const Color white;
  static const Color black;
  static const Color clear;

  static Color Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Alpha scales too: white * 0.5f has alpha 0.5.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace Engine
