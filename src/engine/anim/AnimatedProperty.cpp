/*
 * Translates transform channels to designer names and back through one table. A channel's numeric
 * value is its index there, so the names must stay in the enum's order.
 */
#include "engine/anim/AnimatedProperty.h"

#include <array>

namespace Engine {

namespace {
constexpr std::array<std::string_view, kAnimatedPropertyCount> kNames = {
    "localPosition.x",    "localPosition.y", "localPosition.z", "localEulerAngles.x", "localEulerAngles.y",
    "localEulerAngles.z", "localRotation.x", "localRotation.y", "localRotation.z",    "localRotation.w",
    "localScale.x",       "localScale.y",    "localScale.z",
};
}  // namespace

std::string_view AnimatedPropertyName(AnimatedProperty property) {
  auto index = static_cast<std::size_t>(property);
  // A negative value becomes huge in the cast, so this one comparison catches both ends of the
  // range.
  return index < kNames.size() ? kNames[index] : std::string_view("?");
}

std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<AnimatedProperty>(i);
  return std::nullopt;
}

}  // namespace Engine
