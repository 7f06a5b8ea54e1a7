#pragma once
#include "engine/render/Material.h"
#include "visual/QuorlinShaderColors.h"

namespace BaseShaders::Extensions {

/// Reads and writes the two colours a material of the game's shader family takes: "_Color" (the
/// front, lit side) and "_ColorBack" (the side turned away from the light).
class QuorlinShaderExtensions {
 public:
  static inline const int ColorMain = Engine::Shader::PropertyToID("_Color");
  static inline const int ColorBack = Engine::Shader::PropertyToID("_ColorBack");

  /// {front = "_Color", back = "_ColorBack"} of the material.
  static Colors::QuorlinShaderColors GetColors(const Engine::Material& material);
  /// Sets "_Color" to colors.front and "_ColorBack" to colors.back.
  static void SetColors(Engine::Material& material, const Colors::QuorlinShaderColors& colors);
};

}  // namespace BaseShaders::Extensions
