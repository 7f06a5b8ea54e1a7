#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/InstallerType.h"
#include "engine/di/Installer.h"

namespace Engine {

/// Installer type names, as scene and project files write them, mapped to their factories and
/// designer fields. Scene installers' fields may point at the scene's objects and components
/// (by path) and at assets; a settings installer's fields are assets (AssetRef) it binds as
/// instances.
///
///     struct SettingsInstaller : Engine::Di::Installer {
///       Engine::AssetRef<PlayerSettings> playerSettings;
///       void InstallBindings(Engine::Di::Container& c) override {
///         c.Bind<PlayerSettings>().FromInstance(*playerSettings);
///       }
///       static void Describe(Engine::Fields<SettingsInstaller>& f) { f.Field("playerSettings",
///       &SettingsInstaller::playerSettings); }
///     };
///     installers.Register<SettingsInstaller>("SettingsInstaller");
class InstallerRegistry {
 public:
  /// Registers T under `name`, with the fields of T::Describe when T has one; a name registered
  /// twice is an Error.
  template <typename T>
  const InstallerType& Register(std::string name) {
    return Register<T>(std::move(name), [](Fields<T>& fields) {
      if constexpr (DescribedRecord<T>) T::Describe(fields);
    });
  }

  /// Registers T under `name` with the fields that `describe(Fields<T>&)` lists.
  template <typename T, typename Describe>
  const InstallerType& Register(std::string name, Describe describe) {
    static_assert(std::is_base_of_v<Di::Installer, T>, "An installer type derives from Engine::Di::Installer");
    static_assert(std::is_default_constructible_v<T>, "A registered installer needs a default constructor");
    auto fields = std::make_shared<Fields<T>>();
    describe(*fields);
    const std::string display = name;
    InstallerType::Functions functions{
        [] { return std::unique_ptr<Di::Installer>(std::make_unique<T>()); },
        [fields, display](const DataNode& node, ReadContext& context) -> std::shared_ptr<const InstallerValues> {
          auto values = std::make_shared<ValuesOf<T>>();
          if (!node.IsNull()) values->values = fields->Read(node, context, display);
          return values;
        },
    };
    return Add(std::make_shared<InstallerType>(std::move(name), std::move(functions)));
  }

  /// The entry registered under `name`, or null.
  std::shared_ptr<const InstallerType> Find(std::string_view name) const;
  /// Every registered name, sorted.
  std::vector<std::string> Names() const;

 private:
  template <typename T>
  struct ValuesOf final : InstallerValues {
    RecordValues<T> values;
    void ApplyTo(Di::Installer& installer, const LinkContext& link) const override {
      values.ApplyTo(dynamic_cast<T&>(installer), link);
    }
  };

  const InstallerType& Add(std::shared_ptr<const InstallerType> type);

  std::map<std::string, std::shared_ptr<const InstallerType>, std::less<>> types_;
};

}  // namespace Engine
