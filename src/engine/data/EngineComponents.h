#pragma once
#include <array>

#include "engine/anim/Animator.h"
#include "engine/data/ValueTraits.h"

namespace Engine {

class ComponentRegistry;

constexpr auto EnumNames(AnimatorUpdateMode) {
  return std::to_array<EnumName<AnimatorUpdateMode>>(
      {{AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}});
}

/// Registers the engine's own components that templates may hold:
///   "Animator": fields "controller" (path of an animator controller in animations/), "speed",
///   "updateMode" ("Normal" or "UnscaledTime").
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
