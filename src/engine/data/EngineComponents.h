#pragma once
#include <array>

#include "engine/anim/Animator.h"
#include "engine/data/ValueTraits.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

class ComponentRegistry;

constexpr auto EnumNames(AnimatorUpdateMode) {
  return std::to_array<EnumName<AnimatorUpdateMode>>(
      {{AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}});
}

constexpr auto EnumNames(CollisionDetectionMode) {
  return std::to_array<EnumName<CollisionDetectionMode>>(
      {{CollisionDetectionMode::Discrete, "Discrete"},
       {CollisionDetectionMode::Continuous, "Continuous"},
       {CollisionDetectionMode::ContinuousDynamic, "ContinuousDynamic"},
       {CollisionDetectionMode::ContinuousSpeculative, "ContinuousSpeculative"}});
}

constexpr auto EnumNames(RigidbodyConstraints) {
  using C = RigidbodyConstraints;
  return std::to_array<EnumName<C>>({{C::None, "None"},
                                     {C::FreezePositionX, "FreezePositionX"},
                                     {C::FreezePositionY, "FreezePositionY"},
                                     {C::FreezePositionZ, "FreezePositionZ"},
                                     {C::FreezeRotationX, "FreezeRotationX"},
                                     {C::FreezeRotationY, "FreezeRotationY"},
                                     {C::FreezeRotationZ, "FreezeRotationZ"},
                                     {C::FreezePosition, "FreezePosition"},
                                     {C::FreezeRotation, "FreezeRotation"},
                                     {C::FreezeAll, "FreezeAll"}});
}

/// Registers the engine's own components that templates may hold, each with its settings as
/// fields:
///   "Animator": "controller" (path of an animator controller in animations/), "speed",
///     "updateMode" ("Normal" or "UnscaledTime");
///   "Rigidbody": "mass" (> 0), "useGravity", "isKinematic", "constraints" (a list of names such
///     as ["FreezePositionX", "FreezeRotation"]), "collisionDetectionMode" ("Discrete",
///     "Continuous", "ContinuousDynamic", "ContinuousSpeculative"), "drag", "angularDrag", "canSleep";
///   "BoxCollider" ("size"), "SphereCollider" ("radius"), "CapsuleCollider" and
///   "CylinderCollider" ("radius", "height", "direction": 0, 1 or 2), each also with "isTrigger",
///   "center", "friction" and "restitution";
///   "TemplateSlot": "template" (the path of the template it builds when first asked for).
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
