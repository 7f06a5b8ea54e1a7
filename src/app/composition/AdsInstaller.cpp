/*
 * Binds the advertising services into the container. The settings are checked and copied at once,
 * while the network and its adapter come from factories that resolve what they need from the
 * container handed to them. Both are single, so the adapter works on the same SimulatedAdNetwork
 * that others resolve. The network in turn receives a factory that instantiates an overlay from
 * its template when asked for one.
 */
#include "app/composition/AdsInstaller.h"

#include <memory>

#include "app/lifecycle/AppEventsBroadcaster.h"
#include "engine/core/Error.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/ads/AdsAvailableService.h"
#include "services/ads/AdsScenario.h"
#include "services/ads/AdsService.h"
#include "services/ads/IronSourceAdsAdapter.h"
#include "services/ads/SimulatedAdNetwork.h"

namespace Game::Installers {
namespace {

// An overlay is a root canvas of its own, kept across scene changes until its show ends.
Ads::AdOverlayFactory OverlaysFrom(Engine::ResourceStore& store) {
  // The store is captured by reference, so it has to outlive the factory given to the network. A
  // kind other than Interstitial or Rewarded gets the banner template.
  return [&store](Ads::AdOverlayKind kind) -> Ads::AdOverlayView* {
    const char* path = kind == Ads::AdOverlayKind::Interstitial ? AdsInstaller::INTERSTITIAL_TEMPLATE
                       : kind == Ads::AdOverlayKind::Rewarded   ? AdsInstaller::REWARDED_TEMPLATE
                                                                : AdsInstaller::BANNER_TEMPLATE;
    Engine::GameObject& overlay = Engine::Instantiate(*store.LoadTemplate(path));
    Engine::DontDestroyOnLoad(overlay);
    auto* view = overlay.GetComponent<Ads::AdOverlayView>();
    // A template without the view is reported with its path, so the factory never returns null.
    if (!view) throw Engine::Error(std::string("The ad overlay template \"") + path + "\" has no AdOverlayView");
    return view;
  };
}

}  // namespace

void AdsInstaller::InstallBindings(Engine::Di::Container& c) {
  if (!settings) throw Engine::Error("AdsInstaller needs its \"settings\": the ad network's settings record");
  // The factories below capture this copy by value, so they can run after this call without
  // reaching back into the installer or its settings.
  const Ads::AdNetworkSettings network = *settings;
  c.BindInterfacesAndSelfTo<Ads::SimulatedAdNetwork>()
      .FromMethod([network](Engine::Di::Container& owner) {
        Ads::AdNetworkBehaviour behaviour = network;
        // The scenario is applied to `behaviour`, a copy of its own; `network` keeps the values
        // from the settings, and the adapter's keys come from there.
        if (const Ads::AdsScenario* scenario = Ads::AdsScenario::ForRun()) scenario->network.ApplyTo(behaviour);
        return std::make_shared<Ads::SimulatedAdNetwork>(behaviour, OverlaysFrom(owner.Resolve<Engine::ResourceStore>()));
      })
      .AsSingle();
  c.Bind<Ads::IAdsAdapter>()
      .FromMethod([network](Engine::Di::Container& owner) -> std::shared_ptr<Ads::IAdsAdapter> {
        // The pause signal is a member of AppEventsBroadcaster, so the broadcaster has to be
        // resolvable by the time the adapter is made.
        return std::make_shared<Ads::IronSourceAdsAdapter>(
            network.ironSourceIosKey, network.ironSourceAndroidKey,
            owner.Resolve<Core::Lifecycle::AppEventsBroadcaster>().ApplicationPause,
            owner.Resolve<Ads::SimulatedAdNetwork>());
      })
      .AsSingle();
  c.Bind<Ads::AdsAvailableService>().AsSingle();
  c.BindInterfacesAndSelfTo<Ads::AdsService>().AsSingle().NonLazy();
}

}  // namespace Game::Installers
