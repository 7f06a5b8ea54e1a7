#pragma once
#include <functional>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace Engine::detail {

// Runs a registered component type's injection methods (Construct, Constructor, InjectMethods).
template <typename T>
struct ComponentInjection {
  static std::function<void(Component&, Di::Container&)> Function() {
    return [](Component& component, Di::Container& container) { container.Inject(dynamic_cast<T&>(component)); };
  }
};

}  // namespace Engine::detail
