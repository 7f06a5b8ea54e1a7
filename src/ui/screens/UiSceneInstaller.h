#pragma once
#include "engine/data/Fields.h"
#include "engine/di/Installer.h"
#include "ui/widgets/CoinWidgetLinker.h"

namespace Engine::Di {
class Container;
}

namespace UI::Windows {

/// The UI scene's own bindings: the support messenger (made at once), the four window models,
/// the HUD (its view found in the scene, inactive objects included; its controller on the
/// lifecycle lists, so it draws when the scene starts), and the flying coin (the scene's linker,
/// and its controller on the lifecycle lists, so it listens from the scene's start; without a
/// linker there is no flying coin, and no pickup is paid).
struct UiSceneInstaller final : Engine::Di::Installer {
  UI::Widgets::CoinWidgetLinker* coinWidgetLinker = nullptr;

  void InstallBindings(Engine::Di::Container& c) override;

  /// Designer field: "coinWidgetLinker".
  static void Describe(Engine::Fields<UiSceneInstaller>& f) {
    f.Field("coinWidgetLinker", &UiSceneInstaller::coinWidgetLinker);
  }
};

}  // namespace UI::Windows
