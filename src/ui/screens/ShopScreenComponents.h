#pragma once

namespace Engine {
class ComponentRegistry;
class InstallerRegistry;
}  // namespace Engine

namespace UI::Windows {

/// The game's hosting of the shop: the components "ShopButton" and "ShopScreenControls" and the
/// installer "GameShopInstaller".
void RegisterShopScreenComponents(Engine::ComponentRegistry& registry);
void RegisterShopScreenInstallers(Engine::InstallerRegistry& registry);

}  // namespace UI::Windows
