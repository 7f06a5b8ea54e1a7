/*
 * Binds the saved level as the value that RateUsModel compares with the configured minimum, and
 * takes the example's view from the scene's own objects.
 */
#include "shared/rateus/ExampleRateUsInstaller.h"

#include "engine/di/Container.h"
#include "shared/rateus/ExampleRateConditionalProvider.h"
#include "shared/rateus/ExampleRateUsView.h"

namespace QuorlinCommon::RateUs {

void ExampleRateUsInstaller::InstallBindings(Engine::Di::Container& c) {
  c.Bind<IRateConditionalProvider>().To<ExampleRateConditionalProvider>().AsSingle();
  c.Bind<ExampleRateUsView>().FromComponentInHierarchy().AsSingle();
}

}  // namespace QuorlinCommon::RateUs
