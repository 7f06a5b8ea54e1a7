#pragma once
#include "engine/core/Color.h"

namespace BaseShaders::Colors {

/// The front and back colours of a material of the game's shader family (see
/// QuorlinShaderExtensions).
struct QuorlinShaderColors {
  Engine::Color front;
  Engine::Color back;

  QuorlinShaderColors() = default;
  QuorlinShaderColors(Engine::Color front_, Engine::Color back_) : front(front_), back(back_) {}

  /// Both colours interpolated at `value`, clamped to 0..1.
  static QuorlinShaderColors Lerp(const QuorlinShaderColors& a, const QuorlinShaderColors& b, float value);
  /// Both colours interpolated at `value`, which may lie outside 0..1 (extrapolating).
  static QuorlinShaderColors LerpUnclamped(const QuorlinShaderColors& a, const QuorlinShaderColors& b, float value);

  bool operator==(const QuorlinShaderColors&) const = default;
};

}  // namespace BaseShaders::Colors
