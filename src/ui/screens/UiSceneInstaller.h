#pragma once
#include "engine/di/Installer.h"

namespace Engine::Di {
class Container;
}

namespace UI::Windows {

/// The UI scene's own bindings: the support messenger (made at once), the four window models,
/// and the HUD (its view found in the scene, inactive objects included; its controller on the
/// lifecycle lists, so it draws when the scene starts).
struct UiSceneInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override;
};

}  // namespace UI::Windows
