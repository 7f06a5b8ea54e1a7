/*
 * Enters the prompt's components and installers in two separate registries, each under a string
 * equal to its class name. Registering binds nothing: that happens when an installer's
 * InstallBindings runs. The service, models and popup controller are absent because they are
 * neither components nor installers; RateUsInstaller binds them.
 */
#include "shared/rateus/RateUsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/ui/UiValueTraits.h"  // how the popup's sprite fields are read
#include "shared/rateus/ExampleRateUsInstaller.h"
#include "shared/rateus/ExampleRateUsView.h"
#include "shared/rateus/RateSettingsInstaller.h"
#include "shared/rateus/RateUsInstaller.h"
#include "shared/rateus/RateUsPopupView.h"
#include "shared/rateus/RateUsService.h"  // the injected type of ExampleRateUsView

namespace QuorlinCommon::RateUs {

void RegisterRateUsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<RateUsPopupView>("RateUsPopupView");
  registry.Register<ExampleRateUsView>("ExampleRateUsView");
}

void RegisterRateUsInstallers(Engine::InstallerRegistry& registry) {
  registry.Register<RateSettingsInstaller>("RateSettingsInstaller");
  registry.Register<RateUsInstaller>("RateUsInstaller");
  registry.Register<ExampleRateUsInstaller>("ExampleRateUsInstaller");
}

}  // namespace QuorlinCommon::RateUs
