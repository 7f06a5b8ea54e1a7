#pragma once
#include <string_view>

namespace Engine {

/// The haptic patterns the game may ask for; each back end plays them as it can.
enum class HapticTypes {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

/// The pattern's name as logs show it ("LightImpact").
std::string_view HapticTypeName(HapticTypes type);

}  // namespace Engine
