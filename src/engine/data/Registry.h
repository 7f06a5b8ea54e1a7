#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Error.h"
#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"
#include "engine/data/RegisteredType.h"

namespace Engine {

/// What a Registry<Base> needs to know of its kind of entry. Specialise it beside the registry:
///   kName         the kind as error texts name it ("component", "installer");
///   Admit<T>()    checks T at compile time and does whatever a registration of T needs besides.
template <typename Base>
struct RegistryKind;

/// Type names, as designer files write them, mapped to factories and field tables: a name that is
/// not registered is reported when a file uses it, never guessed. Types must be
/// default-constructible; their fields are those of T::Describe (when T has one) or of the
/// function given to Register.
template <typename Base>
class Registry {
 public:
  using Type = RegisteredType<Base>;
  using Values = RegisteredValues<Base>;

  /// Registers T under `name`, with the fields of T::Describe when T has one; a name registered
  /// twice is an Error.
  template <typename T>
  const Type& Register(std::string name) {
    return Register<T>(std::move(name), [](Fields<T>& fields) {
      if constexpr (DescribedRecord<T>) T::Describe(fields);
    });
  }

  /// Registers T under `name` with the fields that `describe(Fields<T>&)` lists.
  template <typename T, typename Describe>
  const Type& Register(std::string name, Describe describe) {
    RegistryKind<Base>::template Admit<T>();
    auto fields = std::make_shared<Fields<T>>();
    describe(*fields);
    const std::string display = name;
    typename Type::Functions functions{
        [] { return std::unique_ptr<Base>(std::make_unique<T>()); },
        [fields, display](const DataNode& node, ReadContext& context) -> std::shared_ptr<const Values> {
          auto values = std::make_shared<ValuesOf<T>>();
          if (!node.IsNull()) values->values = fields->Read(node, context, display);
          return values;
        },
        [] { throw static_cast<T*>(nullptr); },
    };
    return Add(std::make_shared<Type>(std::move(name), std::type_index(typeid(T)), std::move(functions)));
  }

  /// The entry registered under `name`, or null.
  std::shared_ptr<const Type> Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
  }

  /// Every registered name, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : types_) out.push_back(name);
    return out;
  }

  /// The registered name of a C++ type, or its C++ name when it is not registered (a base class,
  /// say).
  std::string DisplayName(std::type_index type) const {
    for (const auto& [name, entry] : types_)
      if (entry->type() == type) return name;
    return detail::RecordDisplayName(type);
  }

  /// What a file naming an unregistered type expected instead:
  /// `a registered component type (got "Bdy"; known: Body, Coin, ...)`.
  std::string Unregistered(std::string_view name) const {
    constexpr std::size_t kNamesShown = 12;
    std::string known = types_.empty() ? "none are registered" : "known: ";
    std::size_t shown = 0;
    for (const auto& [registered, type] : types_) {
      if (shown == kNamesShown) {
        known += ", ...";
        break;
      }
      known += (shown++ ? ", " : "") + registered;
    }
    return "a registered " + std::string(RegistryKind<Base>::kName) + " type (got " + DataNode::Quote(name) + "; " +
           known + ")";
  }

 private:
  template <typename T>
  struct ValuesOf final : Values {
    RecordValues<T> values;
    void ApplyTo(Base& target, const LinkContext& link) const override {
      values.ApplyTo(dynamic_cast<T&>(target), link);
    }
  };

  const Type& Add(std::shared_ptr<const Type> type) {
    auto [it, added] = types_.emplace(type->name(), type);
    if (!added)
      throw Error("The " + std::string(RegistryKind<Base>::kName) + " type \"" + type->name() + "\" is registered twice");
    return *it->second;
  }

  std::map<std::string, std::shared_ptr<const Type>, std::less<>> types_;
};

}  // namespace Engine
