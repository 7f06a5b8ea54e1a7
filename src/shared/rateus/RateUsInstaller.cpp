/*
 * Wires the prompt for one scene, with a single instance of each part, and adds its record to the
 * save container.
 */
#include "shared/rateus/RateUsInstaller.h"

#include <memory>

#include "engine/data/TemplateSlot.h"
#include "engine/di/Container.h"
#include "shared/rateus/AndroidRateUs.h"
#include "shared/rateus/RateUsData.h"
#include "shared/rateus/RateUsModel.h"
#include "shared/rateus/RateUsPopupController.h"
#include "shared/rateus/RateUsPopupModel.h"
#include "shared/rateus/RateUsPopupView.h"
#include "shared/rateus/RateUsService.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::RateUs {

void RateUsInstaller::InstallBindings(Engine::Di::Container& c) {
  c.Bind<RateUsModel>().AsSingle();
  c.Bind<RateUsService>().AsSingle();
  if (popupView) {
    // The lambda runs later than this method, so it holds a handle to the slot, which can be
    // checked again, and not the raw pointer.
    c.Bind<RateUsPopupView>()
        .FromMethod([slot = Engine::Handle<Engine::TemplateSlot>(popupView)](Engine::Di::Container& owner) -> RateUsPopupView& {
          if (!slot) throw Engine::Error("The slot of the rate-us popup is gone");
          return slot->BuildFor<RateUsPopupView>(&owner);
        })
        .AsSingle();
  } else {
    c.Bind<RateUsPopupView>().FromComponentInHierarchy().AsSingle().NonLazy();
  }
  c.Bind<RateUsPopupModel>().AsSingle();
  // Binding the interfaces too lets the container find the controller as IInitializable and
  // IDisposable.
  c.BindInterfacesAndSelfTo<RateUsPopupController>().AsSingle();
  c.Bind<IRateUs>().To<AndroidRateUs>().AsSingle();
  // Resolved right here, so the save container must be bound before this installer runs.
  c.Resolve<SaveSystem::DataContainer>().RegisterSaveable(std::make_shared<RateUsData>());
}

}  // namespace QuorlinCommon::RateUs
