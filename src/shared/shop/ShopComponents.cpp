/*
 * Ties the shop's component and installer types to text names in two engine registries, one
 * function for each registry. The calls only hand over a type and its name.
 */
#include "shared/shop/ShopComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/ResourceStore.h"  // how the installers' asset fields are loaded
#include "engine/ui/UiComponents.h"     // how sprite fields are read
#include "shared/shop/ItemPreviewDrawer.h"
#include "shared/shop/ShopConfiguration.h"
#include "shared/shop/ShopController.h"  // the injected types of the components below
#include "shared/shop/ShopDependencyInstaller.h"
#include "shared/shop/ShopListElement.h"
#include "shared/shop/ShopSettingsInstaller.h"
#include "shared/shop/ShopShowroomPage.h"
#include "shared/shop/ShopView.h"
#include "shared/shop/ShopViewListener.h"

namespace QuorlinCommon::Shop {

// Each name is a string literal apart from the class name, so renaming a class leaves its
// registered name as it was.
void RegisterShopComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ShopView>("ShopView");
  registry.Register<ShopShowroomPage>("ShopShowroomPage");
  registry.Register<ShopListElement>("ShopListElement");
  registry.Register<ItemPreviewDrawer>("ItemPreviewDrawer");
  registry.Register<ShopViewListener>("ShopViewListener");
}

// Installers have a registry of their own, so RegisterShopComponents does not cover them.
void RegisterShopInstallers(Engine::InstallerRegistry& registry) {
  registry.Register<ShopSettingsInstaller>("ShopSettingsInstaller");
  registry.Register<ShopDependencyInstaller>("ShopDependencyInstaller");
}

}  // namespace QuorlinCommon::Shop
