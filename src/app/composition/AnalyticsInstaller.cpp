/*
 * Puts the analytics services into the container: the settings as a ready instance, the others as
 * single bindings made from types or factories. The SDK object is built from the HTTP client,
 * those settings, the data folder and the file system, and the factory for the Facebook network
 * draws on it. The last step differs from the rest, as it resolves the save container during
 * installation and registers a record with it.
 */
#include "app/composition/AnalyticsInstaller.h"

#include <memory>

#include "app/lifecycle/AppEventsBroadcaster.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/platform/PosixFileSystem.h"
#include "services/analytics/AmplitudeAnalyticsNetwork.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AppMetricaAnalyticsNetwork.h"
#include "services/analytics/AppsFlyerAnalyticsNetwork.h"
#include "services/analytics/CommonParametersProvider.h"
#include "services/analytics/FacebookAnalyticsNetwork.h"
#include "services/analytics/FirebaseAnalyticsNetwork.h"
#include "services/analytics/FirebaseService.h"
#include "services/analytics/GameAnalytics.h"
#include "shared/save/DataContainer.h"

namespace Game::Installers {

void AnalyticsInstaller::InstallBindings(Engine::Di::Container& c) {
  using namespace Analytics;
  // Settings may be left unset, which gives a default-made record. Either way the container gets
  // its own copy, so changes to it do not reach the asset.
  auto chosen = settings ? std::make_shared<AnalyticsSettings>(*settings) : std::make_shared<AnalyticsSettings>();
  c.Bind<AnalyticsSettings>().FromInstance(chosen);
  c.Bind<Sdk::AnalyticsSdks>()
      .FromMethod([](Engine::Di::Container& owner) {
        return std::make_shared<Sdk::AnalyticsSdks>(owner.Resolve<Engine::HttpClient>(),
                                                    owner.Resolve<AnalyticsSettings>(),
                                                    Engine::PersistentDataPath::Get(),
                                                    Engine::PosixFileSystem::Shared());
      })
      .AsSingle();
  c.Bind<CommonParametersProvider>().AsSingle();
  c.Bind<IAnalyticsService>().To<AnalyticsService>().AsSingle();
  // The five bindings share one interface, and their order here is the order of the networks, so
  // moving a line changes it.
  c.Bind<IAnalyticsNetwork>().To<AmplitudeAnalyticsNetwork>().AsSingle();
  c.Bind<IAnalyticsNetwork>().To<AppMetricaAnalyticsNetwork>().AsSingle();
  c.Bind<IAnalyticsNetwork>().To<AppsFlyerAnalyticsNetwork>().AsSingle();
  // Uses a factory instead of To<> because one argument is the broadcaster's ApplicationPause
  // member rather than a bound type. The broadcaster, EventBuffer and EventFlusher must be
  // resolvable when it runs.
  c.Bind<IAnalyticsNetwork>()
      .FromMethod([](Engine::Di::Container& owner) {
        return std::make_shared<FacebookAnalyticsNetwork>(
            owner.Resolve<Sdk::AnalyticsSdks>(), owner.ResolveShared<EventBuffer>(), owner.ResolveShared<EventFlusher>(),
            owner.Resolve<Core::Lifecycle::AppEventsBroadcaster>().ApplicationPause);
      })
      .AsSingle();
  c.Bind<IAnalyticsNetwork>().To<FirebaseAnalyticsNetwork>().AsSingle();
  c.BindInterfacesAndSelfTo<GameAnalytics>().AsSingle();
  // Resolves while bindings are still being made, so DataContainer has to be bound before this
  // installer runs. The record is registered whether or not an analytics service is ever asked
  // for.
  c.Resolve<QuorlinCommon::SaveSystem::DataContainer>().RegisterSaveable(std::make_shared<AnalyticsData>());
}

}  // namespace Game::Installers
