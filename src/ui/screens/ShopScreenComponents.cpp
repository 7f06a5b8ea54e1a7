/*
 * Registers the shop's scene components and its installer under string names, each kind with its
 * own registry.
 */
#include "ui/screens/ShopScreenComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/ResourceStore.h"  // how the installer's asset fields are loaded
#include "engine/render/RenderAssets.h"
#include "engine/ui/UiComponents.h"
#include "game/session/GameController.h"  // the injected types of what is registered
#include "ui/screens/GameShopInstaller.h"
#include "ui/screens/ShopButton.h"
#include "ui/screens/ShopExample.h"
#include "ui/screens/ShopHost.h"
#include "ui/screens/ShopScreenControls.h"

namespace UI::Windows {

// Register is instantiated here with each concrete type, which is why their full headers are
// included above while this function's own header manages with forward declarations.
void RegisterShopScreenComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ShopButton>("ShopButton");
  registry.Register<ShopScreenControls>("ShopScreenControls");
  // Registered beside the game's own components, so the example scene needs no registration of its
  // own.
  registry.Register<ShopExample>("ShopExample");
}

void RegisterShopScreenInstallers(Engine::InstallerRegistry& registry) { registry.Register<GameShopInstaller>("GameShopInstaller"); }

}  // namespace UI::Windows
