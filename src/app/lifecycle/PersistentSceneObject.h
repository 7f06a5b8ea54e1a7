#pragma once
#include "engine/scene/Component.h"

namespace Core::Lifecycle {

/// Keeps its object (a root object) across scene changes from the moment it is created.
class PersistentSceneObject final : public Engine::Component {
 protected:
  void Awake() override;
};

}  // namespace Core::Lifecycle
