#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Installer.h"
#include "shared/shop/ShopConfiguration.h"

namespace QuorlinCommon::Shop {

/// Binds the shop configuration of its field. Its inventories reach the shop models through it
/// (ShopConfiguration::ShopInventories): the container takes one concrete type once per
/// context, so they cannot each be bound as an IShopInventory.
struct ShopSettingsInstaller final : Engine::Di::Installer {
  Engine::AssetRef<QuorlinCommon::Shop::ShopConfiguration> ShopConfiguration;

  void InstallBindings(Engine::Di::Container& c) override;

  static void Describe(Engine::Fields<ShopSettingsInstaller>& f) {
    f.Field("ShopConfiguration", &ShopSettingsInstaller::ShopConfiguration);
  }
};

}  // namespace QuorlinCommon::Shop
