#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/data/TemplateDef.h"

namespace Engine {

class GameObject;
class Transform;
namespace Di {
class Container;
}

/// Builds a copy of a template with its own objects: references inside the template point at the
/// copy's objects, every component is given its designer fields, then (when `container` is
/// given) injected through its Construct / Constructor, and only then does the copy wake
/// (Awake, OnEnable; Start on the next frame). The copy goes under `parent`, or to the root of
/// the active scene. Many copies may be built from one definition.
///
/// Keeps the template's own placement (local to `parent` when there is one).
GameObject& Instantiate(const TemplateDef& def, Transform* parent = nullptr, Di::Container* container = nullptr);
/// Places the copy's root at the world `position` and `rotation`.
GameObject& Instantiate(const TemplateDef& def, Vector3 position, Quaternion rotation, Transform* parent = nullptr,
                        Di::Container* container = nullptr);

}  // namespace Engine
