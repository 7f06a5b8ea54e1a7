#pragma once
#include <array>

#include "engine/data/ValueTraits.h"

namespace Engine {

/// Blend factors in the engine's numbering (designer data and shader properties carry these
/// integers: "_BlendSrc" = 5 is source alpha).
enum class BlendMode : int {
  Zero = 0,
  One = 1,
  DstColor = 2,
  SrcColor = 3,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcColor = 6,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
  SrcAlphaSaturate = 9,
  OneMinusSrcAlpha = 10,
};

constexpr auto EnumNames(BlendMode) {
  return std::to_array<EnumName<BlendMode>>({
      {BlendMode::Zero, "Zero"},
      {BlendMode::One, "One"},
      {BlendMode::DstColor, "DstColor"},
      {BlendMode::SrcColor, "SrcColor"},
      {BlendMode::OneMinusDstColor, "OneMinusDstColor"},
      {BlendMode::SrcAlpha, "SrcAlpha"},
      {BlendMode::OneMinusSrcColor, "OneMinusSrcColor"},
      {BlendMode::DstAlpha, "DstAlpha"},
      {BlendMode::OneMinusDstAlpha, "OneMinusDstAlpha"},
      {BlendMode::SrcAlphaSaturate, "SrcAlphaSaturate"},
      {BlendMode::OneMinusSrcAlpha, "OneMinusSrcAlpha"},
  });
}

/// Depth comparison of a shader pass.
enum class CompareFunction { Always, Less, LessEqual, Equal, GreaterEqual, Greater, Never };

/// Which faces a shader pass discards. Front faces are the ones whose corners run clockwise as
/// the camera sees them (the winding designer meshes use).
enum class CullMode { Off, Back, Front };

}  // namespace Engine
