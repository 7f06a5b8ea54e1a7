#pragma once
#include <string_view>
#include <type_traits>

#include "engine/data/InstallerType.h"
#include "engine/data/Registry.h"
#include "engine/di/Installer.h"

namespace Engine {

/// Installers: what a scene or project context runs to fill its container.
template <>
struct RegistryKind<Di::Installer> {
  static constexpr std::string_view kName = "installer";
  template <typename T>
  static void Admit() {
    static_assert(std::is_base_of_v<Di::Installer, T>, "An installer type derives from Engine::Di::Installer");
    static_assert(std::is_default_constructible_v<T>, "A registered installer needs a default constructor");
  }
};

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
class InstallerRegistry : public Registry<Di::Installer> {};

extern template class Registry<Di::Installer>;

}  // namespace Engine
