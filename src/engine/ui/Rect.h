#pragma once
#include "engine/core/Vector2.h"

namespace Engine::Ui {

/// Axis-aligned rectangle: x, y is the lower-left corner (y grows upwards), width and height may be
/// negative while a layout is being driven (a progress filler at -20 %), which Contains() treats as empty.
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 size() const { return {width, height}; }

  /// True when p lies inside, lower and left edges included, upper and right edges excluded.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

  /// Overlap of two rectangles; an empty (zero-sized) rectangle when they do not overlap.
  static constexpr Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax(), y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
    return {x0, y0, x1 - x0, y1 - y0};
  }

  static constexpr Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine::Ui
