/*
 * Moves a front and back colour pair between a material and a plain value, using two property ids
 * resolved during static initialisation.
 */
#include "visual/QuorlinShaderExtensions.h"

namespace BaseShaders::Extensions {

Colors::QuorlinShaderColors QuorlinShaderExtensions::GetColors(const Engine::Material& material) {
  return {material.GetColor(ColorMain), material.GetColor(ColorBack)};
}

void QuorlinShaderExtensions::SetColors(Engine::Material& material, const Colors::QuorlinShaderColors& colors) {
  material.SetColor(ColorMain, colors.front);
  material.SetColor(ColorBack, colors.back);
}

}  // namespace BaseShaders::Extensions
