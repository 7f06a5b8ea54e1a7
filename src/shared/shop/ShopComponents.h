#pragma once

namespace Engine {
class ComponentRegistry;
class InstallerRegistry;
}  // namespace Engine

namespace QuorlinCommon::Shop {

/// "ShopView", "ShopShowroomPage", "ShopListElement", "ItemPreviewDrawer", "ShopViewListener".
void RegisterShopComponents(Engine::ComponentRegistry& registry);
/// "ShopSettingsInstaller", "ShopDependencyInstaller".
void RegisterShopInstallers(Engine::InstallerRegistry& registry);

}  // namespace QuorlinCommon::Shop
