#pragma once
#include <optional>
#include <string_view>

namespace Engine {

/// One float channel of a transform's local placement that a clip curve drives.
/// Rotation is keyed either as Euler angles in degrees or as quaternion components (normalised
/// after sampling); a target keyed both ways takes the quaternion.
enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerAnglesX,
  LocalEulerAnglesY,
  LocalEulerAnglesZ,
  LocalRotationX,
  LocalRotationY,
  LocalRotationZ,
  LocalRotationW,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
};

inline constexpr int kAnimatedPropertyCount = 13;

/// The designer name of a channel, e.g. "localPosition.y", "localEulerAngles.z", "localRotation.w".
std::string_view AnimatedPropertyName(AnimatedProperty property);
/// The channel with that designer name; nothing for an unknown name.
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name);

}  // namespace Engine
