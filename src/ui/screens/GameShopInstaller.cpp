/*
 * Binds the game's side of the shop in a single pass, steered by which designer fields are set.
 * The reward manager and the unlock services are bound unconditionally, while the host and the
 * look applier each wait on an asset reference.
 */
#include "ui/screens/GameShopInstaller.h"

#include "engine/di/Container.h"
#include "game/session/GameController.h"  // the injected types of what is bound
#include "services/ads/AdsAvailableService.h"
#include "services/ads/AdsService.h"
#include "shared/shop/IRewardManager.h"
#include "shared/shop/IUnlockService.h"
#include "ui/screens/CoinsUnlockService.h"
#include "ui/screens/KeysUnlockService.h"
#include "ui/screens/RewardUnlockService.h"
#include "ui/screens/RewardedAdRewardManager.h"
#include "ui/screens/ShopHost.h"
#include "ui/screens/ShopLookApplier.h"

namespace UI::Windows {

void GameShopInstaller::InstallBindings(Engine::Di::Container& c) {
  c.Bind<QuorlinCommon::Shop::IRewardManager>().To<RewardedAdRewardManager>().AsSingle();
  // The unlock services share one interface and are asked in binding order, so moving one of these
  // lines changes which is asked first.
  c.Bind<QuorlinCommon::Shop::IUnlockService>().To<RewardUnlockService>().AsSingle();
  c.Bind<QuorlinCommon::Shop::IUnlockService>().To<KeysUnlockService>().AsSingle();
  c.Bind<QuorlinCommon::Shop::IUnlockService>().To<CoinsUnlockService>().AsSingle();
  // Without a screen asset no host is bound. The two scene objects go in as handles, which turn
  // empty once their object is destroyed.
  if (screen) c.BindInterfacesAndSelfTo<ShopHost>().AsSingle().WithArguments(screen.shared(), Engine::Handle<Engine::Ui::RectTransform>(screenParent),
                                                                   Engine::Handle<Engine::GameObject>(coveredWhileOpen));
  if (looks) {
    c.Bind<ShopLooks>().FromInstance(looks.shared());
    c.BindInterfacesAndSelfTo<ShopLookApplier>().AsSingle();
  }
}

}  // namespace UI::Windows
