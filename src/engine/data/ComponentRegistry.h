#pragma once
#include <string_view>
#include <type_traits>

#include "engine/data/ComponentType.h"
#include "engine/data/Registry.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Components: anything but Transform (which every object has). Registering a type also enters it
/// in the container's table of component injectors, so that its Construct / Constructor runs when
/// a copy or a scene is injected.
template <>
struct RegistryKind<Component> {
  static constexpr std::string_view kName = "component";
  template <typename T>
  static void Admit() {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>,
                  "Only components other than Transform can be registered");
    static_assert(std::is_default_constructible_v<T>, "A registered component needs a default constructor");
    Di::InjectorFor<T>();  // so that Container::InjectGameObject injects copies of templates
  }
};

/// Component type names, as templates and scenes write them, mapped to their factories and field
/// tables.
///
///     registry.Register<LevelView>("LevelView");       // fields from LevelView::Describe
///     registry.Register<Spinner>("Spinner", [](Engine::Fields<Spinner>& f) {
///       f.Field("speed", &Spinner::speed);
///     });
///
/// Component constructors should do no work (that belongs in Awake or the injection method), since
/// copies are built before they wake.
class ComponentRegistry : public Registry<Component> {};

extern template class Registry<Component>;

}  // namespace Engine
