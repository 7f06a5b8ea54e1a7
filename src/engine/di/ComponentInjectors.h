#pragma once
#include <typeindex>

namespace Engine {
class Component;
}

namespace Engine::Di {

class Container;

/// Runs one component's injection methods with dependencies from a container.
using ComponentInjector = void (*)(Component& component, Container& container);

/// The table from a component's run-time type to its injector, so that a whole game object tree
/// can be injected (Container::InjectGameObject) without knowing its types at compile time.
/// Types enter it through InjectorFor<T>() (the designer-data component registry calls it for
/// every registered type; the container calls it for every component it makes).
class ComponentInjectors {
 public:
  static void Register(std::type_index type, ComponentInjector injector);
  /// The injector of exactly `type`, or null when the type was never registered.
  static ComponentInjector Find(std::type_index type);
};

}  // namespace Engine::Di
