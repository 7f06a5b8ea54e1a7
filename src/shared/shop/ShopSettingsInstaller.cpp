/*
 * Puts the configuration asset from its field into the container as a ready instance, and throws
 * before binding when that field is empty.
 */
#include "shared/shop/ShopSettingsInstaller.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"

namespace QuorlinCommon::Shop {

void ShopSettingsInstaller::InstallBindings(Engine::Di::Container& c) {
  if (!ShopConfiguration) throw Engine::Error("ShopSettingsInstaller: the shop configuration must be set");
  c.Bind<QuorlinCommon::Shop::ShopConfiguration>().FromInstance(ShopConfiguration.shared());
}

}  // namespace QuorlinCommon::Shop
