#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Error.h"
#include "engine/data/ComponentType.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Component type names, as templates and scenes write them, mapped to their factories and field
/// tables. A name that is not registered is reported when a file uses it, never guessed.
///
///     registry.Register<LevelView>("LevelView");       // fields from LevelView::Describe
///     registry.Register<Spinner>("Spinner", [](Engine::Fields<Spinner>& f) {
///       f.Field("speed", &Spinner::speed);
///     });
///
/// Registering a type also enters it in the container's table of component injectors, so that
/// its Construct / Constructor runs when a copy or a scene is injected. Component types must be
/// default-constructible; their constructors should do no work (that
/// belongs in Awake or the injection method), since copies are built before they wake.
class ComponentRegistry {
 public:
  /// Registers T under `name`, with the fields of T::Describe when T has one; a name registered
  /// twice is an Error.
  template <typename T>
  const ComponentType& Register(std::string name) {
    return Register<T>(std::move(name), [](Fields<T>& fields) {
      if constexpr (DescribedRecord<T>) T::Describe(fields);
    });
  }

  /// Registers T under `name` with the fields that `describe(Fields<T>&)` lists.
  template <typename T, typename Describe>
  const ComponentType& Register(std::string name, Describe describe) {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>,
                  "Only components other than Transform can be registered");
    static_assert(std::is_default_constructible_v<T>, "A registered component needs a default constructor");
    auto fields = std::make_shared<Fields<T>>();
    describe(*fields);
    const std::string display = name;
    ComponentType::Functions functions{
        [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
        [fields, display](const DataNode& node, ReadContext& context) -> std::shared_ptr<const ComponentValues> {
          auto values = std::make_shared<ValuesOf<T>>();
          if (!node.IsNull()) values->values = fields->Read(node, context, display);
          return values;
        },
        [] { throw static_cast<T*>(nullptr); },
    };
    Di::InjectorFor<T>();  // so that Container::InjectGameObject injects copies of templates
    return Add(std::make_shared<ComponentType>(std::move(name), std::type_index(typeid(T)), std::move(functions)));
  }

  /// The entry registered under `name`, or null.
  std::shared_ptr<const ComponentType> Find(std::string_view name) const;
  /// Every registered name, sorted.
  std::vector<std::string> Names() const;
  /// The registered name of a component type, or its C++ name when it is not registered (a base
  /// class, say).
  std::string DisplayName(std::type_index type) const;

 private:
  template <typename T>
  struct ValuesOf final : ComponentValues {
    RecordValues<T> values;
    void ApplyTo(Component& component, const LinkContext& link) const override {
      values.ApplyTo(dynamic_cast<T&>(component), link);
    }
  };

  const ComponentType& Add(std::shared_ptr<const ComponentType> type);

  std::map<std::string, std::shared_ptr<const ComponentType>, std::less<>> types_;
};

}  // namespace Engine
