/*
 * Fills the container with the services that live as long as the project context. Two bindings
 * build their object from the resource store through a function; it receives the container as
 * owner, so the store is resolved when the object is made, not while bindings are still being
 * registered.
 */
#include "app/composition/ProjectInstaller.h"

#include "app/lifecycle/AppController.h"
#include "app/lifecycle/AppEventsBroadcaster.h"
#include "app/lifecycle/QualityController.h"
#include "app/scenes/SceneLoader.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ResourceStore.h"
#include "engine/net/HttpClient.h"
#include "game/session/IGameAnalytics.h"
#include "services/analytics/EventBuffer.h"
#include "services/analytics/EventFlusher.h"
#include "shared/common/SpriteAtlasesContainer.h"
#include "ui/screens/ResourceWidgetDataProvider.h"
#include "ui/widgets/CoinWidgetProvider.h"

namespace Game::Installers {

void ProjectInstaller::InstallBindings(Engine::Di::Container& c) {
  c.Bind<Core::Scenes::SceneLoader>().AsSingle();
  c.Bind<::Common::SpriteAtlasesContainer>()
      .FromMethod([](Engine::Di::Container& owner) {
        return owner.Resolve<Engine::ResourceStore>().Load<::Common::SpriteAtlasesContainer>(SPRITE_ATLASES);
      })
      .AsSingle();
  // The broadcaster is a component and needs an object to live on, so a copy of the template is
  // instantiated and the component comes from that copy. AppController asks for it in its
  // constructor.
  c.Bind<Core::Lifecycle::AppEventsBroadcaster>()
      .FromComponentInNewObject([](Engine::Di::Container& owner) -> Engine::GameObject& {
        return Engine::Instantiate(*owner.Resolve<Engine::ResourceStore>().LoadTemplate(APP_EVENTS_BROADCASTER));
      })
      .AsSingle()
      .NonLazy();
  c.BindInterfacesAndSelfTo<Core::Lifecycle::AppController>().AsSingle().NonLazy();
  c.Bind<UI::Hud::ResourceWidgetDataProvider>().AsTransient();
  c.Bind<UI::Widgets::CoinWidgetProvider>().AsSingle();
  c.Bind<Analytics::EventFlusher>().AsTransient();  // each buffering network owns its own
  c.Bind<Analytics::EventBuffer>().AsTransient();
  // Bound under its interfaces only, so it cannot be asked for by its own type; NonLazy creates it
  // without anyone asking.
  c.BindInterfacesTo<Core::Lifecycle::QualityController>().AsSingle().NonLazy();
  c.Bind<Engine::HttpClient>().AsSingle();
}

}  // namespace Game::Installers
